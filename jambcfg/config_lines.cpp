/*
 * Splits a configuration file into lines and a line into key and value. StripLine serves both the
 * whole line and its two halves, and returns a view into the caller's text, which must stay alive.
 */
#include "jambcfg/config_lines.h"

#include "common/text.h"

namespace jambcfg {
namespace {

// Without the cast, bytes above 127 would be negative where char is signed and would count as
// blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace

std::string_view StripLine(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<TKeyLine> ParseKeyLine(std::string_view line) {
  const std::string_view stripped = StripLine(line);
  if (stripped.empty() || stripped.front() == ';' || stripped.front() == '#') return std::nullopt;
  // Only the first '=' divides: " bbsname = A = B" gives BBSNAME and "A = B".
  const size_t equals = stripped.find('=');
  // The stripped line starts with a non-blank, so an '=' after the first character means a key.
  if (equals == std::string_view::npos || equals == 0) return std::nullopt;
  return TKeyLine{common::UpperAscii(StripLine(stripped.substr(0, equals))),
                  std::string(StripLine(stripped.substr(equals + 1)))};
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
    // Takes CR LF as one line end, so "A\r\n\r\nB" gives "A", "" and "B".
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

}  // namespace jambcfg
