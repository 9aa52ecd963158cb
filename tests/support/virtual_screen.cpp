/*
 * Turns captured output into a grid that tests can query. Feed passes bytes through the filter,
 * which yields UTF-8 and reports music, and writes the result to libvterm; the queries then read
 * cells, cursor or pen back from vt_. At gathers the character and colours of one cell, and the
 * text and colour lookups by position go through it. The screen owns vt_, which is null after a
 * move, so a moved-from screen may only be destroyed or assigned to.
 */
#include "tests/support/virtual_screen.h"

#include <vterm.h>

#include <utility>

#include "tests/support/scripted_terminal.h"

namespace testsupport {
namespace {

// libvterm numbers colours in ANSI order (red first); the PC palette has blue first.
constexpr int kAnsiToPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Colours other than indexes 0 to 15 keep the default passed in. ANSI red, index 1, becomes 4, and
// bold makes it 12.
int PcColour(const VTermColor& colour, bool bold, int defaultColour) {
  int pc = defaultColour;
  if (VTERM_COLOR_IS_INDEXED(&colour)) {
    const int index = colour.indexed.idx;
    if (index < 8) {
      pc = kAnsiToPc[index];
    } else if (index < 16) {
      pc = kAnsiToPc[index - 8] + 8;
    }
  }
  return bold ? (pc | 8) : pc;
}

void DiscardOutput(const char*, size_t, void*) {}

}  // namespace

struct VirtualScreen::Cell {
  char32_t ch = U' ';
  int fg = 7;
  int bg = 0;
};

VirtualScreen::VirtualScreen() : vt_(vterm_new(kRows, kColumns)) {
  vterm_set_utf8(vt_, 1);
  // Answers to status queries have nowhere to go.
  vterm_output_set_callback(vt_, DiscardOutput, nullptr);
  VTermState* state = vterm_obtain_state(vt_);
  // PcColour adds the bright bit for bold itself.
  vterm_state_set_bold_highbright(state, 0);
  VTermScreen* screen = vterm_obtain_screen(vt_);
  vterm_screen_reset(screen, 1);
}

// The delegated constructor has finished before Feed runs, so the destructor frees vt_ even if
// Feed throws.
VirtualScreen::VirtualScreen(std::string_view bytes) : VirtualScreen() { Feed(bytes); }

VirtualScreen::~VirtualScreen() {
  if (vt_ != nullptr) vterm_free(vt_);
}

// The utf8_ buffer is not moved because it is scratch space that Feed clears first.
VirtualScreen::VirtualScreen(VirtualScreen&& other) noexcept
    : vt_(std::exchange(other.vt_, nullptr)),
      filter_(std::move(other.filter_)),
      music_(std::move(other.music_)) {}

VirtualScreen& VirtualScreen::operator=(VirtualScreen&& other) noexcept {
  if (this != &other) {
    if (vt_ != nullptr) vterm_free(vt_);
    vt_ = std::exchange(other.vt_, nullptr);
    filter_ = std::move(other.filter_);
    music_ = std::move(other.music_);
  }
  return *this;
}

void VirtualScreen::Feed(std::string_view bytes) {
  // Set here rather than once, so a moved screen records into itself.
  filter_.SetMusicCallback([this](std::string_view music) { music_.emplace_back(music); });
  utf8_.clear();
  filter_.Feed(bytes, utf8_);
  if (!utf8_.empty()) vterm_input_write(vt_, utf8_.data(), utf8_.size());
}

VirtualScreen::Cell VirtualScreen::At(int column, int row) const {
  Cell cell;
  if (column < 1 || column > kColumns || row < 1 || row > kRows) return cell;
  VTermScreenCell vc{};
  // libvterm counts from 0, row first.
  VTermPos pos{row - 1, column - 1};
  vterm_screen_get_cell(vterm_obtain_screen(vt_), pos, &vc);
  // libvterm gives 0 for an erased cell and -1 for the second half of a wide character; both stay
  // blank.
  if (vc.chars[0] != 0 && vc.chars[0] != static_cast<uint32_t>(-1)) cell.ch = vc.chars[0];
  cell.fg = PcColour(vc.fg, vc.attrs.bold != 0, 7);
  cell.bg = PcColour(vc.bg, false, 0);
  // Swapped after bold is applied, so bold red on black in reverse reads as 0 on 12.
  if (vc.attrs.reverse) std::swap(cell.fg, cell.bg);
  return cell;
}

char32_t VirtualScreen::Char(int column, int row) const { return At(column, row).ch; }

std::string VirtualScreen::CharUtf8(int column, int row) const {
  std::string out;
  doorkit::AppendUtf8(out, Char(column, row));
  return out;
}

int VirtualScreen::Cp437At(int column, int row) const {
  const auto byte = doorkit::UnicodeToCp437(Char(column, row));
  return byte ? *byte : -1;
}

std::string VirtualScreen::Text(int column, int row, int len) const {
  std::string out;
  for (int c = column; c < column + len && c <= kColumns; ++c) {
    doorkit::AppendUtf8(out, Char(c, row));
  }
  return out;
}

std::string VirtualScreen::Row(int row) const { return Text(1, row, kColumns); }

std::optional<VirtualScreen::Position> VirtualScreen::Find(std::string_view utf8) const {
  if (utf8.empty()) return std::nullopt;
  for (int row = 1; row <= kRows; ++row) {
    const std::string line = Row(row);
    const auto at = line.find(utf8);
    if (at == std::string::npos) continue;
    // The match is a byte offset; skipping UTF-8 continuation bytes turns it into a column, as
    // each cell gives one code point. In a row starting "█ab", the b is at byte 4 and column 3.
    int column = 1;
    for (std::size_t i = 0; i < at; ++i) {
      if ((static_cast<uint8_t>(line[i]) & 0xC0) != 0x80) ++column;
    }
    return Position{column, row};
  }
  return std::nullopt;
}

std::string VirtualScreen::Dump() const {
  std::string out;
  for (int row = 1; row <= kRows; ++row) {
    std::string line = Row(row);
    // In a blank row the search gives npos, and npos + 1 wraps to 0, so the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    out += line;
    out += '\n';
  }
  return out;
}

int VirtualScreen::Fg(int column, int row) const { return At(column, row).fg; }

int VirtualScreen::Bg(int column, int row) const { return At(column, row).bg; }

int VirtualScreen::CursorCol() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return pos.col + 1;
}

int VirtualScreen::CursorRow() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return pos.row + 1;
}

int VirtualScreen::PenAttr() const {
  VTermState* state = vterm_obtain_state(vt_);
  VTermValue bold{}, fg{}, bg{};
  vterm_state_get_penattr(state, VTERM_ATTR_BOLD, &bold);
  vterm_state_get_penattr(state, VTERM_ATTR_FOREGROUND, &fg);
  vterm_state_get_penattr(state, VTERM_ATTR_BACKGROUND, &bg);
  // A bright red pen on blue gives 1 * 16 + 12 = 28.
  return PcColour(bg.color, false, 0) * 16 + PcColour(fg.color, bold.boolean != 0, 7);
}

VirtualScreen ScreenOf(const ScriptedTerminal& terminal) {
  return VirtualScreen(terminal.Output());
}

}  // namespace testsupport
