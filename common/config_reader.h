#pragma once
// The settings-file line rules shared by the three seasons' .cfg files. Each season keeps its
// own key table, defaults and clamps; this file only turns text into (key, value) pairs.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

struct ConfigSetting {
  std::string Key;    // stripped, ASCII letters upper-cased
  std::string Value;  // stripped, everything after the first '='
};

// The settings of a file's text, in file order. Apply them in order so a later line wins.
// A leading UTF-8 byte-order mark is skipped. Lines end with CR LF, LF or CR. A line is stripped of bytes 0-32 at both ends; empty lines
// and lines starting with ';' or '#' are comments; lines without '=' are ignored.
std::vector<ConfigSetting> ParseConfigText(std::string_view text);

// Where a season's settings file is in the door directory (just the name when dir is empty or
// "."): the name as given if that file exists, else its upper-case form if that exists (a sysop's
// JAMB.CFG on a case-sensitive file system), else the name as given. The games read, and the
// configuration tool edits, the file this finds.
std::filesystem::path FindConfigFile(const std::filesystem::path& dir, std::string_view name);

// The settings of the file at path; nothing when the file does not exist.
// Throws std::runtime_error when it exists but cannot be read.
std::optional<std::vector<ConfigSetting>> ReadConfigFile(const std::filesystem::path& path);

// Plain signed decimal: an optional '+' or '-' and at least one digit, nothing else. A value
// outside 32 bits is not a number either (it is never wrapped or clamped). No hex forms.
std::optional<int32_t> ParseConfigInt(std::string_view value);

// Sets target from value when value is a number; otherwise target keeps what it had.
void ReadConfigInt(std::string_view value, int32_t& target);

// Season One's MUSIC: a number other than 0 means on, 0 means off, not a number means on.
bool MusicByNumber(std::string_view value);

// Seasons Two and Three's MUSIC: off exactly when the value is the text "0".
bool MusicByText(std::string_view value);

// Strips bytes 0-32 from both ends.
std::string_view StripControls(std::string_view text);

}  // namespace common
