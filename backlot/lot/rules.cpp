/*
 * Keeps the small rules on the player record that the booths and screens share: totals, tickets,
 * stats and tallies. Sums hold at their limits instead of wrapping. SpendTickets and TryLuckSave
 * save the record before they answer true, so what was used up stays used.
 */
#include "backlot/lot/rules.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "backlot/files/player_file.h"
#include "common/player_rules.h"

namespace backlot {

int32_t AddHeld(int32_t total, int64_t n) {
  // The sum is made in 64 bits, so 2147483647 plus 1 stays at 2147483647 instead of overflowing.
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{total} + n,
                                                  std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

uint8_t CountUp(uint8_t counter) { return counter == 255 ? counter : counter + 1; }

int32_t TicketsLeft(const TConfig& config, const TBacklotPlayer& player) {
  return common::TicketsLeft(config.Tickets, player.TicketsUsed);
}

int32_t TicketsLeft(const TSession& s) { return TicketsLeft(s.config, s.player); }

bool SpendTickets(TSession& s, int32_t n) {
  if (!common::TakeTickets(s.config.Tickets, s.player.TicketsUsed, n)) return false;
  SaveBacklotPlayer(s);
  return true;
}

uint8_t StatOf(const TBacklotPlayer& player, Stat stat) {
  switch (stat) {
    case Stat::Charm:
      return player.Charm;
    case Stat::Nerve:
      return player.Nerve;
    case Stat::Luck:
      return player.Luck;
  }
  return 0;
}

void AddStat(TBacklotPlayer& player, Stat stat, int n) {
  uint8_t& value = stat == Stat::Charm   ? player.Charm
                   : stat == Stat::Nerve ? player.Nerve
                                         : player.Luck;
  // Worked out as int before narrowing, so taking 1 from a stat of 0 gives 0 and not 255.
  value = static_cast<uint8_t>(std::clamp(int{value} + n, 0, kMaxStat));
}

int32_t TotalWins(const TBacklotPlayer& player) { return common::SumClamped(player.Wins); }

int EggsFound(const TBacklotPlayer& player) { return common::CountTrue(player.EggFound); }

int PagesFound(const TBacklotPlayer& player) {
  // The mask keeps the five page bits, so stray higher bits cannot push the count past kLogPages.
  return std::popcount(static_cast<unsigned>(player.LogPages & ((1u << kLogPages) - 1)));
}

bool TryLuckSave(TSession& s) {
  if (s.player.Has(kLuckSaveUsed)) return false;
  // A LUCK of 5 saves on a roll under 20. A miss does not use up the night's rescue.
  if (s.random.Below(100) >= 4 * s.player.Luck) return false;
  s.player.Set(kLuckSaveUsed);
  SaveBacklotPlayer(s);  // a caller who drops now has still had tonight's rescue
  return true;
}

}  // namespace backlot
