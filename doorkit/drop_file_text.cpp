/*
 * Splits a drop file into numbered lines and turns single fields into names, seconds, node numbers
 * and comm settings. The format readers fetch a field with DropLines::Line and pass it to one of
 * the converters, which replace unusable input with a default instead of failing. DropLines holds
 * views, so the text given to it must outlive it.
 */
#include "doorkit/drop_file_text.h"

#include <limits>

#include "doorkit/number_parse.h"

namespace doorkit {
namespace {

// Folds A to Z only, whatever the locale; other bytes must match exactly.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

DropLines::DropLines(std::string_view text) {
  // Editors on DOS and Windows may leave a byte-order mark in front and a Ctrl-Z at the end.
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  if (const size_t eof = text.find('\x1A'); eof != std::string_view::npos) {
    text = text.substr(0, eof);
  }
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines_.push_back(TrimBlanks(text.substr(start)));
      break;
    }
    // Empty lines are kept, since fields are found by line number.
    lines_.push_back(TrimBlanks(text.substr(start, end - start)));
    start = end + 1;
    // CR LF counts as one line end; otherwise each such pair would add an empty line and shift the
    // fields after it.
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
}

std::string_view DropLines::Line(size_t number) const {
  // Zero is refused first, as number - 1 would wrap around.
  if (number == 0 || number > lines_.size()) return {};
  return lines_[number - 1];
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

std::string CleanName(std::string_view text) {
  std::string name;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) continue;
    name += c;
  }
  std::string_view trimmed = TrimBlanks(name);
  // Trimmed again because the cut at 35 may fall just after a blank inside the name.
  trimmed = TrimBlanks(trimmed.substr(0, kMaxNameLength));
  return std::string(trimmed);
}

int32_t SecondsFromMinutes(std::string_view text) {
  const auto minutes = ParseLeadingInt(text, std::numeric_limits<int64_t>::min(),
                                       std::numeric_limits<int64_t>::max());
  if (!minutes || *minutes <= 0) return kDefaultSecondsAllowed;
  // Limited before multiplying: 2000 minutes become 1440, giving 86400 seconds.
  const int64_t clamped = *minutes > kMaxMinutesAllowed ? kMaxMinutesAllowed : *minutes;
  return static_cast<int32_t>(clamped * 60);
}

int32_t NodeFromText(std::string_view text) {
  return static_cast<int32_t>(
      ParseLeadingInt(text, 0, std::numeric_limits<int32_t>::max()).value_or(0));
}

// Starts from a local session and changes it only for a recognised form. "COM0:SOCKET12" gives
// type 2 and handle 12, "COM2" gives type 1 with handle -1, and "COM0:" stays local.
void ReadCommPort(std::string_view text, TDoorDropInfo& info) {
  info.CommType = 0;
  info.CommHandle = -1;
  text = TrimBlanks(text);
  if (!StartsWithNoCase(text, "COM")) return;
  text.remove_prefix(3);
  size_t digits = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
  if (digits == 0) return;
  // True when the port number has a nonzero digit; checking digits instead of converting them
  // means a long number cannot overflow.
  const bool serial = text.substr(0, digits).find_first_not_of('0') != std::string_view::npos;
  text.remove_prefix(digits);
  if (!text.empty() && text.front() == ':') text.remove_prefix(1);
  text = TrimBlanks(text);
  if (StartsWithNoCase(text, "SOCKET")) {
    // The socket handle rides on the port line; a bad number is left for the kit to refuse.
    info.CommType = 2;
    info.CommHandle =
        ParseLeadingIntInRange(text.substr(6), 0, std::numeric_limits<int64_t>::max()).value_or(-1);
    return;
  }
  if (EqualsNoCase(text, "STDIO")) return;
  // A serial port is named, not a handle the kit could open: the handle stays unset.
  if (serial) info.CommType = 1;
}

}  // namespace doorkit
