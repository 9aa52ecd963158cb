// Line-based questions and answers on the sysop's console (any pair of streams).
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace jambcfg {

inline constexpr char kBlankChoice = '\0';
inline constexpr char kEscChoice = '\x1b';  // end of input

class TConsole {
 public:
  TConsole(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

  std::ostream& Out() { return out_; }

  // Writes one line of text.
  void Line(std::string_view text) { out_ << text << '\n'; }

  // Writes the prompt and reads one answer, stripped at both ends; nothing at end of input.
  std::optional<std::string> Ask(std::string_view prompt);

  // A menu choice: the answer's first character upper-cased, kBlankChoice for an empty answer,
  // kEscChoice at end of input.
  char AskChoice(std::string_view prompt);

 private:
  std::istream& in_;
  std::ostream& out_;
};

}  // namespace jambcfg
