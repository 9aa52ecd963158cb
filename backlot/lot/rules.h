#pragma once
// The rules on a Season Two caller's record: tickets, stats, eggs and pages counted, the one
// luck save a night.
#include <cstdint>

#include "backlot/files/player_record.h"
#include "backlot/shell/session.h"

namespace backlot {

enum class Stat { Charm, Nerve, Luck };

// TICKETS minus TicketsUsed, never below 0.
int32_t TicketsLeft(const TConfig& config, const TBacklotPlayer& player);
int32_t TicketsLeft(const TSession& s);
// With at least n tickets left: TicketsUsed += n, saved, true. Otherwise false, nothing changes.
bool SpendTickets(TSession& s, int32_t n);

// Raises a stat by n, never above 10 (no save).
void AddStat(TBacklotPlayer& player, Stat stat, int n);
uint8_t StatOf(const TBacklotPlayer& player, Stat stat);

// Sum of the six booths' wins (held at the 32-bit maximum should a damaged record overflow it).
int32_t TotalWins(const TBacklotPlayer& player);
// Adds n to a 32-bit counter without overflowing it.
int32_t AddHeld(int32_t total, int64_t n);
// A byte counter one up, held at 255.
uint8_t CountUp(uint8_t counter);

int EggsFound(const TBacklotPlayer& player);
int PagesFound(const TBacklotPlayer& player);

// LUCK's rescue, once a night: with LuckSaveUsed clear, yes with a chance of 4 x LUCK in 100
// (then LuckSaveUsed is set and saved).
bool TryLuckSave(TSession& s);

}  // namespace backlot
