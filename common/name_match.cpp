/*
 * Compares names on views of the callers' text, without copying: blanks and control bytes at the
 * ends and ASCII case do not count, but inner blanks do.
 */
#include "common/name_match.h"

namespace common {

namespace {

bool IsBlankOrControl(char c) {
  // Unsigned, so that bytes from 128 up are not negative and mistaken for control characters.
  const auto byte = static_cast<unsigned char>(c);
  return byte <= 32 || byte == 127;
}

std::string_view Strip(std::string_view text) {
  while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
  return text;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string_view CutName(std::string_view name) { return name.substr(0, kNameLength); }

bool NamesMatch(std::string_view callerName, std::string_view storedName) {
  // Only the caller's name is cut, matching what a stored name could hold.
  const std::string_view a = Strip(CutName(callerName));
  const std::string_view b = Strip(storedName);
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

}  // namespace common
