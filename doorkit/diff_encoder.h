#pragma once
// What the caller's terminal shows, and the lean bytes that make it show the shadow screen:
// changed cells only, in reading order, each reached by the cheapest of a cursor move
// (absolute or relative, backspace, CR, CR LF) or rewriting what the terminal already shows;
// a blank never changes colour for its invisible foreground; the shortest colour change.
#include <array>
#include <cstdint>
#include <string>

#include "doorkit/screen_shadow.h"

namespace doorkit {

class DiffEncoder {
 public:
  // Takes the terminal's colour as known (or not) from the bytes sent before.
  void StartFrom(bool attrKnown, uint8_t attr);
  // A clear in the given attribute's background: the terminal is blank and in step again.
  void Clear(uint8_t attr, std::string& out);
  // Bytes that make the terminal show the shadow, the cursor ending where the shadow has it
  // (or wherever the last change left it, without placeCursor).
  void Update(ScreenShadow& shadow, std::string& out, bool placeCursor = true);
  // The terminal's colour becomes attr.
  void SetAttr(uint8_t attr, std::string& out);
  // Bytes the terminal was sent outside the encoder may have moved its cursor.
  void ForgetCursor() { column_ = 0; }

  bool AttrKnown() const { return attrKnown_; }
  uint8_t Attr() const { return attr_; }
  // 0 when unknown.
  int Column() const { return column_ == ScreenShadow::kPendingWrap ? 0 : column_; }
  int Row() const { return row_; }

 private:
  void Reach(const ScreenShadow& shadow, int column, int row, std::string& out);
  int ForwardCost(const ScreenShadow& shadow, int from, int to, int row) const;
  void Forward(const ScreenShadow& shadow, int from, int to, int row, std::string& out);
  bool Rewritable(const ScreenShadow& shadow, int from, int to, int row) const;
  void ColourFor(const ScreenShadow& shadow, int column, int row, std::string& out);
  void Put(const TCell& cell, int column, int row, std::string& out);

  std::array<std::array<TCell, ScreenShadow::kColumns>, ScreenShadow::kRows> cells_{};
  int column_ = 0;  // 0: unknown; kPendingWrap: just wrote the last column of row_
  int row_ = 0;
  uint8_t attr_ = 7;
  bool attrKnown_ = false;
};

}  // namespace doorkit
