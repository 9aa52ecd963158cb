// jamb2.cfg: Season Two's keys, defaults and clamps, and the house total's range.
#include "backlot/shell/config.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "common/config_reader.h"
#include "tests/common/file_test_support.h"
#include "tests/common/sample_settings.h"

namespace backlot {
namespace {

// Takes the same two steps as a settings file, parsing and then conversion, with the text given
// directly.
TConfig FromText(const std::string& text) {
  return ConfigFromSettings(common::ParseConfigText(text));
}

// The directory is empty, so this also shows that a missing file gives the defaults and is not an
// error.
TEST(BacklotConfig, DefaultsWithoutAFile) {
  testfiles::TempDir dir;
  const TConfig c = LoadBacklotConfig(dir.path());
  EXPECT_EQ(c.BbsName, "the BBS");
  EXPECT_EQ(c.Tickets, 8);
  EXPECT_TRUE(c.MusicAllowed);
  EXPECT_EQ(c.G2Wins, 2);
  EXPECT_EQ(c.G3Points, 1500);
  EXPECT_EQ(c.G4Wins, 20);
  EXPECT_EQ(c.G5Points, 6000);
  EXPECT_EQ(c.G6Points, 12000);
  EXPECT_EQ(c.FinalWins, 40);
  EXPECT_EQ(c.HouseMin, 120);
  EXPECT_EQ(c.HouseMax, 180);
}

struct TicketCase {
  const char* text;
  int32_t tickets;
};
class BacklotTickets : public ::testing::TestWithParam<TicketCase> {};
TEST_P(BacklotTickets, AreClampedToThreeThroughThirty) {
  EXPECT_EQ(FromText(GetParam().text).Tickets, GetParam().tickets) << GetParam().text;
}
// A number outside 3 to 30 moves to the nearer limit, but text that isn't a 32-bit number is
// passed over and leaves the default. That is why 99 gives 30 while 99999999999 gives 8.
INSTANTIATE_TEST_SUITE_P(Cases, BacklotTickets,
                         ::testing::Values(TicketCase{"TICKETS=1", 3}, TicketCase{"TICKETS=99", 30},
                                           TicketCase{"tickets = 12", 12},
                                           TicketCase{"TICKETS=-5", 3},
                                           TicketCase{"TICKETS=abc", 8},
                                           TicketCase{"TICKETS=99999999999", 8}));

// The value is compared as text after its outer blanks are removed, so "0 " turns music off while
// "00", though equal to zero, leaves it on.
TEST(BacklotConfig, MusicIsOffOnlyForTheTextZero) {
  EXPECT_TRUE(FromText("MUSIC=no").MusicAllowed);
  EXPECT_TRUE(FromText("MUSIC=00").MusicAllowed);
  EXPECT_TRUE(FromText("MUSIC=off").MusicAllowed);
  EXPECT_FALSE(FromText("MUSIC=0").MusicAllowed);
  EXPECT_FALSE(FromText("music = 0 ").MusicAllowed);
}

TEST(BacklotConfig, TheHouseRangeIsNeverUpsideDownNorOverflows) {
  common::Random random(3);
  // With the limits crossed, the upper one is raised to the lower. The range is then the single
  // value 200, which every draw must return.
  const TConfig upside = FromText("HOUSEMIN=200\nHOUSEMAX=150");
  EXPECT_EQ(upside.HouseMax, 200);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(DrawHouseTotal(upside, random), 200);

  // This range holds 2^32 values, more than a 32-bit count can express, so the draw has to work
  // out the width in a larger type. Seeing both signs shows that it didn't collapse.
  const TConfig wide = FromText("HOUSEMIN=-2147483648\nHOUSEMAX=2147483647");
  bool negative = false, positive = false;
  for (int i = 0; i < 200; ++i) {
    const int32_t total = DrawHouseTotal(wide, random);
    negative |= total < 0;
    positive |= total > 0;
  }
  EXPECT_TRUE(negative && positive) << "the whole range is drawn from";

  const TConfig normal = FromText("");
  for (int i = 0; i < 200; ++i) {
    const int32_t total = DrawHouseTotal(normal, random);
    EXPECT_GE(total, 120);
    EXPECT_LE(total, 180);
  }
}

// Unlike TICKETS, these values have no limits: zero and negative thresholds stay as written.
TEST(BacklotConfig, ThresholdsAreReadAsGiven) {
  const TConfig c = FromText("G2WINS=0\nG3POINTS=-1\nFINALWINS=7\nBBSNAME=The |0AGreen Room");
  EXPECT_EQ(c.G2Wins, 0);
  EXPECT_EQ(c.G3Points, -1);
  EXPECT_EQ(c.FinalWins, 7);
  EXPECT_EQ(c.BbsName, "The |0AGreen Room");
}

// The sample settings file in the package lists every key with its default.
TEST(BacklotConfig, TheSampleListsEveryKeyWithItsDefault) {
  // Both checks are needed. A key left out of the sample would still give its default and pass the
  // comparison with TConfig{}, so the names are compared first; the second check then catches a
  // wrong value.
  const auto settings = testfiles::SampleSettings("jamb2.cfg.sample");
  EXPECT_EQ(testfiles::KeysOf(settings),
            (std::set<std::string>{"BBSNAME", "TICKETS", "MUSIC", "G2WINS", "G3POINTS", "G4WINS",
                                   "G5POINTS", "G6POINTS", "FINALWINS", "HOUSEMIN", "HOUSEMAX"}));
  EXPECT_EQ(ConfigFromSettings(settings), TConfig{});
}

}  // namespace
}  // namespace backlot
