#include "island/games/game_screen.h"

#include <cctype>
#include <string>

#include "common/screen_kit.h"

namespace island {

void BlankGameRow(doorkit::Kit& kit, int row) {
  common::WriteAt(kit, 4, row, 0, std::string(74, ' '));
}

char ReadOneOf(doorkit::Kit& kit, std::string_view keys) {
  while (true) {
    const char key = static_cast<char>(std::toupper(kit.KitReadKey()));
    if (kit.LastKeyExtended) continue;  // a scan code, not a letter: PgDn is 81, "Q"
    if (key != 0 && keys.find(key) != std::string_view::npos) return key;
  }
}

char WaitingKey(doorkit::Kit& kit) {
  if (!kit.KitKeyPressed()) return 0;
  const char key = static_cast<char>(std::toupper(kit.KitReadKey()));
  return kit.LastKeyExtended ? 0 : key;
}

TFrameWait::TFrameWait(doorkit::Kit& kit, int64_t ms)
    : kit_(kit), end_(kit.GetClock().NowMs() + ms) {}

char TFrameWait::Key(std::string_view keys) {
  while (true) {
    const int64_t left = end_ - kit_.GetClock().NowMs();
    // A key that comes as the time runs out belongs to the next frame, drawn at that moment.
    if (left <= 0) {
      kit_.Flush();
      return 0;
    }
    if (!kit_.WaitForKey(left)) return 0;
    const char key = static_cast<char>(std::toupper(kit_.KitReadKey()));
    if (kit_.LastKeyExtended || key == 0) continue;  // a scan code: PgDn is 81, "Q"
    if (keys.find(key) != std::string_view::npos) return key;
  }
}

}  // namespace island
