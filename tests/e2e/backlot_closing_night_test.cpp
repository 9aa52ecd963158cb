// The end of Season Two over the socket: a caller whose record stands just before Closing
// Night hears the alley's last chapter, wins Closing Night and is listed as a hero, byte for
// byte; a caller who hangs up right after the win is listed all the same.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "backlot/files/hero_file.h"
#include "backlot/files/player_file.h"
#include "common/season_one_records.h"
#include "tests/common/file_test_support.h"
#include "tests/e2e/midway_door.h"

namespace e2e {
namespace {

// All six booths open, forty wins, Closing Night on the board, the story at its tenth visit.
backlot::TBacklotPlayer JustBeforeClosingNight() {
  backlot::TBacklotPlayer p = backlot::NewBacklotPlayer("Pat", Today());
  p.BoothOpen.fill(1);
  p.Wins = {20, 10, 5, 3, 2, 0};
  p.Plays = {30, 20, 10, 6, 4, 9};
  p.CareerPoints = 15000;
  p.Nerve = p.Luck = 4;  // CHARM 0: no free ride, so the tickets are known
  p.CoinFlips = 3;
  p.StoryVisit = 10;
  p.LastStoryDate = Today() - 1;
  p.ClosingOpen = 1;
  p.KeepsakesSeen = 1;
  return p;
}

class BacklotEnd : public ::testing::Test {
 protected:
  BacklotEnd() {
    testfiles::WriteFile(dir.path() / "jmb2play.dat",
                         Bytes(backlot::EncodePlayer(JustBeforeClosingNight())));
    // Any total beats a house of 0, however the throws land in real time.
    testfiles::WriteFile(dir.path() / "jamb2.cfg", "HOUSEMIN=0\nHOUSEMAX=0\nMUSIC=0\n");
    options.userName = "Pat";
    options.doorDir = dir.path();
  }

  // From the title to the win's applause: the alley's tenth visit, then [F] and its throws.
  void PlayToTheWin(DoorRunner& door) {
    ASSERT_TRUE(door.ReadUntilText("[ press any key ]")) << door.Screen().Dump();
    door.Send("k");
    ASSERT_TRUE(door.ReadUntilText("Your pleasure, after hours?")) << door.Screen().Dump();
    EXPECT_TRUE(door.Screen().Contains("[F] CLOSING NIGHT"));
    door.Send("6");
    ASSERT_TRUE(door.ReadUntil(Prompting("The alley's story is complete.")))
        << door.Screen().Dump();
    EXPECT_TRUE(door.Screen().Contains("THE ALLEY  -  family"));
    door.Send("k");
    ASSERT_TRUE(door.ReadUntilText("Your pleasure, after hours?"));
    door.Send("F");
    ASSERT_TRUE(door.ReadUntil(Prompting("The house doesn't show its total")))
        << door.Screen().Dump();
    door.Send("k");
    ASSERT_TRUE(door.ReadUntilText("POWER ["));
    door.Send(" ");
    ASSERT_TRUE(door.ReadUntilText("--->")) << door.Screen().Dump();
    door.Send(" ");
    ASSERT_TRUE(door.ReadUntilText("Pick your slot.")) << door.Screen().Dump();
    door.Send("5");
    // The reckoning turns the cards over slowly: almost five seconds of pauses.
    ASSERT_TRUE(door.ReadUntil(Prompting("YOU BEAT THE HOUSE."), 30s)) << door.Screen().Dump();
    EXPECT_TRUE(door.Screen().Contains("HOUSE'S TOTAL ..   0"));
  }

  // The caller's record, closed with its ending, and the one hero row, byte for byte.
  void ExpectTheHero() {
    const std::string stored = testfiles::ReadFile(dir.path() / "jmb2play.dat");
    ASSERT_EQ(stored.size(), backlot::kPlayerRecordSize);
    const backlot::TBacklotPlayer p = backlot::DecodePlayer(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(stored.data()), stored.size()));
    EXPECT_EQ(p.SeasonComplete, 1);
    ASSERT_GE(p.Ending, 1);
    ASSERT_LE(p.Ending, 3);
    EXPECT_EQ(p.CompletedOn, Today());
    EXPECT_EQ(p.LogPages, 1u << 4);
    EXPECT_EQ(p.ClosingTries, 1);
    EXPECT_EQ(p.TicketsUsed, 6);
    EXPECT_TRUE(p.Has(backlot::kAlleyComplete));
    EXPECT_EQ(p.Wins[5], 1);

    common::TMidwayHero hero;
    hero.Name = "Pat";
    hero.Ending = p.Ending;
    hero.CompletedOn = Today();
    EXPECT_EQ(testfiles::ReadFile(dir.path() / "jmb2hero.dat"),
              Bytes(common::EncodeMidwayHero(hero)));
  }

  testfiles::TempDir dir;
  testsupport::DoorOptions options;
};

TEST_F(BacklotEnd, TheAlleysLastChapterClosingNightWonAndTheHeroRow) {
  {
    DoorRunner door(kBacklot, options);
    door.Start();
    PlayToTheWin(door);
    door.Send("k");
    ASSERT_TRUE(door.ReadUntil(Prompting("THE ALLEY, PAST MIDNIGHT")));
    door.Send("k");
    ASSERT_TRUE(door.ReadUntil(Prompting("pinned under a dead work light")));
    door.Send("k");
    ASSERT_TRUE(door.ReadUntil(Prompting("A PAGE OF THE RINGMASTER'S LOG   (1 of 5)")));
    door.Send("k");
    ASSERT_TRUE(door.ReadUntil(Prompting("dark."))) << door.Screen().Dump();
    door.Send("k");
    ASSERT_TRUE(door.ReadUntil(Prompting("SEASON THREE: THE ISLAND"), 30s))
        << door.Screen().Dump();
    door.Send("k");
    ASSERT_TRUE(door.ReadUntil(Prompting("Hero Pat closed the jamboree with")));
    door.Send("k");
    ASSERT_TRUE(door.ReadUntilText("Your pleasure, after hours?"));
    EXPECT_TRUE(door.Screen().Contains("[F] quiet midway"));
    EXPECT_TRUE(door.Screen().Contains("The back lot is quiet now.  It remembers you."));
    door.Send("F");
    ASSERT_TRUE(door.ReadUntil(Prompting("You closed the jamboree, Pat.")));
    door.Send("kq");
    ASSERT_TRUE(door.ReadUntilText("JAMBOREE will hold your place, Pat."));
    EXPECT_EQ(door.WaitExit(10s), 0);
  }
  ExpectTheHero();

  // The next visit: F still costs nothing, and nobody is listed twice.
  DoorRunner again(kBacklot, options);
  again.Start();
  ASSERT_TRUE(again.ReadUntilText("[ press any key ]"));
  again.Send("k");
  ASSERT_TRUE(again.ReadUntilText("Your pleasure, after hours?"));
  again.Send("F");
  ASSERT_TRUE(again.ReadUntil(Prompting("Somewhere, gulls.")));
  again.Send("k");
  ASSERT_TRUE(again.ReadUntilText("Your pleasure, after hours?"));
  // The boards list the new hero under Season Two, with the night the season closed.
  again.Send("H");
  ASSERT_TRUE(again.ReadUntil(Prompting("BACK LOT HIGH SCORES"))) << again.Screen().Dump();
  again.Send("k");
  ASSERT_TRUE(again.ReadUntil(Prompting("JAMBOREE HEROES"))) << again.Screen().Dump();
  const VirtualScreen& heroes = again.Screen();
  const auto season = heroes.Find("- SEASON TWO -");
  const auto pat = heroes.Find("Pat");
  ASSERT_TRUE(season && pat) << heroes.Dump();
  EXPECT_EQ(pat->row, season->row + 1);
  EXPECT_EQ(heroes.Fg(pat->column, pat->row), 15);
  EXPECT_FALSE(heroes.Contains("Nobody has closed the jamboree... yet."));
  again.Send("k");
  ASSERT_TRUE(again.ReadUntil(Prompting("EGG HUNTERS & LOG KEEPERS"))) << again.Screen().Dump();
  again.Send("k");
  ASSERT_TRUE(again.ReadUntilText("Your pleasure, after hours?"));
  again.Send("q");
  EXPECT_EQ(again.WaitExit(10s), 0);
  ExpectTheHero();
}

TEST_F(BacklotEnd, ACallerWhoHangsUpAtTheApplauseIsAHeroAllTheSame) {
  {
    DoorRunner door(kBacklot, options);
    door.Start();
    PlayToTheWin(door);
    door.HangUp();
    EXPECT_TRUE(door.WaitExit(10s).has_value());
  }
  ExpectTheHero();
}

}  // namespace
}  // namespace e2e
