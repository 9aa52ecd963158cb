#pragma once
// The rules every season applies to a caller's record the same way: the day rollover, the
// daily tickets and the career sums. Each season calls them with its own record's fields.
#include <cstdint>
#include <span>

namespace common {

// A new day, or a clock set back (any difference): lastDate := today and ticketsUsed := 0.
// True when it changed, so the season refreshes its other daily fields and saves.
bool RollDay(int32_t& lastDate, int32_t& ticketsUsed, int32_t today);

// Tickets per day minus those used, never below 0 (a damaged count cannot overflow it).
int32_t TicketsLeft(int32_t perDay, int32_t ticketsUsed);

// With at least n tickets left: ticketsUsed += n and true; otherwise (or for a negative n)
// false and nothing changes. The season saves the record after a true.
bool TakeTickets(int32_t perDay, int32_t& ticketsUsed, int32_t n);

// total + amount, held at the 32-bit limits: a counter or sum of a damaged record never wraps.
int32_t AddHeld(int32_t total, int64_t amount);

// Sum of the booths' counters, held at the 32-bit maximum should damaged records overflow it.
int32_t SumClamped(std::span<const int32_t> values);

// Number of true (non-zero) flags.
int CountTrue(std::span<const uint8_t> flags);

}  // namespace common
