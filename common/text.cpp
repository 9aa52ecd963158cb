/*
 * Cleans and splits text byte by byte, without regard to locale or multi-byte characters. The
 * functions share no state. SkipByteOrderMark returns a view into its argument, which must outlive
 * it; the others return copies.
 */
#include "common/text.h"

namespace common {

std::string Trim(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= 32) --e;
  return std::string(text.substr(b, e - b));
}

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

std::string_view SkipByteOrderMark(std::string_view text) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    text.remove_prefix(kByteOrderMark.size());
  return text;
}

std::string Printable(std::string_view text, size_t maxBytes) {
  std::string out;
  for (char c : text) {
    // Checked against the output, so control bytes taken out do not count towards maxBytes.
    if (out.size() >= maxBytes) break;
    const auto u = static_cast<unsigned char>(c);
    if (u >= 32 && u != 127) out.push_back(c);
  }
  return out;
}

std::vector<std::string> WrapAtWords(std::string_view text, size_t width) {
  std::vector<std::string> rows;
  // With no width a row would take nothing and the loop would never end.
  if (width == 0) return rows;
  while (!text.empty()) {
    if (text.size() <= width) {
      rows.emplace_back(text);
      break;
    }
    // Searching from width itself finds a blank just after a full row: "ab cd" at width 2 gives
    // "ab" and "cd".
    size_t cut = text.rfind(' ', width);
    size_t end = cut;
    while (end > 0 && end != std::string_view::npos && text[end - 1] == ' ') --end;
    // No blank, or only leading ones: "abcdef" at width 4 breaks into "abcd" and "ef".
    if (cut == std::string_view::npos || end == 0) cut = end = width;
    rows.emplace_back(text.substr(0, end));
    text.remove_prefix(cut);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  return rows;
}

}  // namespace common
