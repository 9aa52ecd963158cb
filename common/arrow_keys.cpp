/*
 * Turns one key press, which may arrive as several bytes, into a single letter. ReadArrowKey looks
 * at the first byte, and when it announces a sequence, FollowingKey fetches each further byte with
 * a bounded wait, so a lone ESC gives 0 instead of blocking. ArrowLetter then maps the final code.
 */
#include "common/arrow_keys.h"

#include <cctype>
#include <optional>

namespace common {
namespace {

// Terminals that send arrows in pieces get this long for each following byte.
constexpr int64_t kFollowMs = 150;

std::optional<uint8_t> FollowingKey(doorkit::Kit& kit) {
  if (!kit.WaitForKey(kFollowMs)) return std::nullopt;
  return kit.KitReadKey();
}

uint8_t ArrowLetter(uint8_t code, uint8_t up, uint8_t left, uint8_t right, uint8_t down) {
  if (code == up) return 'W';
  if (code == left) return 'A';
  if (code == right) return 'D';
  if (code == down) return 'S';
  return 0;
}

}  // namespace

uint8_t ReadArrowKey(doorkit::Kit& kit) {
  const uint8_t key = kit.KitReadKey();
  if (kit.LastKeyExtended) return ArrowLetter(key, 72, 75, 77, 80);
  if (key != 0 && key != 27) return static_cast<uint8_t>(std::toupper(key));
  if (key == 27) {
    const std::optional<uint8_t> next = FollowingKey(kit);
    if (!next || (*next != '[' && *next != 'O')) return 0;
    const std::optional<uint8_t> last = FollowingKey(kit);
    // ESC [ A ends here with 'A' and gives 'W'; note that right is 'C' and left is 'D'.
    return last ? ArrowLetter(*last, 'A', 'D', 'C', 'B') : 0;
  }
  const std::optional<uint8_t> scan = FollowingKey(kit);
  return scan ? ArrowLetter(*scan, 'H', 'K', 'M', 'P') : 0;
}

}  // namespace common
