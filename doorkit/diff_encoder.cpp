/*
 * Turns the difference between a shadow screen and cells_, the record of what the terminal shows,
 * into terminal bytes appended to out. Update scans the dirty span of each dirty row and takes a
 * differing cell through Reach (move), ColourFor (colour) and Put (character), in that order.
 * column_, row_, attr_ and attrKnown_ follow the terminal as the bytes are appended, so out has to
 * be sent whole and in order. Bytes sent past the encoder call for ForgetCursor or StartFrom, or
 * later relative moves would start from the wrong place.
 */
#include "doorkit/diff_encoder.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "doorkit/ansi_encoder.h"

namespace doorkit {
namespace {

constexpr int kColumns = ScreenShadow::kColumns;

int Digits(int n) { return n >= 100 ? 3 : n >= 10 ? 2 : 1; }

// ESC [ n letter, n left out when it is 1.
int RelativeCost(int n) { return n == 0 ? 0 : n == 1 ? 3 : 3 + Digits(n); }

// Writes n without leading zeros, for 0 to 999 only: 105 gives '1', then 10 % 10 = '0', then '5'.
void AppendNumber(int n, std::string& out) {
  if (n >= 100) out += static_cast<char>('0' + n / 100);
  if (n >= 10) out += static_cast<char>('0' + n / 10 % 10);
  out += static_cast<char>('0' + n % 10);
}

void Relative(int n, char letter, std::string& out) {
  if (n == 0) return;
  out += "\x1b[";
  if (n != 1) AppendNumber(n, out);
  out += letter;
}

int Background(uint8_t attr) { return (attr >> 4) & 7; }

}  // namespace

// Leaves cells_ alone: only Clear resets the whole record. The cursor becomes unknown, so the next
// move is absolute.
void DiffEncoder::StartFrom(bool attrKnown, uint8_t attr) {
  attrKnown_ = attrKnown;
  attr_ = attr & 0x7F;
  column_ = 0;
}

void DiffEncoder::Clear(uint8_t attr, std::string& out) {
  attr &= 0x7F;
  // Terminals clear in the current background.
  if (!attrKnown_ || Background(attr_) != Background(attr)) SetAttr(attr, out);
  out += "\x1b[2J";
  // Records attr_, not attr: when the backgrounds already matched, no colour was sent and the
  // terminal keeps its old foreground.
  for (auto& line : cells_) line.fill(TCell{' ', attr_});
  column_ = 0;  // some terminals home the cursor, others leave it
}

void DiffEncoder::SetAttr(uint8_t attr, std::string& out) {
  AppendAttrTransition(out, attrKnown_, attr_, attr);
  attr_ = attr & 0x7F;
  attrKnown_ = true;
}

// True when reprinting the characters from..to-1 in the current colour changes nothing visible.
// Each cell must already be shown as wanted and must look the same in attr_, so neither a colour
// change nor an update of cells_ is needed.
bool DiffEncoder::Rewritable(const ScreenShadow& shadow, int from, int to, int row) const {
  if (!attrKnown_) return false;
  for (int c = from; c < to; ++c) {
    const TCell& want = shadow.At(c, row);
    if (!LooksSame(cells_[row - 1][c - 1], want)) return false;
    if (!LooksSame(TCell{want.ch, attr_}, want)) return false;
  }
  return true;
}

// Rewriting costs one byte a cell, so it wins for up to three cells: 3 bytes against 4 for ESC [ 3
// C. At four cells the costs tie and the move is used.
int DiffEncoder::ForwardCost(const ScreenShadow& shadow, int from, int to, int row) const {
  const int move = RelativeCost(to - from);
  if (to - from < move && Rewritable(shadow, from, to, row)) return to - from;
  return move;
}

void DiffEncoder::Forward(const ScreenShadow& shadow, int from, int to, int row, std::string& out) {
  // The same test as in ForwardCost; the two must agree, or Reach would choose by a price that is
  // not the one paid.
  if (to - from < RelativeCost(to - from) && Rewritable(shadow, from, to, row)) {
    for (int c = from; c < to; ++c) out += static_cast<char>(shadow.At(c, row).ch);
  } else {
    Relative(to - from, 'C', out);
  }
}

// Moves the cursor to (column, row) the cheapest way, the way curses costs its moves.
void DiffEncoder::Reach(const ScreenShadow& shadow, int column, int row, std::string& out) {
  if (column_ == column && row_ == row) return;
  // Bytes of ESC [ H, of ESC [ row H, and of ESC [ row ; column H. Row 5, column 12 costs 4 + 1 +
  // 2 = 7.
  const int absolute = column == 1 && row == 1 ? 3
                       : column == 1           ? 3 + Digits(row)
                                               : 4 + Digits(row) + Digits(column);
  enum class Way { Absolute, Vertical, VerticalThenCr, CrLf };
  Way way = Way::Absolute;
  int best = absolute;
  // Relative moves need a known starting column. With it unknown or a wrap pending, the absolute
  // move is the only one considered.
  if (column_ != 0 && column_ != ScreenShadow::kPendingWrap) {
    const int vertical = RelativeCost(std::abs(row - row_));
    int horizontal = 0;
    if (column < column_) {
      horizontal = std::min(column_ - column, RelativeCost(column_ - column));
    } else if (column > column_) {
      horizontal = ForwardCost(shadow, column_, column, row);
    }
    // Rewriting on another row is judged on that row's cells, which the cursor reaches first.
    if (vertical + horizontal < best) {
      best = vertical + horizontal;
      way = Way::Vertical;
    }
    // The 1 is the CR, which puts the cursor in column 1 before any forward move.
    const int fromStart = 1 + (column > 1 ? ForwardCost(shadow, 1, column, row) : 0);
    if (vertical + fromStart < best) {
      best = vertical + fromStart;
      way = Way::VerticalThenCr;
    }
    // From column 10 of row 5 to column 1 of row 6 this gives 2 + 1 - 1 = 2 bytes (CR LF), against
    // 4 for ESC [ 6 H.
    if (row > row_ && 2 * (row - row_) + fromStart - 1 < best) {
      best = 2 * (row - row_) + fromStart - 1;
      way = Way::CrLf;
    }
  }
  switch (way) {
    case Way::Absolute:
      out += "\x1b[";
      if (row != 1 || column != 1) AppendNumber(row, out);
      if (column != 1) {
        out += ';';
        AppendNumber(column, out);
      }
      out += 'H';
      break;
    case Way::Vertical:
      // The row changes first because Forward may reprint cells of the target row.
      Relative(std::abs(row - row_), row < row_ ? 'A' : 'B', out);
      if (column < column_) {
        // Up to four backspaces are used, since ESC [ 4 D is no shorter; this mirrors the min()
        // that priced the move.
        if (column_ - column <= RelativeCost(column_ - column)) {
          out.append(static_cast<size_t>(column_ - column), '\b');
        } else {
          Relative(column_ - column, 'D', out);
        }
      } else if (column > column_) {
        Forward(shadow, column_, column, row, out);
      }
      break;
    case Way::VerticalThenCr:
      Relative(std::abs(row - row_), row < row_ ? 'A' : 'B', out);
      out += '\r';
      if (column > 1) Forward(shadow, 1, column, row, out);
      break;
    case Way::CrLf:
      out += '\r';
      out.append(static_cast<size_t>(row - row_), '\n');
      if (column > 1) Forward(shadow, 1, column, row, out);
      break;
  }
  column_ = column;
  row_ = row;
}

// Sets the colour a changed cell needs. A blank needs only its background: its foreground is
// chosen to spare the next cell a colour change where that costs nothing now.
void DiffEncoder::ColourFor(const ScreenShadow& shadow, int column, int row, std::string& out) {
  const TCell& want = shadow.At(column, row);
  if (want.ch != ' ') {
    if (!attrKnown_ || attr_ != want.attr) SetAttr(want.attr, out);
    return;
  }
  if (attrKnown_ && Background(attr_) == Background(want.attr)) return;
  // Looks ahead in this row for the next cell that will be written. If that one is a blank, next
  // stays null, as its foreground does not matter either.
  const TCell* next = nullptr;
  for (int c = column + 1; c <= kColumns; ++c) {
    const TCell& cell = shadow.At(c, row);
    if (LooksSame(cells_[row - 1][c - 1], cell)) continue;
    if (cell.ch != ' ') next = &cell;
    break;
  }
  // Every candidate has the wanted background; slots not filled below just repeat want.attr. The
  // second keeps the current foreground: attr_ 0x07 and want 0x1E give 0x17. The third is the next
  // cell's own colour.
  uint8_t candidates[3] = {want.attr, want.attr, want.attr};
  if (attrKnown_) {
    candidates[1] = static_cast<uint8_t>((attr_ & 0x0F) | (want.attr & 0x70));
  }
  if (next != nullptr && Background(next->attr) == Background(want.attr)) {
    candidates[2] = next->attr;
  }
  uint8_t choice = want.attr;
  int best = INT_MAX;
  for (uint8_t candidate : candidates) {
    int cost = AttrTransitionBytes(attrKnown_, attr_, candidate);
    if (next != nullptr) cost += AttrTransitionBytes(true, candidate, next->attr);
    // Strictly less, so on a tie the earlier candidate stays.
    if (cost < best) {
      best = cost;
      choice = candidate;
    }
  }
  SetAttr(choice, out);
}

void DiffEncoder::Put(const TCell& cell, int column, int row, std::string& out) {
  out += static_cast<char>(cell.ch);
  // Stores the colour really sent, which for a blank may differ from the wanted one in its
  // foreground.
  cells_[row - 1][column - 1] = TCell{cell.ch, attr_};
  column_ = column == kColumns ? ScreenShadow::kPendingWrap : column + 1;
}

void DiffEncoder::Update(ScreenShadow& shadow, std::string& out, bool placeCursor) {
  const ScreenShadow::TDirty dirty = shadow.TakeDirty();
  for (int row = 1; row <= ScreenShadow::kRows; ++row) {
    if ((dirty.rows & (1u << (row - 1))) == 0) continue;
    const auto& line = cells_[row - 1];
    // The span may hold unchanged cells between changed ones; they are skipped here, and Reach
    // moves over them or reprints them.
    for (int column = dirty.first[row - 1]; column <= dirty.last[row - 1]; ++column) {
      const TCell& want = shadow.At(column, row);
      if (LooksSame(line[column - 1], want)) continue;
      if (column_ != column || row_ != row) Reach(shadow, column, row, out);
      if (!attrKnown_ || !LooksSame(TCell{want.ch, attr_}, want))
        ColourFor(shadow, column, row, out);
      Put(want, column, row, out);
    }
  }
  if (!placeCursor) return;
  // The cursor where the game left it; a pending wrap only where the last cell was just written.
  const int column = shadow.Column(), row = shadow.Row();
  if (column == ScreenShadow::kPendingWrap) {
    if (column_ != column || row_ != row) Reach(shadow, kColumns, row, out);
  } else {
    Reach(shadow, column, row, out);
  }
}

}  // namespace doorkit
