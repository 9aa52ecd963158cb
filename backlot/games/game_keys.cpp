#include "backlot/games/game_keys.h"

#include <cctype>

namespace backlot {

char PollKey(TSession& s) {
  if (!s.kit.KitKeyPressed()) return 0;
  const uint8_t key = s.kit.KitReadKey();
  if (s.kit.LastKeyExtended) return 0;
  return static_cast<char>(std::toupper(key));
}

void ParkCursor(TSession& s) { s.kit.KitGotoXY(1, 24); }

int FramePause(const TSession& s, int baseMs) { return baseMs + s.player.Nerve; }

}  // namespace backlot
