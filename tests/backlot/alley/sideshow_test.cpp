// Sideshow Alley: the scenes by visit, one a night, their effects and conditions, the story's
// end and the free readings after it, played with scripted keys in virtual time.
#include "backlot/alley/sideshow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backlot/lot/menu.h"
#include "common/date_stamp.h"
#include "doorkit/session_end.h"
#include "tests/backlot/backlot_fixture.h"
#include "tests/backlot/screen_checks.h"

namespace backlot {
namespace {

constexpr int64_t kDaySeconds = 24LL * 60 * 60;

// Adds the alley's needs to the base fixture, whose constructor has already put Pat on file and
// loaded him. A test sets fields straight in session.player, plays a visit, then checks two
// things: the screen at a given key and the record read back from disk. A field set in memory
// reaches the file only when something saves it.
class Sideshow : public BacklotTest {
 protected:
  Sideshow() {
    session.player.BoothOpen.fill(1);
    // The open booths must be on file as well as in memory, because NextNight loads the record
    // again.
    SaveBacklotPlayer(session);
  }
  // One visit from the menu's [6], with the keys the scene will read.
  void Visit(const std::string& keys = "k") {
    // Keys are queued before the scene starts, since PlaySideshow runs to its end in one call. The
    // default single key answers the scene's closing prompt; Otto's visit needs a choice first,
    // and a visit that gives a log page needs one key more.
    Press(keys);
    PlaySideshow(session);
  }
  // The caller comes back the next night (the date moves on; no idle time passes).
  void NextNight() {
    // The clock moves by exactly 86,400 seconds, so the hour stays and the date stamp changes. The
    // order matters: the record is loaded under the new date. A test that wants a field changed
    // for the coming night sets it after this call.
    clock.SetLocalNow(
        testsupport::SecondsToLocal(testsupport::LocalToSeconds(clock.LocalNow()) + kDaySeconds));
    LoadBacklotPlayer(session, "Pat");
  }
  // Read from the virtual clock on each call, so it follows NextNight. Compare it with a stored
  // date before the clock moves on.
  int32_t Today() { return common::TodayStamp(clock); }
  // The scene's frame: the title, the visit, the speaker's heading, the rule.
  void ExpectFrame(const VirtualScreen& s, int visit, const std::string& heading, int colour) {
    EXPECT_TRUE(Centered(s, 1, 15, TitledText("SIDESHOW ALLEY")));
    EXPECT_TRUE(Centered(s, 2, 8, "wagons after hours - visit " + std::to_string(visit)));
    EXPECT_TRUE(Centered(s, 4, colour, heading));
    // Character 196 is the code page's horizontal line. Its two ends and the blank at column 78
    // place the rule on columns 4 to 77, which is 74 cells; its colour is sampled once, in the
    // middle.
    EXPECT_EQ(s.Cp437At(4, 5), 196);
    EXPECT_EQ(s.Cp437At(77, 5), 196);
    EXPECT_EQ(s.Text(78, 5, 1), " ");
    EXPECT_EQ(s.Fg(40, 5), 8);
  }
  // Scene lines at column 4 in their colours; every other row from 6 to 22 is blank, and
  // nothing runs past the right edge onto the next row's first column.
  void ExpectLines(const VirtualScreen& s, const std::vector<std::pair<int, int>>& rowColours) {
    // Only the rows passed in are checked, for their first column and that cell's colour. A test
    // that needs a row to be empty must say so itself, as the first visit does for row 16.
    for (const auto& [row, colour] : rowColours) {
      EXPECT_EQ(FirstColumn(s, row), 4) << "row " << row << ": " << s.Row(row);
      EXPECT_EQ(s.Fg(4, row), colour) << "row " << row;
    }
    // A line from column 4 has 77 cells up to column 80, so its 78th character would land in
    // column 1 of the next row. Scanning column 1 catches that for lines of any colour, listed or
    // not.
    for (int row = 1; row <= 24; ++row) EXPECT_EQ(s.Text(1, row, 1), " ") << "row " << row;
  }
};

TEST_F(Sideshow, TheFirstVisitIsMarguerites) {
  Visit();
  const VirtualScreen s = ScreenAtKey(0);
  ExpectFrame(s, 1, "MARGUERITE  -  the card table", 13);
  ExpectLines(s, {{7, 7}, {8, 7}, {10, 3}, {11, 3}, {13, 7}, {14, 3}});
  EXPECT_EQ(s.Row(16), std::string(80, ' ')) << "no coin, no line";
  EXPECT_TRUE(PromptsOn(s, 20));
  // Booth 6 is index 5 in the per-booth arrays. The visit moves the story from 1 to 2, stamps the
  // night, takes three tickets and counts a play, but no win: the story pays its single win at its
  // end.
  const TBacklotPlayer p = StoredPlayer();
  EXPECT_EQ(p.StoryVisit, 2);
  EXPECT_EQ(p.LastStoryDate, Today());
  EXPECT_EQ(p.TicketsUsed, 3);
  EXPECT_EQ(p.Plays[5], 1);
  EXPECT_EQ(p.Wins[5], 0);
}

TEST_F(Sideshow, ASecondVisitTheSameNightFindsTheWagonsDarkAndTakesNothing) {
  Visit();
  session.player.Charm = 10;  // a free ride would be likely: none is rolled
  Visit();
  // Key indexes run on through the whole test and do not restart with a visit. The first visit
  // read key 0, so the dark wagons are on screen at key 1.
  const VirtualScreen s = ScreenAtKey(1);
  EXPECT_TRUE(Centered(s, 2, 15, TitledText("SIDESHOW ALLEY")));
  EXPECT_TRUE(Centered(s, 5, 8, "The wagons are dark tonight.  Lanterns out, curtains drawn."));
  EXPECT_EQ(s.Fg(FirstColumn(s, 7), 7), 3);
  EXPECT_EQ(s.Fg(FirstColumn(s, 9), 9), 12);
  EXPECT_EQ(s.Fg(FirstColumn(s, 10), 10), 12);
  EXPECT_TRUE(Centered(s, 12, 8, "(no ticket taken.  the rest of the midway is wide awake.)"));
  EXPECT_EQ(s.Text(64, 23, 4), "eggs");
  EXPECT_TRUE(PromptsOn(s, 15));
  const TBacklotPlayer p = StoredPlayer();
  // These are the figures the first visit left. A dark night must not advance the story, count a
  // play or use up the free ride.
  EXPECT_EQ(p.StoryVisit, 2);
  EXPECT_EQ(p.Plays[5], 1);
  EXPECT_EQ(p.TicketsUsed, 3);
  EXPECT_FALSE(p.Has(kFreeRideUsed));

  NextNight();
  session.player.Charm = 0;
  // Story visit 2 is Otto's, so the keys are an answer and then the key that leaves. Nothing but
  // the new date has changed, and that is enough to take the story from 2 to 3.
  Visit("1k");
  EXPECT_EQ(StoredPlayer().StoryVisit, 3);
}

TEST_F(Sideshow, TheBarkersCoinCatchesHerEyeOnce) {
  session.player.Give(kBarkersCoin);
  Visit();
  const VirtualScreen s = ScreenAtKey(0);
  EXPECT_EQ(FirstColumn(s, 16), 4);
  EXPECT_EQ(s.Fg(4, 16), 13);
  // The flag is stored along with the visit that showed the line on row 16. The first-visit test
  // is the counterpart: without the coin the same row stays blank.
  EXPECT_TRUE(StoredPlayer().Has(kCoinNoticed));
}

// Charm is the stored value expected after the visit. The test starts at 4, so answer 1 leaves 4
// and answer 2 gives 5.
struct BenchCase {
  char Key;
  int Charm;
};
class OttosBench : public Sideshow, public ::testing::WithParamInterface<BenchCase> {};

TEST_P(OttosBench, AskingAboutHimGivesCharmAndAskingAboutTheBarkerNothing) {
  session.player.StoryVisit = 2;
  session.player.Charm = 4;
  // The x is no valid answer: it is read as key 0 and the bench goes on waiting. The real answer
  // is key 1 and the closing key is key 2, which is why the choice is checked at key 0 and the
  // answer at key 2.
  Visit(std::string("x") + GetParam().Key + "k");
  const VirtualScreen choice = ScreenAtKey(0);
  ExpectFrame(choice, 2, "OTTO  -  the strongman's bench", 12);
  ExpectLines(choice, {{7, 7}, {8, 7}, {10, 3}, {11, 3}});
  EXPECT_TRUE(ShowsAt(choice, 6, 17, 11, "[1] Ask where the Barker went."));
  EXPECT_TRUE(ShowsAt(choice, 6, 18, 11, "[2] Ask about HIM instead."));
  const VirtualScreen answer = ScreenAtKey(2);
  EXPECT_EQ(FirstColumn(answer, 20), 4);
  EXPECT_EQ(answer.Fg(4, 20), 7);
  EXPECT_TRUE(PromptsOn(answer, 22));
  EXPECT_EQ(StoredPlayer().Charm, GetParam().Charm);
  EXPECT_EQ(StoredPlayer().StoryVisit, 3);
}

INSTANTIATE_TEST_SUITE_P(Answers, OttosBench,
                         ::testing::Values(BenchCase{'1', 4}, BenchCase{'2', 5}));

// The whole story, one visit a night; the goldfish freed before or after visit 5.
class WholeStory : public Sideshow, public ::testing::WithParamInterface<bool> {};

TEST_P(WholeStory, TenNightsTellItAndTheParcelComesOnlyToAFishFreedBeforeVisitFive) {
  const bool freedEarly = GetParam();
  // CHARM 5 is the least that opens the trust scene on visit 7. One point less and page 1 would be
  // missing from the totals below.
  session.player.Charm = 5;
  if (freedEarly) session.player.Set(kFishFreed);
  struct Scene {
    const char* Heading;
    int Colour;
    std::vector<std::pair<int, int>> Lines;
    int PromptRow;
  };
  // Entry n - 1 belongs to visit n. Visit 5 has no lines here because its text depends on when the
  // fish was freed; the loop checks it separately. Otto's first entry includes row 20, the answer,
  // since its screen is taken after the choice.
  const std::vector<Scene> scenes = {
      {"MARGUERITE  -  the card table",
       13,
       {{7, 7}, {8, 7}, {10, 3}, {11, 3}, {13, 7}, {14, 3}},
       20},
      {"OTTO  -  the strongman's bench", 12, {{7, 7}, {8, 7}, {10, 3}, {11, 3}, {20, 7}}, 22},
      {"CALLIE  -  the calliope wagon", 14, {{7, 7}, {8, 7}, {10, 3}, {11, 3}, {13, 8}}, 18},
      {"MARGUERITE  -  a reading, for real this time",
       13,
       {{7, 7}, {9, 3}, {10, 3}, {11, 3}, {13, 7}, {14, 3}, {15, 3}},
       19},
      {"OTTO  -  homesick", 12, {}, 17},
      {"CALLIE  -  the song, refused",
       14,
       {{7, 7}, {8, 7}, {10, 3}, {11, 3}, {12, 3}, {14, 7}},
       18},
      {"MARGUERITE  -  the trust", 13, {{7, 7}, {9, 3}, {10, 3}}, 14},
      {"OTTO  -  the parcel's secret", 12, {{7, 7}, {8, 7}, {10, 3}}, 13},
      {"THE ALLEY  -  all three wagons, lit",
       15,
       {{7, 7}, {9, 13}, {10, 12}, {11, 14}, {13, 7}, {14, 3}, {15, 3}, {16, 3}},
       19},
      {"THE ALLEY  -  family", 15, {{7, 7}, {8, 7}, {9, 7}, {11, 13}, {12, 13}}, 17},
  };
  for (int visit = 1; visit <= 10; ++visit) {
    SCOPED_TRACE("visit " + std::to_string(visit));
    // Set after NextNight has loaded the record, so the flag is in memory when visit 6 plays.
    // Visit 5 has passed by then, and the parcel must still be missing at the end.
    if (visit == 6 && !freedEarly) session.player.Set(kFishFreed);  // too late for Otto
    // Visits read one or two keys, so the index of a visit's first key cannot be worked out from
    // its number alone. Taking the count beforehand gives the base for the screen lookups.
    const size_t keysBefore = KeysRead();
    terminal.Mark();
    // Otto's bench reads a choice; the trust and the parcel add a page's screen.
    const bool page = visit == 7 || (visit == 8 && freedEarly);
    Visit(visit == 2 ? "1k" : page ? "kk" : "k");
    const Scene& scene = scenes[static_cast<size_t>(visit - 1)];
    // On visit 2 the scene is complete only at its second key, after the answer has been printed.
    // On the other visits the first key already sees the whole scene, and a page's own screen
    // follows at the next one.
    const VirtualScreen s = ScreenAtKey(keysBefore + (visit == 2 ? 1 : 0));
    ExpectFrame(s, visit, scene.Heading, scene.Colour);
    ExpectLines(s, scene.Lines);
    EXPECT_TRUE(PromptsOn(s, scene.PromptRow));
    if (visit == 5) {
      if (freedEarly) {
        ExpectLines(s, {{7, 7}, {9, 3}, {10, 3}, {11, 3}, {12, 3}});
        EXPECT_EQ(s.Cp437At(4, 14), 254);
        EXPECT_TRUE(ShowsAt(s, 5, 14, 11, " OTTO'S PARCEL - it crinkles like old paper."));
      } else {
        ExpectLines(s, {{7, 7}, {9, 3}, {10, 3}});
        EXPECT_TRUE(ShowsAt(s, 4, 11, 8,
                            "(if a small kindness ever comes your way at the goldfish booth..."));
        EXPECT_TRUE(ShowsAt(s, 4, 12, 8, " he notices things like that.)"));
      }
    }
    if (visit == 8 && freedEarly) {
      // The number counts pages held and is not the page's own number. The parcel gives page 4,
      // and with page 1 from visit 7 that makes two.
      EXPECT_TRUE(Centered(ScreenAtKey(keysBefore + 1), 8, 14,
                           "A PAGE OF THE RINGMASTER'S LOG   (2 of 5)"));
    }
    if (visit == 10) {
      EXPECT_EQ(s.Cp437At(4, 14), 254);
      EXPECT_TRUE(
          ShowsAt(s, 5, 14, 11, " The alley's story is complete.  (Closing Night gate: open)"));
    }
    NextNight();
  }
  const TBacklotPlayer p = StoredPlayer();
  // The counter starts at 1 and ten visits take it to 11. Ten plays but one win, one point and a
  // best of 1 show that only the last scene pays. CHARM is still 5 because visit 2 was answered
  // with 1, the choice that gives none.
  EXPECT_EQ(p.StoryVisit, 11);
  EXPECT_TRUE(p.Has(kAlleyComplete));
  EXPECT_TRUE(p.Has(kTrustEarned));
  EXPECT_EQ(p.Holds(kOttosParcel), freedEarly);
  EXPECT_EQ(p.Has(kParcelGiven), freedEarly);
  // Page n is bit n - 1 of LogPages, so page 4 is read with a shift of 3. The parcel and the point
  // of NERVE exclude each other: visit 8 gives one or the other.
  EXPECT_EQ((p.LogPages >> 3) & 1, freedEarly ? 1 : 0) << "page 4";
  EXPECT_EQ(p.LogPages & 1, 1) << "page 1";
  EXPECT_EQ(p.Nerve, freedEarly ? 0 : 1) << "the lane trued instead";
  EXPECT_EQ(p.Plays[5], 10);
  EXPECT_EQ(p.Wins[5], 1);
  EXPECT_EQ(p.Best[5], 1);
  EXPECT_EQ(p.BoothPoints[5], 1);
  EXPECT_EQ(p.Charm, 5);
}

INSTANTIATE_TEST_SUITE_P(FishFreedEarly, WholeStory, ::testing::Bool());

TEST_F(Sideshow, BelowCharmFiveTheTrustSceneGivesNoPageAndLaterNoFreeReading) {
  session.player.StoryVisit = 7;
  session.player.Charm = 4;
  Visit();
  const VirtualScreen s = ScreenAtKey(0);
  ExpectLines(s, {{7, 7}, {9, 3}, {10, 3}});
  EXPECT_TRUE(ShowsAt(s, 4, 12, 8, "(CHARM 5 opens this - the visit still counts.)"));
  EXPECT_TRUE(PromptsOn(s, 15));
  EXPECT_EQ(StoredPlayer().LogPages, 0);
  EXPECT_FALSE(StoredPlayer().Has(kTrustEarned));
  EXPECT_EQ(StoredPlayer().StoryVisit, 8);

  // Jumps past the story's end on the same night. The scene plays although a visit was already
  // made today, because the one-a-night rule holds only while the story runs. The trust flag was
  // never earned, so Marguerite gives her lazy line and no reading.
  session.player.StoryVisit = 11;
  session.player.Set(kAlleyComplete);
  Visit();
  const VirtualScreen home = ScreenAtKey(1);
  EXPECT_TRUE(ShowsAt(home, 4, 9, 13, "Marguerite: \"The cards are lazy tonight.  So am I.\""));
}

TEST_F(Sideshow, TheTenthVisitCompletesTheStoryAndTheNextThatNightIsAtHome) {
  // Three visits at three tickets each need nine, so twelve leaves enough for all of them in one
  // night.
  session.config.Tickets = 12;
  session.player.StoryVisit = 10;
  session.player.Set(kTrustEarned);
  Visit();
  TBacklotPlayer p = StoredPlayer();
  EXPECT_TRUE(p.Has(kAlleyComplete));
  // With no date stored, the next visit is not turned away as a second one that night.
  EXPECT_EQ(p.LastStoryDate, 0) << "the story's end sets no night";
  EXPECT_EQ(p.Wins[5], 1);
  Visit();
  Visit();
  // Key 1 belongs to the first of the two visits at home, so the frame says visit 11. By the end
  // the counter has gone from 10 to 13 and CHARM from 0 to 2, while the win and its point stay at
  // one.
  const VirtualScreen home = ScreenAtKey(1);
  ExpectFrame(home, 11, "THE ALLEY  -  after hours, at home", 15);
  ExpectLines(home, {{7, 7}, {9, 13}, {10, 13}});
  EXPECT_TRUE(ShowsAt(home, 4, 12, 8, "(+1 CHARM.  some booths just pay in different coin.)"));
  EXPECT_TRUE(PromptsOn(home, 15));
  p = StoredPlayer();
  EXPECT_EQ(p.Charm, 2) << "a point of CHARM every visit, no nightly limit";
  EXPECT_EQ(p.StoryVisit, 13);
  EXPECT_EQ(p.TicketsUsed, 9);
  EXPECT_EQ(p.Plays[5], 3);
  EXPECT_EQ(p.Wins[5], 1);
  EXPECT_EQ(p.BoothPoints[5], 1);
}

TEST_F(Sideshow, WithEveryEggAndPagesTwoAndThreeTheReadingSaysTheIslandIsClose) {
  session.player.StoryVisit = 40;
  session.player.Set(kAlleyComplete);
  // The reading depends on this flag and not on the present CHARM, which is left at its starting
  // value here.
  session.player.Set(kTrustEarned);
  session.player.EggFound.fill(1);
  session.player.LogPages = 0b00110;
  Visit();
  const VirtualScreen s = ScreenAtKey(0);
  // Too long for one row from column 4: the reading goes on on row 10.
  EXPECT_TRUE(ShowsAt(s, 4, 9, 13,
                      "MARGUERITE (reading you, free): \"The island is closer than the horizon"));
  EXPECT_TRUE(ShowsAt(s, 4, 10, 13, "thinks.\""));
}

TEST(FreeReading, TheFirstSecretStillMissing) {
  TBacklotPlayer p;
  // The lambda holds the player by reference, so each call sees the fields as they are at that
  // moment. Each step below fills the gap just named and expects the next one: eggs 3 to 6 first,
  // then page 3, then page 2.
  const auto hint = [&p] { return FreeReadingHint(p); };
  EXPECT_EQ(hint(), "The corner cups are not impossible.  They are merely offended.");
  p.EggFound[2] = 1;
  EXPECT_EQ(hint(), "One chip in a thousand refuses to change its mind.  Watch for it.");
  p.EggFound[3] = 1;
  EXPECT_EQ(hint(), "A ball that visits three bowls tells a better story than one.");
  p.EggFound[4] = 1;
  EXPECT_EQ(hint(), "Stand before the wrong mirror and simply... wait.  It hates that.");
  p.EggFound[5] = 1;
  EXPECT_EQ(hint(), "The Plinko girl keeps count of golden stubs.  Three is her number.");
  // 0b00100 is page 3 alone, so the hint moves on to page 2. 0b00110 holds both, and nothing is
  // left to hint at.
  p.LogPages = 0b00100;
  EXPECT_EQ(hint(), "One page lies where your reflection cannot follow you.");
  p.LogPages = 0b00110;
  EXPECT_EQ(hint(), "The island is closer than the horizon thinks.");
  p.EggFound[0] = p.EggFound[1] = 0;  // eggs 1 and 2 are not the reading's business
  EXPECT_EQ(hint(), "The island is closer than the horizon thinks.");
}

// Both edges of the counter. A visit of 0 plays the same family scene as visit 10 and moves on to
// 1. At 250 the scene at home plays but the counter no longer rises.
TEST_F(Sideshow, AStoryVisitOfZeroIsTheStoryEndAndTwoHundredFiftyStays) {
  session.player.StoryVisit = 0;
  Visit();
  EXPECT_TRUE(ScreenAtKey(0).Contains("THE ALLEY  -  family"));
  EXPECT_EQ(StoredPlayer().StoryVisit, 1);
  session.player.StoryVisit = 250;
  Visit();
  EXPECT_TRUE(ScreenAtKey(1).Contains("THE ALLEY  -  after hours, at home"));
  EXPECT_EQ(StoredPlayer().StoryVisit, 250);
}

TEST_F(Sideshow, ACallerWhoDropsAtTheScenesKeyHasTheVisitCounted) {
  session.player.StoryVisit = 8;
  // Called directly because Visit would queue a key. With none to read, the wait at the end of the
  // scene throws SessionEnd. Tickets, date, counter and the point of NERVE are all on file by
  // then, so the scene must save before it waits.
  EXPECT_THROW(PlaySideshow(session), doorkit::SessionEnd);
  const TBacklotPlayer p = StoredPlayer();
  EXPECT_EQ(p.StoryVisit, 9);
  EXPECT_EQ(p.Nerve, 1);
  EXPECT_EQ(p.LastStoryDate, Today());
  EXPECT_EQ(p.TicketsUsed, 3);
}

TEST_F(Sideshow, OutOfTicketsTheTicketTakerSaysSoAndTheStoryWaits) {
  // Two tickets are left, one fewer than a visit costs. The refusal must come before the story
  // advances or the night is stamped.
  session.player.TicketsUsed = session.config.Tickets - 2;
  Visit();
  EXPECT_TRUE(ScreenAtKey(0).Contains("Out of tickets."));
  EXPECT_EQ(StoredPlayer().StoryVisit, 1);
  EXPECT_EQ(StoredPlayer().LastStoryDate, 0);
}

TEST_F(Sideshow, InTourModeEveryVisitIsAScene) {
  session.PlayerSlot = -1;
  session.TourMode = true;
  Visit();
  // This second visit on the same night reaches Otto for two reasons: the counter did move on in
  // memory, and no story date was set. The stored record still says visit 1.
  Visit("1k");
  EXPECT_TRUE(ScreenAtKey(1).Contains("OTTO  -  the strongman's bench"));
  EXPECT_EQ(session.player.LastStoryDate, 0);
  EXPECT_EQ(StoredPlayer().StoryVisit, 1) << "nothing stored";
}

TEST_F(Sideshow, TheMenusSixIsTheAlleyOnlyWhenItIsOpen) {
  session.player.BoothOpen[5] = 0;
  // With the booth shut, 6 opens nothing and q leaves the menu. Once it is open, the k in between
  // is needed to close the scene.
  Press("6q");
  MenuLoop(session);
  EXPECT_EQ(StoredPlayer().StoryVisit, 1);
  session.player.BoothOpen[5] = 1;
  Press("6kq");
  MenuLoop(session);
  EXPECT_EQ(StoredPlayer().StoryVisit, 2);
}

}  // namespace
}  // namespace backlot
