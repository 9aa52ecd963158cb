/*
 * Checks the arithmetic and the wording behind the Manor with plain values, without a session or a
 * screen. The tests build their own config or player and share no state, so they can run in any
 * order. They pin the edges where a result changes: the ends of the house's range, the tie, the
 * floors of the scores and the gates of the offers. The epilogue is tested in two steps, first the
 * text made from the pocket and the flag, then its wrapping into the rows from a given start down
 * to row 9.
 */
#include "island/manor/manor_rules.h"

#include <gtest/gtest.h>

#include <climits>

#include "island/files/player_rules.h"
#include "island/map/regions.h"

namespace island {
namespace {

TEST(HouseTotal, StaysInsideAnyRangeTheSettingsAccept) {
  struct Case {
    int32_t min, max;
    // A range given the wrong way round falls back to its minimum, so 200..150 yields 200 each
    // time. The rows with INT_MIN and INT_MAX cover spans that an int cannot count.
    int32_t lo, hi;  // what may come out
  };
  const Case cases[] = {
      {130, 190, 130, 190},
      {INT_MIN, INT_MAX, INT_MIN, INT_MAX},
      {-5, INT_MAX, -5, INT_MAX},
      {INT_MIN, 0, INT_MIN, 0},
      {200, 150, 200, 200},
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
      {INT_MAX, INT_MIN, INT_MAX, INT_MAX},
  };
  common::Random random(3);
  for (const Case& c : cases) {
    TConfig config;
    config.HouseMin = c.min;
    config.HouseMax = c.max;
    bool low = false, high = false;
    for (int i = 0; i < 2000; ++i) {
      const int32_t house = HouseTotal(config, random);
      ASSERT_GE(house, c.lo) << c.min << ".." << c.max;
      ASSERT_LE(house, c.hi) << c.min << ".." << c.max;
      // Halving before adding keeps the middle inside an int; INT_MAX + INT_MAX would overflow.
      // For 130..190 it is 65 + 95 = 160, and among 2000 draws some must fall on either side of
      // it.
      low |= house < c.lo / 2 + c.hi / 2;
      high |= house > c.lo / 2 + c.hi / 2;
    }
    if (c.lo != c.hi) {
      EXPECT_TRUE(low && high) << "both halves drawn for " << c.min << ".." << c.max;
    }
  }
}

TEST(HouseTotal, ATieGoesToTheHouse) {
  EXPECT_FALSE(BeatsTheHouse(150, 150));
  EXPECT_FALSE(BeatsTheHouse(149, 150));
  EXPECT_TRUE(BeatsTheHouse(151, 150));
  // The extremes call for a direct comparison: 45 minus INT_MIN would overflow.
  EXPECT_TRUE(BeatsTheHouse(45, INT_MIN));
  EXPECT_FALSE(BeatsTheHouse(300, INT_MAX));
}

TEST(GauntletScores, TheStrikeCountsAtLeastTenAndTheBellAHundred) {
  // Readings below 10 are lifted to 10, those from 10 to 97 count as they are, and 98 already
  // rings the bell for 100.
  EXPECT_EQ(GauntletStrikeScore(3), 10);
  EXPECT_EQ(GauntletStrikeScore(0), 10);
  EXPECT_EQ(GauntletStrikeScore(10), 10);
  EXPECT_EQ(GauntletStrikeScore(57), 57);
  EXPECT_EQ(GauntletStrikeScore(97), 97);
  EXPECT_EQ(GauntletStrikeScore(98), 100);
}

TEST(GauntletScores, TheRaceCountsTheCrabsBehindThePick) {
  // The arguments are the pick, the four positions and the winner, with crabs counted from 1 and 0
  // for no winner. A pick that wins scores 100; otherwise it is 10 plus 25 for each crab strictly
  // behind. In the last case the pick leads at 50 with three behind, 10 + 75 = 85, but without
  // reaching home it does not get the hundred.
  EXPECT_EQ(GauntletRaceScore(2, {10, 58, 20, 30}, 2), 100);
  EXPECT_EQ(GauntletRaceScore(1, {40, 58, 20, 30}, 2), 60);  // two behind
  EXPECT_EQ(GauntletRaceScore(3, {40, 58, 20, 30}, 2), 10);  // last
  EXPECT_EQ(GauntletRaceScore(4, {30, 58, 20, 30}, 2), 35);  // level is not behind
  EXPECT_EQ(GauntletRaceScore(1, {50, 40, 30, 20}, 0), 85);  // nobody home by the limit
}

TEST(Offers, EachOfferHasItsGate) {
  struct Case {
    int nerve, salt;
    bool two, three;
  };
  // The two gates are independent: NERVE 5 opens the second offer and SALT 6 the third, and the
  // first rows stand one below and exactly on them. The first offer needs neither, and a number
  // past the third is closed.
  const Case cases[] = {{4, 5, false, false},
                        {5, 5, true, false},
                        {4, 6, false, true},
                        {10, 10, true, true},
                        {0, 0, false, false}};
  for (const Case& c : cases) {
    TIslandPlayer p;
    p.Nerve = static_cast<uint8_t>(c.nerve);
    p.Salt = static_cast<uint8_t>(c.salt);
    EXPECT_TRUE(OfferOpen(p, 1));
    EXPECT_EQ(OfferOpen(p, 2), c.two) << "NERVE " << c.nerve;
    EXPECT_EQ(OfferOpen(p, 3), c.three) << "SALT " << c.salt;
    EXPECT_FALSE(OfferOpen(p, 4));
  }
}

TEST(Stories, EachIsToldInItsRegion) {
  EXPECT_EQ(StoryRegion(1), kWinterQuarters);
  EXPECT_EQ(StoryRegion(2), kGullRocks);
  EXPECT_EQ(StoryRegion(3), kSongHollow);
  EXPECT_EQ(StoryRegion(6), kGullRocks);
  EXPECT_EQ(StoryRegion(7), kSongHollow);
  EXPECT_EQ(StoryRegion(8), kWinterQuarters);
  // Stories count from 1 to 8, and a number outside that gives -1 rather than a region.
  EXPECT_EQ(StoryRegion(0), -1);
  EXPECT_EQ(StoryRegion(9), -1);
}

TEST(CampEpilogue, TheCampsThingsInOrderAndTheFlagLast) {
  TIslandPlayer p;
  EXPECT_EQ(CampEpilogueText(p),
            "the lean-to that became a place.  A driftwood mast, bare, saving a place for a flag.");
  // The organ goes into the pocket before the chair, yet the chair is named first: the order
  // belongs to the text, not to the pocket. The flag's sentence takes the place of the bare
  // mast's.
  AddPocket(p, kReedOrgan);
  AddPocket(p, kDriftwoodChair);
  p.CampFlag = 2;
  EXPECT_EQ(CampEpilogueText(p),
            "the lean-to that became a place.  The three-legged chair.  The reed organ.  "
            "a black pearl on a driftwood mast.");
}

TEST(CampEpilogue, EveryItemAndAFlagFitRowsSixToNine) {
  TIslandPlayer p;
  for (int item : {6, 9, 11, 16, 17, 18, 20}) AddPocket(p, item);
  p.CampFlag = 6;
  const std::string text = CampEpilogueText(p);
  const std::vector<std::string> lines = WrapLines(text, 6);
  // Rows 6 to 9 make four lines of up to 72 characters. The break swallows the spaces around it,
  // so the words are compared with the spaces taken out of both sides.
  ASSERT_EQ(lines.size(), 4u);
  std::string shown;
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), 72u);
    EXPECT_NE(line.front(), ' ');
    shown += line;
  }
  std::string words = text;
  std::erase(words, ' ');
  std::erase(shown, ' ');
  EXPECT_EQ(shown, words);
}

TEST(CampEpilogue, TextBeyondRowNineIsDropped) {
  std::string text;
  // The forty phrases with two spaces between them come to 348 characters, more than the 288 that
  // four full rows can hold, so the end has to be dropped.
  for (int i = 0; i < 40; ++i) AppendPhrase(text, "word" + std::to_string(i) + ".");
  const std::vector<std::string> lines = WrapLines(text, 6);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].substr(0, 14), "word0.  word1.");
  EXPECT_EQ(text.find(lines[3]) + lines[3].size() < text.size(), true);
  EXPECT_EQ(WrapLines(text, 8).size(), 2u);
}

TEST(CampEpilogue, WrapBreaksAtTheLastSpaceAndCutsUnbrokenText) {
  const std::string words = std::string(60, 'a') + " " + std::string(30, 'b');
  EXPECT_EQ(WrapLines(words, 6),
            (std::vector<std::string>{std::string(60, 'a'), std::string(30, 'b')}));
  // A space this far back is not used as a break, since it would leave the row short. The word is
  // cut instead, after 30 + 1 + 8 = 39 characters, and the other 52 go on the next row.
  const std::string early = std::string(30, 'a') + " " + std::string(60, 'b');  // space at 31
  EXPECT_EQ(WrapLines(early, 6),
            (std::vector<std::string>{std::string(30, 'a') + " " + std::string(8, 'b'),
                                      std::string(52, 'b')}));
  // A text of exactly 72 characters fills one row without a cut, even on row 9, the last. A start
  // below that leaves no rows at all.
  EXPECT_EQ(WrapLines(std::string(72, 'x'), 9), (std::vector<std::string>{std::string(72, 'x')}));
  EXPECT_TRUE(WrapLines("anything", 10).empty());
}

}  // namespace
}  // namespace island
