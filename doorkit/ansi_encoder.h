#pragma once
// Turns drawing operations into ANSI bytes in drawing order, remembering the terminal's colour
// and cursor so that no colour change or cursor move is sent twice. The kit uses it while it
// knows nothing of what the terminal shows (before the first clear, and for terminals without
// ANSI); after a clear the shadow screen and the diff encoder take over.
#include <cstdint>
#include <string>
#include <string_view>

namespace doorkit {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 24;

class AnsiEncoder {
 public:
  std::string Clear();
  std::string GotoXY(int column, int row);
  std::string SetAttr(uint8_t attr);
  // Plain bytes for the screen; follows the cursor through them.
  std::string Text(std::string_view bytes);
  uint8_t Attr() const { return attr_; }
  bool AttrKnown() const { return attrKnown_; }
  void ForgetCursor() { column_ = 0; }
  // Takes over a terminal whose state is known from elsewhere (column 0: cursor unknown).
  void Sync(int column, int row, bool attrKnown, uint8_t attr);
  void ForgetAll();

 private:
  uint8_t attr_ = 7;
  bool attrKnown_ = false;
  int column_ = 0;  // 0: unknown
  int row_ = 0;
};

// The shortest SGR sequence that takes the terminal from one attribute to another (from
// unknown when fromKnown is false).
std::string AttrTransition(bool fromKnown, uint8_t from, uint8_t to);
void AppendAttrTransition(std::string& out, bool fromKnown, uint8_t from, uint8_t to);
int AttrTransitionBytes(bool fromKnown, uint8_t from, uint8_t to);

}  // namespace doorkit
