#include "doorkit/screen_shadow.h"

#include <algorithm>
#include <utility>

namespace doorkit {

namespace {

// Bytes below 32 that are not drawn as glyphs: CR, LF and backspace move the cursor, the rest
// (NUL, bell, tab, form feed, escape) act differently on different terminals.
constexpr uint32_t kControls = (1u << 0) | (1u << 7) | (1u << 8) | (1u << 9) | (1u << 10) |
                               (1u << 12) | (1u << 13) | (1u << 27);

bool IsGlyph(uint8_t byte) { return byte >= 32 || ((kControls >> byte) & 1u) == 0; }

}  // namespace

void ScreenShadow::Clear(uint8_t attr) {
  for (auto& line : cells_) line.fill(TCell{' ', static_cast<uint8_t>(attr & 0x7F)});
  column_ = 1;
  row_ = 1;
  dirty_ = TDirty{};  // the terminal is cleared with it
}

bool ScreenShadow::MoveTo(int column, int row) {
  if (column < 1 || column > kColumns || row < 1 || row > kRows) return false;
  column_ = column;
  row_ = row;
  return true;
}

void ScreenShadow::MarkDirty(int first, int last) {
  const uint32_t bit = 1u << (row_ - 1);
  auto& f = dirty_.first[row_ - 1];
  auto& l = dirty_.last[row_ - 1];
  if ((dirty_.rows & bit) == 0) {
    dirty_.rows |= bit;
    f = static_cast<uint8_t>(first);
    l = static_cast<uint8_t>(last);
  } else {
    f = std::min(f, static_cast<uint8_t>(first));
    l = std::max(l, static_cast<uint8_t>(last));
  }
}

std::size_t ScreenShadow::Write(std::string_view bytes) {
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    const auto byte = static_cast<uint8_t>(bytes[i]);
    if (column_ == kPendingWrap) {
      // Terminals agree only on where the next character goes.
      if (!IsGlyph(byte) || row_ == kRows) return i;
      column_ = 1;
      ++row_;
    }
    if (IsGlyph(byte)) {
      const int first = column_;
      auto& line = cells_[row_ - 1];
      do {
        line[column_ - 1] = TCell{static_cast<uint8_t>(bytes[i]), attr_};
        ++column_;
        ++i;
      } while (i < n && column_ <= kColumns && IsGlyph(static_cast<uint8_t>(bytes[i])));
      MarkDirty(first, column_ - 1);
      continue;
    }
    if (byte == '\r') {
      column_ = 1;
    } else if (byte == '\n') {
      if (row_ == kRows) return i;  // scrolls
      ++row_;
    } else if (byte == '\b') {
      if (column_ > 1) --column_;
    } else {
      return i;
    }
    ++i;
  }
  return n;
}

}  // namespace doorkit
