// The line rules of the seasons' configuration files, shared by reading and editing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jambcfg {

// One KEY=VALUE line as the games see it.
struct TKeyLine {
  std::string Key;    // stripped, ASCII letters upper-cased
  std::string Value;  // stripped
};

// Removes characters with codes 0-32 from both ends.
std::string_view StripLine(std::string_view text);

// The key and value of a line, or nothing for comments, empty lines and lines without a key.
std::optional<TKeyLine> ParseKeyLine(std::string_view line);

// Splits a file's text at CR LF, LF or CR; a final line end adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace jambcfg
