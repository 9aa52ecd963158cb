/*
 * Checks the small rules that work on a player record: percentages, capped stats and money, bit
 * sets, days and tickets. Most need only a bare TIslandPlayer; the last two tests need a session,
 * for today's date and the day's ticket allowance. The common thread is that odd or damaged values
 * end at a limit or change nothing, and never wrap round.
 */
#include "island/files/player_rules.h"

#include <gtest/gtest.h>

#include "island/files/player_file.h"
#include "tests/island/island_bench.h"

namespace island {
namespace {

TEST(JournalPercent, CountsOf41) {
  TIslandPlayer p;
  EXPECT_EQ(JournalPercent(p), 0);
  p.Charted = 0x0FFF;
  // The 41 are 12 regions, 6 relit, 12 bottles, 3 visions, 6 eggs, the rockslide and the roost.
  // Twelve of them make 1200 / 41 = 29.27, rounded down.
  EXPECT_EQ(JournalPercent(p), 29);
  p.Charted = 0xFFFF;  // bits past the twelve regions count for nothing
  EXPECT_EQ(JournalPercent(p), 29);
  p.Relit.fill(1);
  p.Bottles = 0x0FFF;
  p.Visions = 0x07;
  p.Eggs.fill(1);
  p.RockslideShifted = 1;
  p.RoostFound = 1;
  EXPECT_EQ(JournalPercent(p), 100);
}

TEST(RecordHelpers, StatsAndPurseStopAtTheirCaps) {
  TIslandPlayer p;
  p.Luck = 9;
  RaiseStat(p.Luck, 3);
  EXPECT_EQ(p.Luck, 10);
  RaiseStat(p.Luck, 1);
  EXPECT_EQ(p.Luck, 10);
  p.Nerve = 4;
  RaiseStat(p.Nerve, 0);
  // Zero and negative raises do nothing, so a stat cannot be lowered this way.
  RaiseStat(p.Nerve, -2);
  EXPECT_EQ(p.Nerve, 4);
  RaiseStat(p.Nerve, 2147483647);
  EXPECT_EQ(p.Nerve, 10);
  p.Doubloons = 20;
  AddDoubloons(p, -50);
  EXPECT_EQ(p.Doubloons, 0);
  AddDoubloons(p, 12);
  EXPECT_EQ(p.Doubloons, 12);
  p.Doubloons = 2147483600;
  AddDoubloons(p, 1000);
  EXPECT_EQ(p.Doubloons, 2147483647);
}

TEST(RecordHelpers, SaltNoteUntilTen) {
  TIslandPlayer p;
  p.Salt = 9;
  EXPECT_EQ(SaltNote(p, "The fog parts."), "The fog parts.  +1 SALT.");
  EXPECT_EQ(p.Salt, 10);
  // At the cap the whole note is empty, not just its ending.
  EXPECT_EQ(SaltNote(p, "The fog parts."), "");
  EXPECT_EQ(p.Salt, 10);
}

TEST(RecordHelpers, BitSetsAndCounts) {
  TIslandPlayer p;
  AddPocket(p, kBarkersKeys);
  EXPECT_TRUE(HasPocket(p, kBarkersKeys));
  // Pockets has 32 bits, so number 40 is simply not held.
  EXPECT_FALSE(HasPocket(p, 40));
  SetStory(p, kJimMet);
  ClearStory(p, kJimMet);
  EXPECT_FALSE(HasStory(p, kJimMet));
  MarkToday(p, kWreckDived);
  EXPECT_TRUE(DoneToday(p, kWreckDived));
  AddBottle(p, 11);
  AddBottle(p, 12);  // no such bottle
  EXPECT_EQ(BottleCount(p), 1);
  AddVision(p, 2);
  // Visions are 0 to 2; 3 is ignored, as bottle 12 is.
  AddVision(p, 3);
  EXPECT_EQ(VisionCount(p), 1);
  p.Wins = {2147483647, 5, 0, 0, 0, 0};
  EXPECT_EQ(TotalWins(p), 2147483647);
  p.RegionX = 3;
  p.RegionY = 2;
  // Regions are numbered row by row, four to a row: 2 * 4 + 3 = 11.
  EXPECT_EQ(CurrentRegion(p), 11);
}

class RulesTest : public CallerTest {};

TEST_F(RulesTest, DaysAshoreFromArrival) {
  EXPECT_EQ(DaysAshore(session), 0);
  session.player.FirstDate = 20260828;
  // Real calendar days are counted, 3 to the end of August and 4 in September; subtracting the
  // date numbers would give 76.
  EXPECT_EQ(DaysAshore(session), 7);
  session.player.FirstDate = 20260910;  // a push since removed
  EXPECT_EQ(DaysAshore(session), 0);
  session.player.FirstDate = 20261399;
  EXPECT_EQ(DaysAshore(session), 0);
  session.player.FirstDate = 0;
  EXPECT_EQ(DaysAshore(session), 0);
}

TEST_F(RulesTest, SpendTicketsSavesOrRefusesWithoutChange) {
  session.config.Tickets = 8;
  EXPECT_TRUE(SpendTickets(session, 3));
  EXPECT_EQ(StoredPlayers()[0].TicketsUsed, 3);
  EXPECT_EQ(TicketsLeft(session), 5);
  EXPECT_FALSE(SpendTickets(session, 6));
  EXPECT_EQ(session.player.TicketsUsed, 3);
  EXPECT_FALSE(SpendTickets(session, -1));
  // 8 minus this passes the largest 32-bit number, so the result stops there.
  session.player.TicketsUsed = -2147483647;  // damaged
  EXPECT_EQ(TicketsLeft(session), 2147483647);
}

}  // namespace
}  // namespace island
