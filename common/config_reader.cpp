/*
 * Finds a settings file, reads it whole and cuts it into key and value pairs, with helpers that
 * turn a value into a number or a switch. ReadConfigFile hands the bytes to ParseConfigText, which
 * passes each line to ParseLine. Repeated keys are all kept in file order, so the caller decides
 * which one counts. The number helpers report bad text through an empty result or an unchanged
 * target, not by throwing.
 */
#include "common/config_reader.h"

#include <cerrno>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "common/text.h"

namespace common {

namespace {

// The cast keeps bytes above 127 from being negative where char is signed; they would otherwise be
// stripped like blanks.
bool IsStripped(char c) { return static_cast<unsigned char>(c) <= 32; }

// Stripping comes first, so an indented ';' still marks a comment. "music = a=b" gives the key
// "MUSIC" and the value "a=b".
void ParseLine(std::string_view line, std::vector<ConfigSetting>& out) {
  line = StripControls(line);
  if (line.empty() || line.front() == ';' || line.front() == '#') return;
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return;
  ConfigSetting setting;
  setting.Key = UpperAscii(StripControls(line.substr(0, equals)));
  setting.Value = std::string(StripControls(line.substr(equals + 1)));
  out.push_back(std::move(setting));
}

std::string ErrorText(const std::filesystem::path& path, const char* what, int error) {
  return "cannot " + std::string(what) + " " + path.filename().string() + ": " +
         std::generic_category().message(error);
}

}  // namespace

std::string_view StripControls(std::string_view text) {
  while (!text.empty() && IsStripped(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsStripped(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<ConfigSetting> ParseConfigText(std::string_view text) {
  text = SkipByteOrderMark(text);  // an editor's mark would otherwise spoil the first key
  std::vector<ConfigSetting> settings;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    ParseLine(text.substr(start, end - start), settings);
    // CR LF is one line end; a lone CR or LF is one too.
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
      ++end;
    }
    // After a last line without a line end this is one past the size, which the loop condition
    // handles.
    start = end + 1;
  }
  return settings;
}

std::filesystem::path FindConfigFile(const std::filesystem::path& dir, std::string_view name) {
  auto inDir = [&dir](std::string_view fileName) {
    return dir.empty() || dir == "." ? std::filesystem::path(fileName) : dir / fileName;
  };
  auto exists = [](const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
  };
  const std::filesystem::path asGiven = inDir(name);
  const std::filesystem::path upperCase = inDir(UpperAscii(name));
  // When both spellings exist, the name as given wins.
  return exists(asGiven) || !exists(upperCase) ? asGiven : upperCase;
}

std::optional<std::vector<ConfigSetting>> ReadConfigFile(const std::filesystem::path& path) {
  std::FILE* file = std::fopen(path.string().c_str(), "rb");
  if (file == nullptr) {
    // Saved at once, because later library calls may change errno.
    const int error = errno;
    if (error == ENOENT) return std::nullopt;
    throw std::runtime_error(ErrorText(path, "open", error));
  }
  std::string text;
  char buffer[4096];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
  const bool failed = std::ferror(file) != 0;
  // Taken before fclose, which may set errno itself.
  const int error = errno;
  std::fclose(file);
  if (failed) throw std::runtime_error(ErrorText(path, "read", error));
  return ParseConfigText(text);
}

std::optional<int32_t> ParseConfigInt(std::string_view value) {
  bool negative = false;
  if (!value.empty() && (value.front() == '+' || value.front() == '-')) {
    negative = value.front() == '-';
    value.remove_prefix(1);
  }
  if (value.empty()) return std::nullopt;
  // Accumulate in 64 bits and stop as soon as the magnitude leaves the 32-bit range.
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  int64_t magnitude = 0;
  for (char c : value) {
    if (c < '0' || c > '9') return std::nullopt;
    // The magnitude is at most 2147483648 before this step, so multiplying by ten cannot overflow
    // 64 bits.
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > kLimit) return std::nullopt;
  }
  const int64_t result = negative ? -magnitude : magnitude;
  // The loop lets 2147483648 through so that -2147483648 can be read; without the minus sign it is
  // rejected here.
  if (result > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(result);
}

void ReadConfigInt(std::string_view value, int32_t& target) {
  if (const auto number = ParseConfigInt(value)) target = *number;
}

bool MusicByNumber(std::string_view value) {
  const auto number = ParseConfigInt(value);
  return !number || *number != 0;
}

// A text comparison, so "00" leaves the music on here, while MusicByNumber turns it off.
bool MusicByText(std::string_view value) { return value != "0"; }

}  // namespace common
