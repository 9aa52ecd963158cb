#pragma once
// The caller's screen as a terminal shows it: captured output (code page 437 with ANSI) fed to
// libvterm, with the ANSI music taken out and recorded. Positions are 1-based (column, row);
// colours are the PC palette 0-15.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "doorkit/cp437.h"

struct VTerm;

namespace testsupport {

class ScriptedTerminal;

class VirtualScreen {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  VirtualScreen();
  explicit VirtualScreen(std::string_view bytes);
  ~VirtualScreen();
  VirtualScreen(VirtualScreen&&) noexcept;
  VirtualScreen& operator=(VirtualScreen&&) noexcept;

  // Raw code page 437 output, in any chunks.
  void Feed(std::string_view bytes);
  // The inner text of each music sequence, ESC [ | ... byte 14, in order.
  const std::vector<std::string>& Music() const { return music_; }

  // Blank for an empty cell, and for positions off the screen.
  char32_t Char(int column, int row) const;
  std::string CharUtf8(int column, int row) const;
  // The code page 437 byte of the cell's glyph (-1 when it has none), so tests can expect 219.
  int Cp437At(int column, int row) const;
  // len cells from (column, row), cut at the right edge, as UTF-8.
  std::string Text(int column, int row, int len) const;
  // The whole row, trailing blanks included.
  std::string Row(int row) const;
  // The first place (reading order) where the text is shown, if any. The text must lie on one
  // row.
  struct Position {
    int column;
    int row;
    bool operator==(const Position&) const = default;
  };
  std::optional<Position> Find(std::string_view utf8) const;
  bool Contains(std::string_view utf8) const { return Find(utf8).has_value(); }
  // The rows as text, one per line, for failure messages.
  std::string Dump() const;

  // Colours as the kit meant them: bold + base colour is the bright colour (8-15); the
  // terminal's default colours read as 7 on 0.
  int Fg(int column, int row) const;
  int Bg(int column, int row) const;
  // Background * 16 + foreground.
  int Attr(int column, int row) const { return Bg(column, row) * 16 + Fg(column, row); }

  int CursorCol() const;
  int CursorRow() const;
  // The attribute the next character would be drawn in (background * 16 + foreground).
  int PenAttr() const;

 private:
  struct Cell;
  Cell At(int column, int row) const;

  VTerm* vt_ = nullptr;
  doorkit::Cp437ConsoleFilter filter_;
  std::vector<std::string> music_;
  std::string utf8_;
};

// The screen after all of a scripted terminal's output.
VirtualScreen ScreenOf(const ScriptedTerminal& terminal);

}  // namespace testsupport
