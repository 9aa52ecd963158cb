/*
 * Keeps only listed ASCII characters, so control bytes and accented letters drop out, and trims
 * last because dropping a byte can leave a blank at either end.
 */
#include "island/camp/taught_line.h"

#include "common/text.h"

namespace island {

std::string TaughtLineText(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool letterOrDigit = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                               (byte >= '0' && byte <= '9');
    if (letterOrDigit || kTaughtLineMarks.find(c) != std::string_view::npos) kept += c;
  }
  return common::Trim(kept);
}

}  // namespace island
