#pragma once
// The yardstick for the wire-bytes bench: what a lean encoder would send to take a terminal
// from one screen to another. Each changed cell once, in reading order, reached by the cheaper
// of blanks or a cursor move (absolute or relative), with the shortest colour change; a
// blank's foreground is invisible and never costs a colour change.
#include <array>
#include <cstdint>
#include <string>

namespace bench {

struct TCell {
  uint8_t ch = ' ';  // code page 437
  uint8_t attr = 7;  // background * 16 + foreground
};

struct TScreenCells {
  static constexpr int kColumns = 80;
  static constexpr int kRows = 24;
  std::array<std::array<TCell, kColumns>, kRows> cells{};
  int column = 1, row = 1;  // the cursor, 1-based; 0 when unknown
  int pen = -1;             // the terminal's attribute, -1 when unknown
  TCell& At(int c, int r) { return cells[r - 1][c - 1]; }
  const TCell& At(int c, int r) const { return cells[r - 1][c - 1]; }
};

// True when a caller sees no difference between the two cells.
bool LooksSame(const TCell& a, const TCell& b);
// Bytes of the shortest SGR sequence from one attribute to another (from < 0: unknown).
int SgrBytes(int from, int to);
// Bytes of the cheapest cursor move (CUP in its short forms, or relative moves).
int MoveBytes(int fromColumn, int fromRow, int toColumn, int toRow);
// Bytes to turn the terminal's screen `from` into `to`, ending with the cursor where `to` has it.
int LeanBytes(const TScreenCells& from, const TScreenCells& to);
// A whole screen from a clear: the four bytes of the clear, then every cell that is not a blank
// on black, from an unknown cursor and colour.
int LeanScreenBytes(const TScreenCells& to);
// Number of cells that look different.
int ChangedCells(const TScreenCells& from, const TScreenCells& to);

}  // namespace bench
