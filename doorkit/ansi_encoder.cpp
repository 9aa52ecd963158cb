#include "doorkit/ansi_encoder.h"

namespace doorkit {
namespace {

// PC palette order (blue first) to ANSI order (red first).
constexpr int kAnsiOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void AppendNumber(std::string& out, int n) { out += std::to_string(n); }

}  // namespace

std::string AttrTransition(bool fromKnown, uint8_t from, uint8_t to) {
  to &= 0x7F;
  const int fg = to & 7, bg = (to >> 4) & 7;
  const bool bold = (to & 8) != 0;
  std::string params;
  auto add = [&params](int n) {
    if (!params.empty()) params += ';';
    AppendNumber(params, n);
  };
  if (!fromKnown || ((from & 8) && !bold)) {
    // Only a reset turns bold off on every BBS terminal.
    add(0);
    if (bold) add(1);
    if (fg != 7) add(30 + kAnsiOf[fg]);
    if (bg != 0) add(40 + kAnsiOf[bg]);
  } else {
    from &= 0x7F;
    if (from == to) return {};
    if (bold && !(from & 8)) add(1);
    if ((from & 7) != fg) add(30 + kAnsiOf[fg]);
    if (((from >> 4) & 7) != bg) add(40 + kAnsiOf[bg]);
    if (params.empty()) return {};
  }
  return "\x1b[" + params + "m";
}

void AnsiEncoder::ForgetAll() {
  attrKnown_ = false;
  column_ = 0;
}

std::string AnsiEncoder::Clear() {
  column_ = 1;
  row_ = 1;
  return "\x1b[2J\x1b[H";
}

std::string AnsiEncoder::GotoXY(int column, int row) {
  if (column < 1) column = 1;
  if (row < 1) row = 1;
  if (column_ == column && row_ == row) return {};
  std::string out;
  if (column_ != 0 && row_ == row && column > column_) {
    const int n = column - column_;
    out = n == 1 ? "\x1b[C" : "\x1b[" + std::to_string(n) + "C";
  } else if (column_ != 0 && row_ == row && column < column_) {
    const int n = column_ - column;
    out = n == 1 ? "\x1b[D" : "\x1b[" + std::to_string(n) + "D";
  } else if (column == 1 && row == 1) {
    out = "\x1b[H";
  } else if (column == 1) {
    out = "\x1b[" + std::to_string(row) + "H";
  } else {
    out = "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
  }
  column_ = column;
  row_ = row;
  return out;
}

std::string AnsiEncoder::SetAttr(uint8_t attr) {
  attr &= 0x7F;
  std::string out = AttrTransition(attrKnown_, attr_, attr);
  attr_ = attr;
  attrKnown_ = true;
  return out;
}

std::string AnsiEncoder::Text(std::string_view bytes) {
  for (unsigned char c : bytes) {
    if (column_ == 0) continue;  // lost: nothing to follow until the next absolute move
    switch (c) {
      case '\r':
        column_ = 1;
        break;
      case '\n':
        if (row_ >= kScreenRows) column_ = 0;  // scrolls on some screens, not on others
        else ++row_;
        break;
      case '\b':
        if (column_ > 1) --column_;
        break;
      case 0x1b:
      case 7:
      case 9:
      case 12:
        column_ = 0;
        break;
      default:
        if (column_ >= kScreenColumns) column_ = 0;  // wrap rules differ between terminals
        else ++column_;
    }
  }
  return std::string(bytes);
}

}  // namespace doorkit
