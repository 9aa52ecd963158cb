/*
 * Applies the shared day, ticket and sum rules to a Season One player. The functions pass on the
 * matching record fields and keep no state of their own; only SpendTickets saves the player.
 */
#include "midway/lot/player_rules.h"

#include "common/player_rules.h"
#include "midway/files/player_file.h"

namespace midway {

bool RollDay(TMidwayPlayer& player, int32_t today) {
  return common::RollDay(player.LastDay, player.TicketsUsed, today);
}

int32_t TicketsLeft(const TConfig& config, const TMidwayPlayer& player) {
  return common::TicketsLeft(config.TicketsPerDay, player.TicketsUsed);
}

int32_t TicketsLeft(const TSession& session) { return TicketsLeft(session.config, session.player); }

bool SpendTickets(TSession& session, int32_t n) {
  // TakeTickets works on TicketsUsed itself, so only the save is left to do here.
  if (!common::TakeTickets(session.config.TicketsPerDay, session.player.TicketsUsed, n)) {
    return false;
  }
  SavePlayer(session);
  return true;
}

int32_t CareerWins(const TMidwayPlayer& player) { return common::SumClamped(player.Wins); }

int EggCount(const TMidwayPlayer& player) { return common::CountTrue(player.EggFound); }

}  // namespace midway
