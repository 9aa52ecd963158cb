// A whole Season Two visit through the shell: refusals, tour mode, the title and the goodbye.
#include "backlot/shell/shell.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "backlot/shell/version.h"
#include "common/build_target.h"
#include "tests/backlot/backlot_fixture.h"

namespace backlot {
namespace {

// Runs the whole program entry, from drop file and arguments to the goodbye, in a temporary
// directory. Tests write the drop file, and a config or player records where needed, before
// calling Run.
class Shell : public ::testing::Test, public BacklotBench {
 protected:
  Shell() : BacklotBench(7) { terminal.HangUpWhenDone(false); }
  // The routes stay empty, so a script used here must not enter a booth; the tests only pass
  // through the title, the keepsakes and the menu.
  int Run(std::vector<std::string> args) {
    TLotRoutes routes;
    return RunBacklot(session, args, routes);
  }
  // The lock counts as well as the player file, since a lock left behind would also show that the
  // records had been approached.
  bool AnyFile() const {
    return std::filesystem::exists(PlayerFilePath(dir.path())) ||
           std::filesystem::exists(LockPath(dir.path()));
  }
};

TEST_F(Shell, NoAnsiIsRefusedWithOneLineBeforeAnyFile) {
  const std::string drop = WriteDoor32(0);
  const int64_t start = clock.NowMs();
  EXPECT_EQ(Run({drop}), 0);
  // The refusal returns 0 like a normal visit, but lets exactly 2500 ms go by on the test clock
  // first.
  EXPECT_EQ(clock.NowMs() - start, 2500);
  EXPECT_EQ(Screen().Text(1, 2, 52), "Sorry - the back lot needs ANSI graphics after dark.");
  EXPECT_FALSE(AnyFile());
}

TEST_F(Shell, ACallerWithoutANameIsRefusedWithoutTouchingAFile) {
  // ANSI is on here, so the name is the only reason to refuse. A name made of blanks counts as no
  // name.
  const std::string drop = WriteDoor32(1, 2, "   ");
  EXPECT_EQ(Run({drop}), 0);
  EXPECT_TRUE(Screen().Contains("Could not determine who you are. Check the drop file."));
  EXPECT_FALSE(AnyFile());
}

TEST_F(Shell, TourOnARemoteConnectionIsIgnored) {
  const std::string drop = WriteDoor32(1, 2);
  Press("tkq");
  // The switch is accepted in either case, but this caller is remote. A stored record and 8
  // tickets in place of 99 show that an ordinary visit took place.
  EXPECT_EQ(Run({"-T", drop}), 0);
  ASSERT_EQ(StoredPlayers().size(), 1u);
  EXPECT_EQ(StoredPlayer().Name, "Pat");
  EXPECT_TRUE(ScreenAtKey(2).Contains("tickets:  8"));
}

TEST_F(Shell, ALocalTourSavesNothingAndHas99Tickets) {
  const std::string drop = WriteDoor32(1, 0);
  // A tour goes from the title straight to the menu, so the menu is at key 1. An ordinary first
  // visit shows the keepsakes in between and has it at key 2.
  Press("tq");
  EXPECT_EQ(Run({"-t", drop}), 0);
  EXPECT_FALSE(AnyFile());
  const VirtualScreen menu = ScreenAtKey(1);
  EXPECT_TRUE(menu.Contains("tickets: 99"));
  EXPECT_TRUE(menu.Contains("[F] CLOSING NIGHT"));
  EXPECT_TRUE(menu.Contains("CHARM  5"));
  EXPECT_TRUE(Screen().Contains("JAMBOREE will hold your place, The Sysop (tour)."));
}

TEST_F(Shell, TitleKeepsakesMenuAndGoodbye) {
  WriteConfig("BBSNAME=Night Owl\nTICKETS=1\n");
  const std::string drop = WriteDoor32(1, 2);
  // Key 0 is awaited on the title, key 1 on the keepsakes and key 2 on the menu. After q, Screen()
  // holds the goodbye.
  Press("tkq");
  EXPECT_EQ(Run({drop}), 0);
  const VirtualScreen title = ScreenAtKey(0);
  EXPECT_EQ(title.Text(30, 2, 22), "J  A  M  B  O  R  E  E");
  EXPECT_EQ(title.Fg(30, 2), 6);
  EXPECT_EQ(title.Text(26, 3, 29), "-- SEASON TWO: AFTER HOURS --");
  EXPECT_EQ(title.Fg(26, 3), 13);
  EXPECT_EQ(title.Char(40, 1), U'.');
  EXPECT_EQ(title.Fg(40, 1), 15);
  EXPECT_EQ(title.Char(55, 1), U'+');
  // The row has 26 lights on every second column from 15 to 65. Those with i = 0, 3, 6 and so on
  // are lit in colour 14, and the two between them are dim dots in colour 8.
  for (int i = 0; i < 26; ++i) {
    EXPECT_EQ(title.Cp437At(15 + 2 * i, 4), i % 3 == 0 ? 15 : 250) << i;
    EXPECT_EQ(title.Fg(15 + 2 * i, 4), i % 3 == 0 ? 14 : 8);
  }
  EXPECT_EQ(title.Cp437At(20, 12), 178);
  EXPECT_EQ(title.Fg(21, 14), 5);
  EXPECT_EQ(title.Cp437At(18, 15), 205);
  // The door, its knob drawn as a visible bullet.
  EXPECT_EQ(title.Cp437At(30, 12), 218);
  EXPECT_EQ(title.Cp437At(34, 12), 191);
  EXPECT_EQ(title.Cp437At(32, 13), 249);
  EXPECT_EQ(title.Fg(32, 13), 6);
  EXPECT_EQ(title.Cp437At(30, 15), 193);
  EXPECT_EQ(title.Text(37, 13, 26), "<- painted like the fence.");
  EXPECT_EQ(title.Text(37, 14, 27), "   you never saw it before.");
  EXPECT_EQ(title.Cp437At(10, 17), 196);
  EXPECT_EQ(title.Cp437At(14, 17), 15);
  EXPECT_EQ(title.Fg(64, 17), 14);
  EXPECT_EQ(title.Text(4, 22, 12), kVersion);
  // 14 is the length of "Compiled for: ", and the target's own length is added because it differs
  // between builds.
  EXPECT_EQ(title.Text(4, 23, 14 + static_cast<int>(std::string(common::BuildTarget()).size())),
            std::string("Compiled for: ") + common::BuildTarget());
  EXPECT_EQ(title.Text(4, 24, 45), "Season One saves are honored, never required.");
  EXPECT_EQ(title.Text(58, 22, 21), "The door is unlocked.");
  EXPECT_EQ(title.Text(58, 23, 17), "[ press any key ]");
  EXPECT_EQ(title.Fg(58, 23), 15);

  EXPECT_TRUE(ScreenAtKey(1).Contains("The keys in your hand feel borrowed."));
  const VirtualScreen menu = ScreenAtKey(2);
  EXPECT_TRUE(menu.Contains("tickets:  3")) << "TICKETS=1 gives 3";
  EXPECT_TRUE(menu.Contains("SEASON TWO: AFTER HOURS  at  Night Owl"));

  const VirtualScreen bye = Screen();
  EXPECT_EQ(bye.Text(23, 13, 35), "JAMBOREE will hold your place, Pat.");
  EXPECT_EQ(bye.Fg(23, 13), 14);
  EXPECT_EQ(bye.Text(25, 17, 31), "( returning you to the BBS... )");
  EXPECT_EQ(bye.CursorRow(), 20);
  EXPECT_EQ(PausesOf(3500).size(), 1u);
  // The stored mark keeps the keepsakes screen from coming up again on later visits.
  EXPECT_EQ(StoredPlayer().KeepsakesSeen, 1);
}

TEST_F(Shell, MusicZeroInTheConfigKeepsTunesOffWhateverTheRecordWants) {
  WriteConfig("MUSIC=0\n");
  TBacklotPlayer p = NewBacklotPlayer("Pat", 20260806);
  p.MusicPref = 1;
  // With the keepsakes already seen, the menu follows the title directly. Otherwise the x below
  // would be spent on the keepsakes screen and never reach the menu.
  p.KeepsakesSeen = 1;
  WriteRecords({p});
  const std::string drop = WriteDoor32(1, 2);
  Press("txq");
  EXPECT_EQ(Run({drop}), 0);
  EXPECT_TRUE(Music().empty());
  EXPECT_FALSE(ScreenAtKey(2).Contains("[X]"));
  // An X that worked would have stored 0. The config silences this visit without changing the
  // caller's own wish.
  EXPECT_EQ(StoredPlayer().MusicPref, 1) << "X is ignored";
}

}  // namespace
}  // namespace backlot
