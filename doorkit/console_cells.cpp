/*
 * Plays a small ANSI terminal into an array of cells that a console can copy out row by row. Feed
 * takes one byte at a time: an escape sequence gathers in escape_ until Csi can move the cursor,
 * erase or pass colours on to Sgr, and printable characters end in Put. Cursor, colours and
 * half-read sequences last between calls, so input may be cut anywhere. Each change to a cell
 * marks its row in dirty_, which TakeDirty hands over and resets.
 */
#include "doorkit/console_cells.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

#include "doorkit/cp437.h"

namespace doorkit {
namespace {

// ANSI numbers colours red first; the PC palette and console attributes blue first.
constexpr int kAnsiToPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// An empty or unreadable field counts as 0, so "1;;5" gives 1, 0, 5 and empty parameters give a
// single 0; that is how a bare ESC [ m resets the colours.
std::vector<int> Numbers(std::string_view params) {
  std::vector<int> out;
  size_t start = 0;
  while (start <= params.size()) {
    size_t end = params.find(';', start);
    if (end == std::string_view::npos) end = params.size();
    int value = 0;
    std::from_chars(params.data() + start, params.data() + end, value);
    out.push_back(value);
    start = end + 1;
  }
  return out;
}

// Zero means the default here, like a missing number: ESC [ 0 C still moves one column.
int Param(const std::vector<int>& numbers, size_t i, int fallback) {
  return i < numbers.size() && numbers[i] > 0 ? numbers[i] : fallback;
}

}  // namespace

ConsoleCells::ConsoleCells() {
  cells_.fill(ConsoleCell{});
  // All 25 rows start as changed, so the first TakeDirty asks for a full draw.
  dirty_ = (1u << kRows) - 1;
}

uint32_t ConsoleCells::TakeDirty() { return std::exchange(dirty_, 0); }

void ConsoleCells::SetStatusLine(std::string_view cp437) {
  for (int column = 1; column <= kColumns; ++column) {
    const size_t i = static_cast<size_t>(column - 1);
    const char32_t glyph = i < cp437.size() ? Cp437ToUnicode(static_cast<uint8_t>(cp437[i])) : 0;
    const char32_t ch = glyph != 0 ? glyph : U' ';
    cells_[Index(column, kRows)] = {ch, 0x70};
  }
  Touch(kRows);
}

void ConsoleCells::Feed(std::string_view utf8) {
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (!escape_.empty()) {
      escape_ += c;
      if (escape_.size() == 2 && c != '[') {
        if (c == '7') savedColumn_ = column_, savedRow_ = row_;
        if (c == '8') column_ = savedColumn_, row_ = savedRow_, wrapPending_ = false;
        escape_.clear();
      } else if (escape_.size() > 2 && byte >= 0x40 && byte <= 0x7e) {
        Csi(c, std::string_view(escape_).substr(2, escape_.size() - 3));
        escape_.clear();
      } else if (escape_.size() > 32) {
        // Without a final byte by the 33rd byte the sequence is dropped, so escape_ cannot grow
        // without end.
        escape_.clear();
      }
      continue;
    }
    // Each continuation byte adds six bits: E2 94 80 goes 0x2, 0x94, 0x2500, and only the last one
    // draws.
    if (utf8Left_ > 0 && (byte & 0xc0) == 0x80) {
      codePoint_ = (codePoint_ << 6) | (byte & 0x3f);
      if (--utf8Left_ == 0) Put(codePoint_);
      continue;
    }
    utf8Left_ = 0;
    if (byte >= 0xf0)
      codePoint_ = byte & 0x07, utf8Left_ = 3;
    else if (byte >= 0xe0)
      codePoint_ = byte & 0x0f, utf8Left_ = 2;
    else if (byte >= 0xc0)
      codePoint_ = byte & 0x1f, utf8Left_ = 1;
    else if (byte == 0x1b)
      escape_ = "\x1b";
    else if (byte == '\r')
      column_ = 1, wrapPending_ = false;
    else if (byte == '\n')
      LineFeed();
    else if (byte == '\b')
      column_ = std::max(1, column_ - 1), wrapPending_ = false;
    else if (byte >= 0x20)
      Put(byte);
  }
}

void ConsoleCells::Put(char32_t ch) {
  // A character in column 80 leaves the cursor there and the wrap waits for the next one, so a
  // full row followed by CR LF moves down one row, not two.
  if (wrapPending_) {
    column_ = 1;
    LineFeed();
  }
  const int fg = foreground_ + (bold_ ? 8 : 0);
  // Bright red on blue is 12 | 1 << 4, or 0x1c.
  cells_[Index(column_, row_)] = {ch, static_cast<uint8_t>(fg | (background_ << 4))};
  Touch(row_);
  if (column_ < kColumns)
    ++column_;
  else
    wrapPending_ = true;
}

void ConsoleCells::LineFeed() {
  wrapPending_ = false;
  if (row_ < kGameRows) {
    ++row_;
    return;
  }
  // On the status row a line feed does nothing; only rows 1-24 scroll.
  if (row_ > kGameRows) return;
  std::copy(cells_.begin() + kColumns, cells_.begin() + kGameRows * kColumns, cells_.begin());
  ClearCells(1, kGameRows, kColumns, kGameRows);
  dirty_ |= (1u << kGameRows) - 1;
}

void ConsoleCells::ClearCells(int fromColumn, int fromRow, int toColumn, int toRow) {
  const ConsoleCell blank{U' ', static_cast<uint8_t>(foreground_ | (background_ << 4))};
  // Cells run on in reading order, so from column 10 of row 3 to column 80 of row 24 takes the
  // rest of row 3 and every row below it whole.
  for (int i = Index(fromColumn, fromRow); i <= Index(toColumn, toRow); ++i) cells_[i] = blank;
  for (int row = fromRow; row <= toRow; ++row) Touch(row);
}

void ConsoleCells::Csi(char final, std::string_view params) {
  const std::vector<int> n = Numbers(params);
  // From the game's rows, moving down or erasing to the end stops at row 24, which protects the
  // status line.
  const int lastRow = row_ > kGameRows ? kRows : kGameRows;
  switch (final) {
    case 'H':
    case 'f':
      row_ = std::clamp(Param(n, 0, 1), 1, kRows);
      column_ = std::clamp(Param(n, 1, 1), 1, kColumns);
      break;
    case 'A':
      row_ = std::max(1, row_ - Param(n, 0, 1));
      break;
    case 'B':
      row_ = std::min(lastRow, row_ + Param(n, 0, 1));
      break;
    case 'C':
      column_ = std::min(kColumns, column_ + Param(n, 0, 1));
      break;
    case 'D':
      column_ = std::max(1, column_ - Param(n, 0, 1));
      break;
    case 'J':
      if (n.empty() || n[0] == 0)
        ClearCells(column_, row_, kColumns, lastRow);
      else if (n[0] == 1)
        ClearCells(1, 1, column_, row_);
      else
        ClearCells(1, 1, kColumns, kGameRows), row_ = std::min(row_, kGameRows);
      break;
    case 'K': {
      const int mode = n.empty() ? 0 : n[0];
      ClearCells(mode == 0 ? column_ : 1, row_, mode == 1 ? column_ : kColumns, row_);
      break;
    }
    case 'm':
      Sgr(params);
      break;
    case 's':
      savedColumn_ = column_, savedRow_ = row_;
      break;
    case 'u':
      column_ = savedColumn_, row_ = savedRow_;
      break;
    default:
      break;  // scroll regions, modes: the layout is fixed
  }
  wrapPending_ = false;
}

void ConsoleCells::Sgr(std::string_view params) {
  for (const int code : Numbers(params)) {
    if (code == 0)
      foreground_ = 7, background_ = 0, bold_ = false;
    else if (code == 1)
      bold_ = true;
    else if (code == 22)
      bold_ = false;
    else if (code >= 30 && code <= 37)
      foreground_ = kAnsiToPc[code - 30];
    else if (code == 39)
      foreground_ = 7;
    else if (code >= 40 && code <= 47)
      background_ = kAnsiToPc[code - 40];
    else if (code == 49)
      background_ = 0;
  }
}

}  // namespace doorkit
