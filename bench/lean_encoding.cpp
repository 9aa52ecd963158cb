/*
 * Prices a change of screen in bytes without building the sequences themselves. LeanBytes walks
 * the cells in reading order, carrying the cursor and pen as a terminal would, and adds up
 * MoveBytes, SgrBytes and one byte per character. LooksSame decides which cells need sending, and
 * ChangedCells counts by the same test. LeanScreenBytes runs the same walk from a blank screen
 * whose cursor and pen are unknown.
 */
#include "bench/lean_encoding.h"

#include <algorithm>

namespace bench {
namespace {

int Digits(int n) { return n >= 100 ? 3 : n >= 10 ? 2 : 1; }

// ESC [ n X, with n left out when it is 1.
int RelativeBytes(int n) { return n == 0 ? 0 : n == 1 ? 3 : 3 + Digits(n); }

int Background(int attr) { return (attr >> 4) & 7; }

}  // namespace

bool LooksSame(const TCell& a, const TCell& b) {
  if (a.ch != b.ch) return false;
  if (a.ch == ' ') return Background(a.attr) == Background(b.attr);
  // Bit 7 is left out here and in SgrBytes, so two cells that differ only in that bit count as
  // equal.
  return (a.attr & 0x7F) == (b.attr & 0x7F);
}

int SgrBytes(int from, int to) {
  to &= 0x7F;
  const int fg = to & 7, bg = Background(to);
  const bool bold = (to & 8) != 0;
  // From a reset: "0", then bold, colour and background where they are not the defaults.
  int reset = 1 + (bold ? 2 : 0) + (fg != 7 ? 3 : 0) + (bg != 0 ? 3 : 0);
  if (from < 0) return 3 + reset;
  from &= 0x7F;
  if (from == to) return 0;
  int best = 3 + reset;
  // Bold is dropped only through a reset, so this shorter form is barred when bold must go. From
  // 0x07 to 0x1F the reset form takes 9 bytes and this one 7: three for ESC [ m, one for bold, one
  // separator and two for the background.
  if (!((from & 8) && !bold)) {
    int params = 0;
    if (bold && !(from & 8)) params += 2;
    if ((from & 7) != fg) params += 3;
    if (Background(from) != bg) params += 3;
    // Each parameter was counted with a separator, but the first has none. params is at least 2
    // here, as equal attributes have already returned.
    best = std::min(best, 3 + params - 1);
  }
  return best;
}

int MoveBytes(int fromColumn, int fromRow, int toColumn, int toRow) {
  if (fromColumn == toColumn && fromRow == toRow) return 0;
  // From column 10 to 12 in row 5 the absolute form costs 4 + 1 + 2 = 7 bytes and the relative one
  // 4.
  const int absolute = toColumn == 1 && toRow == 1 ? 3
                       : toColumn == 1             ? 3 + Digits(toRow)
                                                   : 4 + Digits(toRow) + Digits(toColumn);
  // A relative move needs a known starting point.
  if (fromColumn == 0 || fromRow == 0) return absolute;
  const int relative =
      RelativeBytes(std::abs(toRow - fromRow)) + RelativeBytes(std::abs(toColumn - fromColumn));
  return std::min(absolute, relative);
}

int LeanBytes(const TScreenCells& from, const TScreenCells& to) {
  int bytes = 0;
  int column = from.column, row = from.row, pen = from.pen;
  for (int r = 1; r <= TScreenCells::kRows; ++r) {
    for (int c = 1; c <= TScreenCells::kColumns; ++c) {
      const TCell& want = to.At(c, r);
      if (LooksSame(from.At(c, r), want)) continue;
      if (column != c || row != r) {
        int reach = MoveBytes(column, row, c, r);
        // Blanks over cells that stay blank in the pen's background.
        if (row == r && column != 0 && c > column && pen >= 0) {
          bool blanks = true;
          for (int k = column; k < c && blanks; ++k) {
            // The cells passed over already look as they should, so blanks may overwrite them only
            // where they are blanks on the pen's background.
            blanks = to.At(k, r).ch == ' ' && Background(to.At(k, r).attr) == Background(pen);
          }
          if (blanks) reach = std::min(reach, c - column);
        }
        bytes += reach;
      }
      if (want.ch == ' ') {
        if (pen < 0 || Background(pen) != Background(want.attr)) {
          // Keeping the pen's foreground and bold means that only the background is paid for.
          const int keepFg = pen < 0 ? 7 : (pen & 0x0F);
          const int target = Background(want.attr) * 16 + keepFg;
          bytes += SgrBytes(pen, target);
          pen = target;
        }
      } else if (pen != (want.attr & 0x7F)) {
        bytes += SgrBytes(pen, want.attr);
        pen = want.attr & 0x7F;
      }
      bytes += 1;
      column = c + 1;
      row = r;
      // An unknown column makes the next move absolute.
      if (column > TScreenCells::kColumns) column = 0;  // wraps on some terminals only
    }
  }
  if (to.column != 0) bytes += MoveBytes(column, row, to.column, to.row);
  return bytes;
}

int LeanScreenBytes(const TScreenCells& to) {
  TScreenCells blank;
  blank.column = 0;
  blank.row = 0;
  blank.pen = -1;
  for (auto& line : blank.cells) line.fill(TCell{' ', 0x07});
  return 4 + LeanBytes(blank, to);
}

int ChangedCells(const TScreenCells& from, const TScreenCells& to) {
  int n = 0;
  for (int r = 1; r <= TScreenCells::kRows; ++r) {
    for (int c = 1; c <= TScreenCells::kColumns; ++c) n += !LooksSame(from.At(c, r), to.At(c, r));
  }
  return n;
}

}  // namespace bench
