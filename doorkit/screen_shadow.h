#pragma once
// The caller's screen as the game has drawn it: a character and an attribute per cell and the
// cursor. Drawing changes only this copy; the diff encoder sends the difference later.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace doorkit {

struct TCell {
  uint8_t ch = ' ';  // code page 437
  uint8_t attr = 7;  // background * 16 + foreground
  bool operator==(const TCell&) const = default;
};

// What the caller sees: a blank shows only its background.
inline bool LooksSame(const TCell& a, const TCell& b) {
  if (a.ch != b.ch) return false;
  return ((a.attr ^ b.attr) & (a.ch == ' ' ? 0x70 : 0x7F)) == 0;
}

class ScreenShadow {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 24;
  // Past the last column: the next character wraps to the next row.
  static constexpr int kPendingWrap = kColumns + 1;

  // Blank cells in the attribute, the cursor at the top left.
  void Clear(uint8_t attr);
  // False when the position is off the screen (nothing changes then).
  bool MoveTo(int column, int row);
  void SetAttr(uint8_t attr) { attr_ = attr & 0x7F; }
  uint8_t Attr() const { return attr_; }
  // Draws bytes at the cursor: characters, CR, LF, backspace. Returns how many bytes it took;
  // it stops before a byte whose effect terminals do not agree on (NUL, bell, tab, form feed,
  // escape, a line feed or wrap at the bottom row, a control byte at a pending wrap).
  std::size_t Write(std::string_view bytes);

  const TCell& At(int column, int row) const { return cells_[row - 1][column - 1]; }
  int Column() const { return column_; }
  int Row() const { return row_; }
  // Where cells were drawn since the last TakeDirty: one bit per row (bit 0: row 1) and each
  // such row's first and last column drawn.
  struct TDirty {
    uint32_t rows = 0;
    std::array<uint8_t, kRows> first{}, last{};
  };
  TDirty TakeDirty() { return std::exchange(dirty_, TDirty{}); }

 private:
  // Columns first..last of the cursor's row were drawn.
  void MarkDirty(int first, int last);

  std::array<std::array<TCell, kColumns>, kRows> cells_{};
  int column_ = 1, row_ = 1;
  uint8_t attr_ = 7;
  TDirty dirty_;
};

}  // namespace doorkit
