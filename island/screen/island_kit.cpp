/*
 * Wraps the shared kit's drawing and key calls with the island's fixed positions and colours.
 * Nothing is kept between calls, and the prompts block until they have an answer.
 */
#include "island/screen/island_kit.h"

#include "common/music.h"
#include "common/screen_kit.h"

namespace island {

uint8_t PressAnyKey(doorkit::Kit& kit, int row) {
  common::DrainKeys(kit);
  return common::PressAnyKey(kit, row);
}

void ClearRows(doorkit::Kit& kit, int first, int last) {
  // Stops at column 79, because writing column 80 can wrap or scroll a terminal.
  for (int row = first; row <= last; ++row) common::WriteAt(kit, 1, row, 0, std::string(79, ' '));
}

void ParkCursor(doorkit::Kit& kit) { kit.KitGotoXY(1, 24); }

int AskOneOfTwo(doorkit::Kit& kit, std::string_view a, std::string_view b) {
  common::WriteAt(kit, 6, 17, 11, "[1] " + std::string(a));
  common::WriteAt(kit, 6, 18, 11, "[2] " + std::string(b));
  // Other keys are ignored without a redraw; keys typed ahead are not drained and can answer.
  for (;;) {
    const uint8_t key = kit.KitReadKey();
    if (key == '1') return 1;
    if (key == '2') return 2;
  }
}

std::string InputLine(doorkit::Kit& kit, int column, int row, int length,
                      std::string_view allowed) {
  kit.KitGotoXY(column, row);
  const std::string typed = kit.KitInput("", allowed, 0, length, length, 15);
  // Input of blanks alone ends as an empty string.
  size_t first = 0;
  size_t last = typed.size();
  while (first < last && static_cast<unsigned char>(typed[first]) < 33) ++first;
  while (last > first && static_cast<unsigned char>(typed[last - 1]) < 33) --last;
  return typed.substr(first, last - first);
}

void PlayTune(TSession& s, const char* tune) { common::PlayTune(s.kit, s.MusicOn, tune); }

}  // namespace island
