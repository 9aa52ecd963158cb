#pragma once
// The local console as 80 x 25 cells, for a console that is written cell by cell (the Windows
// console) rather than one that speaks ANSI. Fed the kit's output after Cp437ConsoleFilter
// (UTF-8 text with ANSI sequences, music already out), it keeps characters, PC colours
// (blue first, as console attributes are), the cursor and which rows changed. Rows 1-24 are
// the game's and scroll; row 25 is the status line, written only through SetStatusLine.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace doorkit {

struct ConsoleCell {
  char32_t ch = U' ';
  uint8_t attr = 0x07;  // low nibble foreground, high nibble background, PC palette
  bool operator==(const ConsoleCell&) const = default;
};

class ConsoleCells {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;
  static constexpr int kGameRows = 24;

  ConsoleCells();
  void Feed(std::string_view utf8);
  // Code page 437 text on row 25, black on white, padded or cut to 80 columns.
  void SetStatusLine(std::string_view cp437);

  // 1-based column and row.
  const ConsoleCell& At(int column, int row) const { return cells_[Index(column, row)]; }
  int CursorColumn() const { return column_; }
  int CursorRow() const { return row_; }
  // Rows changed since the last TakeDirty, as a bit per row (bit 0: row 1).
  uint32_t TakeDirty();

 private:
  static int Index(int column, int row) { return (row - 1) * kColumns + (column - 1); }
  void Put(char32_t ch);
  void LineFeed();
  void Csi(char final, std::string_view params);
  void Sgr(std::string_view params);
  void ClearCells(int fromColumn, int fromRow, int toColumn, int toRow);
  void Touch(int row) { dirty_ |= 1u << (row - 1); }

  std::array<ConsoleCell, kColumns * kRows> cells_{};
  int column_ = 1, row_ = 1;
  int savedColumn_ = 1, savedRow_ = 1;
  bool wrapPending_ = false;
  int foreground_ = 7, background_ = 0;
  bool bold_ = false;
  uint32_t dirty_ = 0;
  // A sequence or UTF-8 character split across Feed calls.
  std::string escape_;
  char32_t codePoint_ = 0;
  int utf8Left_ = 0;
};

}  // namespace doorkit
