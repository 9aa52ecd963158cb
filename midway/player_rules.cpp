/*
 * Holds the rules for daily tickets and the totals derived from a player's counters. RollDay
 * clears the day's spending, TicketsLeft works out what remains, and SpendTickets checks that
 * figure before it charges and saves.
 */
#include "midway/player_rules.h"

#include <algorithm>

#include "common/counters.h"
#include "midway/player_file.h"

namespace midway {

using common::Clamp32;

// Compares for inequality only, so a stored date later than today also starts a new day. The
// player is changed in memory; saving is left to the caller.
bool RollDay(TMidwayPlayer& player, int32_t today) {
  if (player.LastDay == today) return false;
  player.LastDay = today;
  player.TicketsUsed = 0;
  return true;
}

int32_t TicketsLeft(const TConfig& config, const TMidwayPlayer& player) {
  // 64-bit so a damaged TicketsUsed cannot overflow the subtraction.
  const int64_t left = int64_t{config.TicketsPerDay} - player.TicketsUsed;
  // With 8 tickets a day and 10 used, 8 - 10 = -2 becomes 0.
  return Clamp32(std::max<int64_t>(left, 0));
}

int32_t TicketsLeft(const TSession& session) { return TicketsLeft(session.config, session.player); }

bool SpendTickets(TSession& session, int32_t n) {
  // A negative n would hand tickets back, so it is refused. With 8 a day and 6 used, n = 3 fails
  // and n = 2 brings TicketsUsed to 8; n = 0 succeeds and still saves.
  if (n < 0 || TicketsLeft(session) < n) return false;
  session.player.TicketsUsed += n;
  SavePlayer(session);
  return true;
}

int32_t CareerWins(const TMidwayPlayer& player) {
  int64_t sum = 0;
  for (int32_t wins : player.Wins) sum += wins;
  return Clamp32(sum);
}

int EggCount(const TMidwayPlayer& player) {
  return static_cast<int>(std::count_if(player.EggFound.begin(), player.EggFound.end(),
                                        [](uint8_t b) { return b != 0; }));
}

}  // namespace midway
