#pragma once
// The rules on a Season One caller's record: the day rollover, daily tickets, career sums.
#include <cstdint>

#include "midway/files/player_record.h"
#include "midway/shell/config.h"
#include "midway/shell/session.h"

namespace midway {

// A new day (or a clock set back): LastDay := today, TicketsUsed := 0. True when it changed.
bool RollDay(TMidwayPlayer& player, int32_t today);

// Tickets per day minus TicketsUsed, never below 0.
int32_t TicketsLeft(const TConfig& config, const TMidwayPlayer& player);
int32_t TicketsLeft(const TSession& session);

// With at least n tickets left: TicketsUsed += n, SavePlayer, true. Otherwise (or for a
// negative n) false and nothing changes.
bool SpendTickets(TSession& session, int32_t n);

// Sum of the six booths' wins (held at the 32-bit maximum should a damaged record overflow it).
int32_t CareerWins(const TMidwayPlayer& player);

// Eggs found, 0-6.
int EggCount(const TMidwayPlayer& player);

}  // namespace midway
