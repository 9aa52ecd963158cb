/*
 * Checks the two rankings behind the boards: the best three players of one booth, and the players
 * who found eggs. The booth tests build players in memory, pass them to GatherTopThree with a
 * booth number and compare the names that come back in order. Best score decides first, then the
 * average, then the position in the input, and a player with a best of 0 is left out.
 * RankEggHunters is checked the same way, with the number of eggs found as its key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "midway/boards/boards.h"
#include "midway/boards/high_scores.h"

namespace midway {
namespace {

struct Entry {
  const char* name;
  int32_t best;
  int32_t average;  // plays fixed at 2, so BoothPoints = 2 * average
};

// Turns a short table into player records that differ at one booth only. Booths count from 1 while
// the arrays count from 0, so booth 3 fills index 2; booth must be at least 1, or the cast yields
// a huge index.
std::vector<TMidwayPlayer> PlayersAtBooth(int booth, std::initializer_list<Entry> entries) {
  std::vector<TMidwayPlayer> players;
  for (const Entry& e : entries) {
    TMidwayPlayer p;
    p.Name = e.name;
    const size_t b = static_cast<size_t>(booth - 1);
    p.Best[b] = e.best;
    p.Plays[b] = 2;
    p.BoothPoints[b] = 2 * e.average;
    players.push_back(p);
  }
  return players;
}

std::vector<std::string> Names(const std::vector<TScoreRow>& rows) {
  std::vector<std::string> names;
  for (const TScoreRow& r : rows) names.push_back(r.Name);
  return names;
}

struct TopThreeCase {
  const char* what;
  std::vector<TMidwayPlayer> players;
  std::vector<std::string> expected;
};

class GatherTopThreeTest : public ::testing::TestWithParam<TopThreeCase> {};

// The booth is fixed at 3 here, so a case's players must be built for booth 3 as well or they
// would count as not having scored.
TEST_P(GatherTopThreeTest, OrdersByBestThenAverageThenFileOrder) {
  EXPECT_EQ(Names(GatherTopThree(GetParam().players, 3)), GetParam().expected) << GetParam().what;
}

// The cases with four players put the deciding one last, after the three places are already
// filled. Cy with 120 and average 50 stands third: Dee with 120 and 49 or 50 stays out, while 51
// (102 points in 2 plays) takes the place. Equal values favour the earlier player, so a later one
// needs a strictly better score.
INSTANTIATE_TEST_SUITE_P(
    Ties, GatherTopThreeTest,
    ::testing::Values(
        TopThreeCase{"higher average wins a tie on best",
                     PlayersAtBooth(3, {{"Ann", 120, 40}, {"Bob", 120, 55}}),
                     {"Bob", "Ann"}},
        TopThreeCase{"a full tie keeps file order",
                     PlayersAtBooth(3, {{"Ann", 120, 40}, {"Bob", 120, 40}}),
                     {"Ann", "Bob"}},
        TopThreeCase{
            "a fourth tied on best with a lower average stays out",
            PlayersAtBooth(3,
                           {{"Ann", 200, 9}, {"Bob", 150, 9}, {"Cy", 120, 50}, {"Dee", 120, 49}}),
            {"Ann", "Bob", "Cy"}},
        TopThreeCase{
            "a fourth tied on best with a higher average pushes the third out",
            PlayersAtBooth(3,
                           {{"Ann", 200, 9}, {"Bob", 150, 9}, {"Cy", 120, 50}, {"Dee", 120, 51}}),
            {"Ann", "Bob", "Dee"}},
        TopThreeCase{
            "a fourth with equal best and average stays out",
            PlayersAtBooth(3,
                           {{"Ann", 200, 9}, {"Bob", 150, 9}, {"Cy", 120, 50}, {"Dee", 120, 50}}),
            {"Ann", "Bob", "Cy"}},
        TopThreeCase{
            "a late high score goes to the top",
            PlayersAtBooth(3, {{"Ann", 10, 9}, {"Bob", 20, 9}, {"Cy", 30, 9}, {"Dee", 40, 1}}),
            {"Dee", "Cy", "Bob"}},
        TopThreeCase{
            "best 0 is never listed", PlayersAtBooth(3, {{"Ann", 0, 0}, {"Bob", 5, 5}}), {"Bob"}},
        TopThreeCase{"nobody scored", PlayersAtBooth(3, {{"Ann", 0, 0}}), {}}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST(GatherTopThreeRowTest, NameIsTrimmedAndAverageIsPointsDivPlays) {
  TMidwayPlayer p;
  p.Name = "  Pat  ";
  p.Best[0] = 90;
  p.Plays[0] = 3;
  p.BoothPoints[0] = 200;  // 66.67 -> 66
  TMidwayPlayer never;     // a best without plays (damaged record): average 0, no division
  never.Name = "Q";
  never.Best[0] = 5;
  const std::vector<TMidwayPlayer> players{p, never};
  const std::vector<TScoreRow> rows = GatherTopThree(players, 1);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Name, "Pat");
  EXPECT_EQ(rows[0].Best, 90);
  EXPECT_EQ(rows[0].Average, 66);
  // The second row is listed because its best is above 0, although it has no plays to divide by.
  EXPECT_EQ(rows[1].Average, 0);
  // Neither player has a score at booth 2, which shows that scores from booth 1 don't leak into
  // another board.
  EXPECT_TRUE(GatherTopThree(players, 2).empty());
}

TEST(RankEggHuntersTest, MostEggsFirstFileOrderAmongEqualsNobodyWithoutEggs) {
  std::vector<TMidwayPlayer> players(5);
  const char* names[] = {"None", "OneA", "Three", "OneB", "Two"};
  const int eggs[] = {0, 1, 3, 1, 2};
  for (size_t i = 0; i < players.size(); ++i) {
    players[i].Name = names[i];
    // Fills eggs from index 5 downwards, so "Three" gets 5, 4 and 3. With six slots per player, a
    // count above 6 would run out of range.
    for (int e = 0; e < eggs[i]; ++e) players[i].EggFound[static_cast<size_t>(5 - e)] = 1;
  }
  std::vector<std::string> order;
  for (const TMidwayPlayer* p : RankEggHunters(players)) order.push_back(p->Name);
  // OneA and OneB both have one egg and keep their input order, index 1 before index 3; "None" is
  // dropped.
  EXPECT_EQ(order, (std::vector<std::string>{"Three", "Two", "OneA", "OneB"}));
}

}  // namespace
}  // namespace midway
