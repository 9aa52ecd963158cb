/*
 * Draws text and boxes at given screen positions and waits for keys, all through the Kit passed
 * in. WriteAt sets the position and colour before it writes, and the centring and box helpers
 * build on it. Nothing is kept between calls, but the cursor and colour stay as the last write
 * left them.
 */
#include "common/screen_kit.h"

#include <algorithm>

namespace common {

void WriteAt(doorkit::Kit& kit, int column, int row, int colour, std::string_view text) {
  kit.KitGotoXY(column, row);
  kit.KitTextAttr(colour);
  kit.KitWrite(text);
}

int CenteredColumn(std::string_view text) {
  // Counts bytes: 17 of them start at column 32. A text of 90 would give -4 and is held at column
  // 1.
  return std::max(1, (80 - static_cast<int>(text.size())) / 2 + 1);
}

void WriteCentered(doorkit::Kit& kit, int row, int colour, std::string_view text) {
  WriteAt(kit, CenteredColumn(text), row, colour, text);
}

std::string Repeat(uint8_t byte, int n) {
  return std::string(static_cast<size_t>(std::max(n, 0)), static_cast<char>(byte));
}

void DrawBox(doorkit::Kit& kit, int left, int top, int right, int bottom, int colour,
             bool doubleLine) {
  const uint8_t tl = doubleLine ? 201 : 218, h = doubleLine ? 205 : 196,
                tr = doubleLine ? 187 : 191, v = doubleLine ? 186 : 179,
                bl = doubleLine ? 200 : 192, br = doubleLine ? 188 : 217;
  // Columns strictly between the corners: left 10 and right 20 leave 9. Only the frame is drawn;
  // what stands inside it remains.
  const int inner = right - left - 1;
  WriteAt(kit, left, top, colour, Glyph(tl) + Repeat(h, inner) + Glyph(tr));
  for (int row = top + 1; row < bottom; ++row) {
    WriteAt(kit, left, row, colour, Glyph(v));
    WriteAt(kit, right, row, colour, Glyph(v));
  }
  WriteAt(kit, left, bottom, colour, Glyph(bl) + Repeat(h, inner) + Glyph(br));
}

// Does not drain first, so a key that is already waiting answers the prompt; call DrainKeys before
// it where that matters.
uint8_t PressAnyKey(doorkit::Kit& kit, int row) {
  WriteCentered(kit, row, 8, "- press any key -");
  return kit.KitReadKey();
}

void DrainKeys(doorkit::Kit& kit) {
  while (kit.KitKeyPressed()) kit.KitReadKey();
}

uint8_t WaitKey(doorkit::Kit& kit, int ms) {
  // Returns before looking at the keyboard, so a waiting key stays unread.
  if (ms <= 0) return 0;
  // Steps of 20 ms: a key ends the wait at once, otherwise it lasts the whole rounded time.
  const int64_t total = (static_cast<int64_t>(ms) + 19) / 20 * 20;
  doorkit::Clock& clock = kit.GetClock();
  // A fixed end time, so a wait that returns early does not lengthen the total. For 45 ms the
  // total is 60.
  const int64_t end = clock.NowMs() + total;
  while (true) {
    if (kit.KitKeyPressed()) return kit.KitReadKey();
    const int64_t left = end - clock.NowMs();
    if (left <= 0) return 0;
    if (kit.WaitForKey(left)) return kit.KitReadKey();
  }
}

}  // namespace common
