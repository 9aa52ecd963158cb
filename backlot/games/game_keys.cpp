#include "backlot/games/game_keys.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace backlot {

char FrameKey(TSession& s, int ms, std::string_view keys) {
  doorkit::Clock& clock = s.kit.GetClock();
  const int64_t end = clock.NowMs() + std::max(ms, 0);
  while (true) {
    // At the deadline this still takes a key that has already arrived: it came while this
    // frame was on the caller's screen.
    if (!s.kit.WaitForKey(std::max<int64_t>(end - clock.NowMs(), 0))) return 0;
    const uint8_t key = s.kit.KitReadKey();
    if (s.kit.LastKeyExtended) continue;
    const char upper = static_cast<char>(std::toupper(key));
    if (upper != 0 && keys.find(upper) != std::string_view::npos) return upper;
  }
}

void ParkCursor(TSession& s) { s.kit.KitGotoXY(1, 24); }

int FramePause(const TSession& s, int baseMs) { return baseMs + s.player.Nerve; }

}  // namespace backlot
