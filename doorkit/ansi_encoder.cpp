#include "doorkit/ansi_encoder.h"

namespace doorkit {
namespace {

// PC palette order (blue first) to ANSI order (red first).
constexpr int kAnsiOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// SGR parameters, built without allocating: the encoders call this for every colour change.
struct Params {
  char text[16];
  int size = 0;
  void Add(int n) {
    if (size > 0) text[size++] = ';';
    if (n >= 10) text[size++] = static_cast<char>('0' + n / 10);
    text[size++] = static_cast<char>('0' + n % 10);
  }
};

// The shortest parameters from one attribute to another; none when nothing changes.
Params TransitionParams(bool fromKnown, uint8_t from, uint8_t to) {
  to &= 0x7F;
  from &= 0x7F;
  if (fromKnown && from == to) return {};
  const int fg = to & 7, bg = (to >> 4) & 7;
  const bool bold = (to & 8) != 0;
  // From a reset; only a reset turns bold off on every BBS terminal.
  Params reset;
  reset.Add(0);
  if (bold) reset.Add(1);
  if (fg != 7) reset.Add(30 + kAnsiOf[fg]);
  if (bg != 0) reset.Add(40 + kAnsiOf[bg]);
  if (!fromKnown || ((from & 8) && !bold)) return reset;
  Params changes;
  if (bold && !(from & 8)) changes.Add(1);
  if ((from & 7) != fg) changes.Add(30 + kAnsiOf[fg]);
  if (((from >> 4) & 7) != bg) changes.Add(40 + kAnsiOf[bg]);
  return changes.size <= reset.size ? changes : reset;
}

}  // namespace

void AppendAttrTransition(std::string& out, bool fromKnown, uint8_t from, uint8_t to) {
  const Params p = TransitionParams(fromKnown, from, to);
  if (p.size == 0) return;
  out += "\x1b[";
  out.append(p.text, static_cast<size_t>(p.size));
  out += 'm';
}

int AttrTransitionBytes(bool fromKnown, uint8_t from, uint8_t to) {
  const int size = TransitionParams(fromKnown, from, to).size;
  return size == 0 ? 0 : size + 3;
}

std::string AttrTransition(bool fromKnown, uint8_t from, uint8_t to) {
  std::string out;
  AppendAttrTransition(out, fromKnown, from, to);
  return out;
}

void AnsiEncoder::ForgetAll() {
  attrKnown_ = false;
  column_ = 0;
}

void AnsiEncoder::Sync(int column, int row, bool attrKnown, uint8_t attr) {
  column_ = column;
  row_ = row;
  attrKnown_ = attrKnown;
  attr_ = attr & 0x7F;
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
        if (row_ >= kScreenRows)
          column_ = 0;  // scrolls on some screens, not on others
        else
          ++row_;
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
        if (column_ >= kScreenColumns)
          column_ = 0;  // wrap rules differ between terminals
        else
          ++column_;
    }
  }
  return std::string(bytes);
}

}  // namespace doorkit
