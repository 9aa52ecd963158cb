/*
 * Arithmetic on a caller's counters, done in 64 bits and narrowed through Clamp32, so that damaged
 * values stop at a 32-bit limit instead of wrapping.
 */
#include "common/player_rules.h"

#include <algorithm>
#include <limits>

namespace common {

namespace {

int32_t Clamp32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

bool RollDay(int32_t& lastDate, int32_t& ticketsUsed, int32_t today) {
  if (lastDate == today) return false;
  lastDate = today;
  ticketsUsed = 0;
  return true;
}

int32_t TicketsLeft(int32_t perDay, int32_t ticketsUsed) {
  return Clamp32(std::max<int64_t>(int64_t{perDay} - ticketsUsed, 0));
}

// The check also keeps the addition in range: a positive n that passes cannot lift ticketsUsed
// above perDay. With 5 a day and 3 used, 2 is granted and 3 refused.
bool TakeTickets(int32_t perDay, int32_t& ticketsUsed, int32_t n) {
  if (n < 0 || TicketsLeft(perDay, ticketsUsed) < n) return false;
  ticketsUsed += n;
  return true;
}

// The amount is narrowed first so that the 64-bit addition itself cannot overflow; 2147483000 plus
// 1000 gives 2147483647.
int32_t AddHeld(int32_t total, int64_t amount) { return Clamp32(int64_t{total} + Clamp32(amount)); }

int32_t SumClamped(std::span<const int32_t> values) {
  int64_t sum = 0;
  for (int32_t value : values) sum += value;
  return Clamp32(sum);
}

int CountTrue(std::span<const uint8_t> flags) {
  return static_cast<int>(
      std::count_if(flags.begin(), flags.end(), [](uint8_t b) { return b != 0; }));
}

}  // namespace common
