// Final Night as a whole: cost, attempts, the reckoning, win, loss, tour mode, hang-ups.
#include "midway/final/final_night.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "common/text.h"
#include "doorkit/session_end.h"
#include "midway/files/hero_file.h"
#include "midway/files/player_file.h"
#include "midway/final/endings.h"
#include "midway/lot/tunes.h"
#include "tests/midway/finale_fixture.h"

namespace midway {
namespace {

// Starts each test with a caller who may play at once: every booth open, the final unlocked, and
// LastDay equal to the clock's date. The tests set the Barker's range, queue all the keys, and
// only then run FinalNight, because the script works out its key times ahead from the clock at
// construction.
class FinalNightTest : public FinaleTest {
 protected:
  FinalNightTest() {
    session.player.BoothOpen.fill(1);
    session.player.FinalUnlocked = 1;
    session.player.LastDay = 20260806;
    session.MusicOn = true;
  }

  // Giving the same low and high makes the Barker's total certain, so a test can choose who wins.
  void Barker(int low, int high) {
    session.config.BarkerMin = low;
    session.config.BarkerMax = high;
  }

  // A night whose total is ring + 90 (three ducks) + the swing's power at swingFrame.
  void ScriptNight(int ringColumn, bool ducks, int swingFrame) {
    // Column 39 is the middle of the sights; 0 stands for a duck that is not shot at.
    const int duck = ducks ? 39 : 0;
    script.Rounds(ringColumn, duck, duck, duck, swingFrame);
  }

  FinalNightScript script{terminal, clock.NowMs()};
};

TEST_F(FinalNightTest, AWinCompletesTheSeasonAndWritesTheHero) {
  // The spaces around the name must not reach the hero list, where the row reads "Pat".
  session.player.Name = "  Pat  ";
  // The record has to be in the file before the night starts, since FinalNight saves to an
  // existing slot and a save to a missing file throws.
  SaveCallerToFile();
  Barker(0, 0);
  ScriptNight(38, true, 0);                                    // 50 + 90 + 0
  for (int screen = 0; screen < 4; ++screen) script.AnyKey();  // reckoning .. completion
  FinalNight(session);
  // Every scripted key was used, so the night asked for as many keys as expected and skipped none
  // of its screens.
  EXPECT_TRUE(terminal.ScriptDone());

  const TMidwayPlayer stored = StoredPlayer();
  EXPECT_EQ(stored.SeasonComplete, 1);
  // The test does not fix which ending comes up. It accepts 1 to 3, then holds the session, the
  // player file, the hero row and the last screen to the same one.
  EXPECT_GE(stored.Ending, 1);
  EXPECT_LE(stored.Ending, 3);
  EXPECT_EQ(stored.Ending, session.player.Ending);
  EXPECT_EQ(stored.CompletedOn, 20260806);
  EXPECT_EQ(stored.FinalAttempts, 1);
  EXPECT_EQ(stored.TicketsUsed, 3);
  const std::vector<TMidwayHero> heroes = StoredHeroes();
  ASSERT_EQ(heroes.size(), 1u);
  EXPECT_EQ(heroes[0].Name, "Pat");
  EXPECT_EQ(heroes[0].Ending, stored.Ending);
  EXPECT_EQ(heroes[0].CompletedOn, 20260806);

  const testsupport::VirtualScreen screen = Screen();
  EXPECT_EQ(screen.Find("Hero Pat completed the game with"),
            (testsupport::VirtualScreen::Position{25, 9}));
  EXPECT_EQ(screen.Fg(25, 9), 15);
  EXPECT_TRUE(screen.Row(11).find(EndingName(stored.Ending)) != std::string::npos);
  EXPECT_EQ(screen.Fg(40, 11), 13);
  EXPECT_TRUE(screen.Contains("Your name now shines on the JAMBOREE HEROES list forever."));
  EXPECT_EQ(screen.Music().back(), TuneEnding);
}

struct OutcomeCase {
  const char* what;
  int barkerMin, barkerMax;
  int ringColumn;  // 38: 50, 12: 10, 31: a miss
  bool ducks;      // all three hit (90) or none shot
  int swingAtLeast;
  bool wins;
};

class FinalNightOutcomeTest : public FinalNightTest,
                              public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(FinalNightOutcomeTest, TheCallerMustBeatTheBarkersTotal) {
  const OutcomeCase& c = GetParam();
  SaveCallerToFile();
  Barker(c.barkerMin, c.barkerMax);
  // The power at a frame depends on the generator's sequence, so the frame is looked up with the
  // generator from ReseededNow, not with the fixture's own random as in the tests of single
  // rounds.
  ScriptNight(c.ringColumn, c.ducks, SwingFrameAtLeast(ReseededNow(), c.swingAtLeast));
  // After the rounds a win has four screens that wait for a key and a loss has two. A wrong number
  // would leave keys over or end the session early.
  for (int screen = 0; screen < (c.wins ? 4 : 2); ++screen) script.AnyKey();
  FinalNight(session);
  EXPECT_TRUE(terminal.ScriptDone()) << c.what;

  const TMidwayPlayer stored = StoredPlayer();
  EXPECT_EQ(stored.SeasonComplete, c.wins ? 1 : 0) << c.what;
  EXPECT_EQ(stored.FinalAttempts, 1);
  EXPECT_EQ(stored.TicketsUsed, 3);
  EXPECT_EQ(StoredHeroes().size(), c.wins ? 1u : 0u) << c.what;
  if (!c.wins) {
    const testsupport::VirtualScreen screen = Screen();
    EXPECT_EQ(screen.Find("THE BARKER WINS... TONIGHT."),
              (testsupport::VirtualScreen::Position{27, 10}));
    EXPECT_TRUE(screen.Contains("\"Close one, hero! Rest up and try me again tomorrow.\""));
    EXPECT_EQ(screen.Cp437At(12, 8), 201);
    EXPECT_EQ(screen.Fg(12, 8), 8);
    EXPECT_EQ(screen.Music().back(), TuneLose);
    EXPECT_EQ(stored.Ending, 0);
    EXPECT_EQ(stored.CompletedOn, 0);
  }
}

// The totals are ring + ducks + swing. The first two cases score 50 + 0 + 0, which ties 50 and
// beats 49. The third scores 50 + 90 + 100 = 240 and still only ties. The ring at column 12 gives
// 10, enough against 0, while a miss at 31 leaves 0 against 0. A win needs strictly more than the
// Barker has.
INSTANTIATE_TEST_SUITE_P(
    Totals, FinalNightOutcomeTest,
    ::testing::Values(OutcomeCase{"a tie goes to the Barker", 50, 50, 38, false, 0, false},
                      OutcomeCase{"one point more wins", 49, 49, 38, false, 0, true},
                      OutcomeCase{"240 cannot beat 240", 240, 240, 38, true, 100, false},
                      OutcomeCase{"any score beats 0", 0, 0, 12, false, 0, true},
                      OutcomeCase{"no score ties 0", 0, 0, 31, false, 0, false}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST_F(FinalNightTest, TheWinIsOnFileWhenTheCallerDropsAtTheReckoning) {
  SaveCallerToFile();
  Barker(0, 0);
  ScriptNight(38, true, 0);
  // The line goes 1 ms after the last scripted key time, so the rounds are over but nobody has
  // answered the reckoning. The win can be on file only if it is written before that wait.
  DropLineAt(script.Now() + 1);  // while the totals are shown, before the key wait
  EXPECT_THROW(FinalNight(session), doorkit::SessionEnd);

  const testsupport::VirtualScreen screen = Screen();
  EXPECT_EQ(screen.Find("THE RECKONING"), (testsupport::VirtualScreen::Position{34, 9}));
  EXPECT_EQ(screen.Find("YOUR TOTAL ........ 140"), (testsupport::VirtualScreen::Position{29, 11}));
  // The Barker's line under the caller's: the dots end in one column, the totals stand in one.
  EXPECT_EQ(screen.Find("BARKER'S TOTAL ....... 0"),
            (testsupport::VirtualScreen::Position{26, 13}));
  EXPECT_EQ(screen.Fg(26, 13), 12);
  // Both rows of dots end at column 47 and both totals start at 49: 29 + 19 - 1 for the caller's
  // 19 characters before the number, and 26 + 22 - 1 for the Barker's 22.
  EXPECT_EQ(screen.Text(47, 11, 3), ". 1");
  EXPECT_EQ(screen.Text(47, 13, 3), ". 0");
  EXPECT_EQ(screen.Find("- press any key -"), (testsupport::VirtualScreen::Position{32, 18}));

  EXPECT_EQ(StoredPlayer().SeasonComplete, 1);
  EXPECT_EQ(StoredPlayer().CompletedOn, 20260806);
  ASSERT_EQ(StoredHeroes().size(), 1u);
  EXPECT_EQ(StoredHeroes()[0].Ending, StoredPlayer().Ending);
}

TEST_F(FinalNightTest, TheBestPossibleNightTotals240AndStillLosesTo240) {
  SaveCallerToFile();
  Barker(240, 240);
  ScriptNight(38, true, SwingFrameAtLeast(ReseededNow(), 100));
  // Dropping the line here leaves the reckoning as the last screen drawn, so both totals can still
  // be read from it.
  DropLineAt(script.Now() + 1);
  EXPECT_THROW(FinalNight(session), doorkit::SessionEnd);

  const testsupport::VirtualScreen screen = Screen();
  EXPECT_TRUE(screen.Contains("YOUR TOTAL ........ 240"));
  EXPECT_TRUE(screen.Contains("BARKER'S TOTAL ....... 240"));
  EXPECT_EQ(StoredPlayer().SeasonComplete, 0);
  EXPECT_FALSE(std::filesystem::exists(HeroFilePath(dir.path())));
}

TEST_F(FinalNightTest, TheTicketsAndTheAttemptAreSavedBeforeTheRounds) {
  SaveCallerToFile();
  // No key is queued, and the terminal hangs up once its script has run out, so the session ends
  // at the first key wait. The attempt and the 3 tickets below must therefore have been saved
  // before it, and a caller who drops the line does not get them back.
  EXPECT_THROW(FinalNight(session), doorkit::SessionEnd);  // gone at the intro

  const testsupport::VirtualScreen screen = Screen();
  EXPECT_EQ(screen.Find("F I N A L   N I G H T"), (testsupport::VirtualScreen::Position{30, 7}));
  EXPECT_EQ(screen.Cp437At(8, 5), 201);
  EXPECT_EQ(screen.Fg(8, 5), 12);
  EXPECT_EQ(screen.Fg(40, 12), 14);
  EXPECT_EQ(screen.Find("- press any key -"), (testsupport::VirtualScreen::Position{32, 19}));
  EXPECT_EQ(StoredPlayer().FinalAttempts, 1);
  EXPECT_EQ(StoredPlayer().TicketsUsed, 3);
  EXPECT_EQ(StoredPlayer().SeasonComplete, 0);
}

TEST_F(FinalNightTest, TheAttemptCountStopsAtItsLargestNumber) {
  // Adding one to the largest int32_t would overflow, which is undefined for signed numbers in
  // C++, so the count has to stay where it is.
  session.player.FinalAttempts = INT32_MAX;  // a damaged record
  SaveCallerToFile();
  EXPECT_THROW(FinalNight(session), doorkit::SessionEnd);
  EXPECT_EQ(session.player.FinalAttempts, INT32_MAX);
  EXPECT_EQ(StoredPlayer().FinalAttempts, INT32_MAX);
}

// The hero row cannot be written (here its file is a directory): the win is on file all the
// same, and the row follows on the caller's next visit.
TEST_F(FinalNightTest, AWinWhoseHeroRowFailedIsListedOnTheNextVisit) {
  SaveCallerToFile();
  // A directory at this path cannot be opened as a file for writing, which makes the hero row fail
  // while the player file still works.
  std::filesystem::create_directory(HeroFilePath(dir.path()));
  Barker(0, 0);
  ScriptNight(38, true, 0);
  // This is the file error, not the SessionEnd of a lost line. The player record is written before
  // the hero row, so the completed season survives the failure, and the lock is released even
  // though the write threw.
  EXPECT_THROW(FinalNight(session), std::runtime_error);
  EXPECT_EQ(StoredPlayer().SeasonComplete, 1);
  EXPECT_FALSE(std::filesystem::exists(LockPath(dir.path())));

  // The directory must go first, or the repair in LoadPlayer would fail in the same way. The row
  // then takes its ending and date from the player record.
  std::filesystem::remove(HeroFilePath(dir.path()));
  LoadPlayer(session, "Pat");
  const std::vector<TMidwayHero> heroes = StoredHeroes();
  ASSERT_EQ(heroes.size(), 1u);
  EXPECT_EQ(heroes[0].Name, "Pat");
  EXPECT_EQ(heroes[0].Ending, StoredPlayer().Ending);
  EXPECT_EQ(heroes[0].CompletedOn, 20260806);
}

// The same caller beating the Barker on two nodes at once is listed once.
TEST_F(FinalNightTest, AWinAlreadyListedAddsNoSecondRow) {
  SaveCallerToFile();
  // The listed name differs from the caller's in case only, and that counts as the same hero. The
  // older row stays as it was, so the name still reads "pat" after the win.
  WriteHeroes({TMidwayHero{"pat", 1, 20260805}});
  Barker(0, 0);
  ScriptNight(38, true, 0);
  for (int screen = 0; screen < 4; ++screen) script.AnyKey();
  FinalNight(session);
  EXPECT_EQ(StoredPlayer().SeasonComplete, 1);
  const std::vector<TMidwayHero> heroes = StoredHeroes();
  ASSERT_EQ(heroes.size(), 1u);
  EXPECT_EQ(heroes[0].Name, "pat");
}

TEST_F(FinalNightTest, ATourWinShowsEveryScreenButWritesNothing) {
  SaveCallerToFile();
  const std::string before = testfiles::ReadFile(PlayerFilePath(dir.path()));
  // Slot -1 is what keeps the record out of the file. The season is still completed in memory,
  // because the later screens are shown from session.player.
  session.PlayerSlot = -1;
  session.TourMode = true;
  session.player.Name = "TEST TOUR";
  Barker(0, 0);
  ScriptNight(38, true, 0);
  for (int screen = 0; screen < 4; ++screen) script.AnyKey();
  FinalNight(session);

  EXPECT_EQ(testfiles::ReadFile(PlayerFilePath(dir.path())), before);
  EXPECT_FALSE(std::filesystem::exists(HeroFilePath(dir.path())));
  EXPECT_EQ(session.player.SeasonComplete, 1);
  EXPECT_TRUE(Screen().Contains("Hero TEST TOUR completed the game with"));
}

TEST_F(FinalNightTest, ACompletedSeasonShowsItsEndingAndCostsNothing) {
  session.player.SeasonComplete = 1;
  session.player.Ending = 2;
  // With 1 of 8 used there are plenty of tickets left, so the unchanged count shows that nothing
  // was charged, not that the caller could not pay.
  session.player.TicketsUsed = 1;
  SaveCallerToFile();
  const std::string before = testfiles::ReadFile(PlayerFilePath(dir.path()));
  // One key is enough: the finished season leads straight to its own screen, without intro or
  // rounds.
  script.AnyKey();
  FinalNight(session);

  EXPECT_EQ(testfiles::ReadFile(PlayerFilePath(dir.path())), before);
  EXPECT_EQ(session.player.TicketsUsed, 1);
  const testsupport::VirtualScreen screen = Screen();
  EXPECT_EQ(screen.Find("SEASON ONE: COMPLETE"), (testsupport::VirtualScreen::Position{31, 10}));
  EXPECT_EQ(screen.Find("Your ending: THE CAROUSEL ENDING"),
            (testsupport::VirtualScreen::Position{25, 12}));
  EXPECT_EQ(screen.Fg(25, 12), 13);
  EXPECT_EQ(screen.Cp437At(14, 8), 201);
  EXPECT_EQ(screen.Fg(14, 8), 10);
  EXPECT_EQ(screen.Find("- press any key -"), (testsupport::VirtualScreen::Position{32, 16}));
}

TEST_F(FinalNightTest, WithoutThreeTicketsNothingIsSpent) {
  session.player.TicketsUsed = 6;  // 2 of 8 left
  SaveCallerToFile();
  // Comparing the whole file before and after catches a change to any field, not only to the
  // tickets and attempts.
  const std::string before = testfiles::ReadFile(PlayerFilePath(dir.path()));
  script.AnyKey();
  FinalNight(session);

  EXPECT_EQ(testfiles::ReadFile(PlayerFilePath(dir.path())), before);
  EXPECT_EQ(session.player.FinalAttempts, 0);
  const testsupport::VirtualScreen screen = Screen();
  EXPECT_TRUE(screen.Row(10).find("BARKER: \"Final Night costs 3 tickets, hero.\"") !=
              std::string::npos);
  EXPECT_EQ(screen.Fg(20, 10), 12);
  EXPECT_TRUE(screen.Contains("Come back tomorrow with a full pocket."));
  EXPECT_EQ(screen.Find("- press any key -"), (testsupport::VirtualScreen::Position{32, 14}));
}

TEST(BarkerTotalTest, CoversTheConfiguredRangeInclusive) {
  TConfig config;
  config.BarkerMin = 150;
  config.BarkerMax = 152;
  common::Random random(7);
  std::set<int> seen;
  // With three possible values, 200 draws are ample to meet each of them, and the fixed seed makes
  // every run draw the same numbers.
  for (int i = 0; i < 200; ++i) seen.insert(BarkerTotal(config, random));
  EXPECT_EQ(seen, (std::set<int>{150, 151, 152}));
  // A range of a single value must work too and give exactly that value.
  config.BarkerMin = config.BarkerMax = 240;
  EXPECT_EQ(BarkerTotal(config, random), 240);
}

// Ranges whose width does not fit 32 bits are drawn over all of it.
TEST(BarkerTotalTest, TheWidestRangesStayInsideTheirLimits) {
  // Counting both ends, 0 to INT32_MAX holds 2147483648 values, one more than an int32_t can hold,
  // and INT32_MIN to INT32_MAX holds 4294967296, one more than a uint32_t can.
  for (const int32_t low : {0, INT32_MIN}) {
    TConfig config;
    config.BarkerMin = low;
    config.BarkerMax = INT32_MAX;
    common::Random random(7);
    bool high = false, lowHalf = false;
    for (int i = 0; i < 200; ++i) {
      const int64_t total = BarkerTotal(config, random);
      EXPECT_GE(total, low);
      // Each limit is halved before adding, because INT32_MAX + low is not what is wanted and the
      // sum of halves stays in range. The middle is 1073741823 for low 0 and -1 for INT32_MIN.
      // Totals must fall on both sides of it, so a draw stuck in one half of the range fails.
      high |= total > INT32_MAX / 2 + low / 2;
      lowHalf |= total < INT32_MAX / 2 + low / 2;
    }
    EXPECT_TRUE(high && lowHalf) << low;
  }
}

}  // namespace
}  // namespace midway
