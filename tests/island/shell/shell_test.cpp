// Whole Season Three visits through the shell on a scripted terminal: the refusals, tour mode,
// the wake screen, the goodbye by state, and what reaches the files.
#include "island/shell/shell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/build_target.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/shell/calendar.h"
#include "tests/island/island_bench.h"

namespace island {
namespace {

using testsupport::VirtualScreen;

// Runs whole visits through RunIsland in the bench's directory. A test writes the drop file and
// any player records or settings first, queues the keys, and calls Run last, because the shell
// reads all of them during that one call. What the caller saw is then read back by key or by
// pause.
class ShellTest : public IslandTest {
 protected:
  void WriteDoor32(int emulation, int commType = 2, const std::string& name = "Pat") {
    // Eleven lines in the fixed order of DOOR32.SYS. The name goes in twice, as real name and as
    // alias; emulation 0 is plain text and 1 is ANSI, and comm type 0 is local. Binary mode keeps
    // the line ends as written on any platform, and the temporary stream closes at the end of the
    // statement, so the file is complete before Run.
    std::ofstream(dir / "DOOR32.SYS", std::ios::binary)
        << commType << "\r\n7\r\n38400\r\nBBS\r\n1\r\n"
        << name << "\r\n"
        << name << "\r\n100\r\n60\r\n"
        << emulation << "\r\n1\r\n";
  }
  std::string DropArg() const { return "-D" + (dir / "DOOR32.SYS").string(); }
  int Run(std::vector<std::string> args) {
    terminal.HangUpWhenDone(false);
    return RunIsland(session, args);
  }
  bool FileExists(const char* name) const { return std::filesystem::exists(dir / name); }
  // The text stands centred on the row, in the colour.
  static void ExpectCentered(const VirtualScreen& s, int row, int colour, std::string_view text) {
    // An odd remainder leaves the spare column on the right. For the 17 characters of "- press any
    // key -" this gives (80 - 17) / 2 + 1 = 32.
    const int column = (80 - static_cast<int>(text.size())) / 2 + 1;
    EXPECT_EQ(s.Text(column, row, static_cast<int>(text.size())), text) << "row " << row;
    EXPECT_EQ(s.Fg(column, row), colour) << "row " << row;
  }
};

TEST_F(ShellTest, NoAnsiIsRefusedBeforeAnyFileIsTouched) {
  WriteDoor32(0);
  const int64_t start = clock.NowMs();
  EXPECT_EQ(Run({DropArg()}), 0);
  // The refusal stays up for 2500 ms without asking for a key, measured on the bench's clock.
  EXPECT_EQ(clock.NowMs() - start, 2500);
  EXPECT_EQ(Screen().Text(1, 2, 63),
            "Sorry - the island needs ANSI graphics.  Even the gulls insist.");
  // Neither the player file nor the lock file exists, so the terminal check has to come before the
  // records are opened.
  EXPECT_FALSE(FileExists("jmb3play.dat"));
  EXPECT_FALSE(FileExists("jamb3.lck"));
}

TEST_F(ShellTest, ANamelessCallerIsTurnedAwayWithoutTouchingAFile) {
  // A name of spaces only counts as no name.
  WriteDoor32(1, 2, "   ");
  EXPECT_EQ(Run({DropArg()}), 0);
  EXPECT_TRUE(Screen().Contains("Could not determine who you are. Check the drop file."));
  EXPECT_FALSE(FileExists("jmb3play.dat"));
  EXPECT_FALSE(FileExists("jamb3.lck"));
  // The log is still written, with a dash in place of the missing name, so the sysop can find out
  // why the caller was refused.
  EXPECT_NE(testfiles::ReadFile(dir / "island.log").find("caller -: refused: no caller's name"),
            std::string::npos);
}

TEST_F(ShellTest, AFirstVisitCreatesTheRecordAndLeavesWithTheGoodbye) {
  WriteDoor32(1);
  Press("   Q");  // the title, the castaway's welcome, the arrival scene, then Q on the map
  EXPECT_EQ(Run({DropArg()}), 0);
  // A newcomer: after the title the arrival keepsakes (a castaway's), then the arrival scene.
  EXPECT_TRUE(ScreenAtKey(1).Contains("THE ISLAND SIZES YOU UP"));
  EXPECT_TRUE(ScreenAtKey(1).Contains("SALT is the only thing the island respects"));
  EXPECT_TRUE(ScreenAtKey(2).Contains("This is where the show winters.  You are early."));
  EXPECT_TRUE(ScreenAtKey(3).Contains("[Q] "));
  // The record is read back from disk, not from the session, so this proves that the visit saved
  // it.
  const std::vector<TIslandPlayer> stored = StoredPlayers();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Name, "Pat");
  EXPECT_EQ(stored[0].FirstDate, 20260904);
  const VirtualScreen title = ScreenAtKey(0);
  EXPECT_TRUE(title.Contains(std::string("Compiled for: ") + common::BuildTarget()))
      << title.Dump();
  EXPECT_EQ(title.Text(58, 22, 16), "The tide is out.");
  // The goodbye waits for 3500 ms instead of a key, so its picture is found by the length of that
  // pause.
  const VirtualScreen bye = ScreenAtPause(3500);
  ExpectCentered(bye, 8, 7, "You bank the fire and lie down with the sea in your ears.");
  ExpectCentered(bye, 9, 7, "Tomorrow the tide will be different.  So will the island.");
  ExpectCentered(bye, 11, 3,
                 "Somewhere up the beach, a gull says your name.  Badly.  But it tries.");
  ExpectCentered(bye, 13, 14, "JAMBOREE will hold your place, Pat.");
  ExpectCentered(bye, 17, 8, "( returning you to the BBS... )");
  EXPECT_EQ(bye.CursorCol(), 1);
  // The cursor is left below the last line, on row 20, so that what the BBS prints next does not
  // overwrite the goodbye.
  EXPECT_EQ(bye.CursorRow(), 20);
}

TEST_F(ShellTest, ARemoteTourIsNoTourAndPlaysTheRealTide) {
  WriteDoor32(1);
  // The keys are those of an ordinary first visit, as the tour request is dropped for a remote
  // caller: the welcome and arrival scenes appear and a record is stored.
  Press("   Q");
  EXPECT_EQ(Run({DropArg(), "-TH"}), 0);
  EXPECT_FALSE(session.TourMode);
  EXPECT_EQ(CurrentTide(session), kLowTide);
  EXPECT_EQ(StoredPlayers().size(), 1u);
}

TEST_F(ShellTest, ALocalTourWritesNothing) {
  WriteDoor32(1, 0);
  // Two keys are enough, one for the title and one for the map; the tour skips the welcome and
  // arrival scenes.
  Press(" Q");
  EXPECT_EQ(Run({DropArg(), "-TH"}), 0);
  EXPECT_TRUE(session.TourMode);
  EXPECT_EQ(CurrentTide(session), kHighTide);
  // Slot -1 means that no stored record belongs to this player, so there is nothing to save to.
  EXPECT_EQ(session.PlayerSlot, -1);
  EXPECT_EQ(session.player.Name, "The Sysop (tour)");
  // The tour sets this figure itself: a settings file could not, since its tickets are held to at
  // most 30.
  EXPECT_EQ(session.config.Tickets, 99);
  EXPECT_TRUE(HasPocket(session.player, kTideChart));
  EXPECT_TRUE(HasPocket(session.player, kWorkLights));
  EXPECT_EQ(RelitCount(session.player), 6);
  EXPECT_FALSE(FileExists("jmb3play.dat"));
  EXPECT_FALSE(FileExists("jmb3lgcy.dat"));
  EXPECT_FALSE(FileExists("legacy.txt"));
  EXPECT_FALSE(FileExists("jamb3.lck"));
  EXPECT_TRUE(ScreenAtPause(3500).Contains("JAMBOREE will hold your place, The Sysop (tour)."));
}

// A calendar push at the console is the sysop's command: no name is asked for it.
TEST_F(ShellTest, ALocalPushAsksNoName) {
  terminal.SetRemote(false);
  // There is no drop file here. The push is handled before the name prompt and before the player
  // file is opened, so the run ends without either.
  EXPECT_EQ(Run({"-L", "-P3"}), 0);
  const VirtualScreen screen = Screen();
  EXPECT_FALSE(screen.Contains("Who's there?")) << screen.Dump();
  EXPECT_TRUE(screen.Contains("Calendar push: +3 day(s).  The island thinks it is 2026-09-07."))
      << screen.Dump();
  EXPECT_EQ(testfiles::ReadFile(dir / "jamb3.psh"), "3\r\n");
  EXPECT_FALSE(FileExists("jmb3play.dat"));
}

TEST_F(ShellTest, AFileErrorEndsTheVisitWithAMessageAndStatusOne) {
  WriteDoor32(1);
  // A directory under the player file's name makes opening it fail, without depending on file
  // permissions.
  std::filesystem::create_directory(dir / "jmb3play.dat");
  Press(" Q");
  EXPECT_EQ(Run({DropArg()}), 1);
  EXPECT_TRUE(
      Screen().Contains("Sorry - the island's records could not be read or written just now."));
}

// A calendar push that cannot be saved (a directory stands where jamb3.psh goes) is said to
// be not saved, and the program's status says so too.
TEST_F(ShellTest, APushThatCannotBeSavedIsReportedAndEndsWithStatusOne) {
  WriteDoor32(1, 0);
  // Here the obstacle has the final name, so the .tmp file can be written but cannot take its
  // place. The leftover .tmp must then be removed, as checked below.
  std::filesystem::create_directory(dir / "jamb3.psh");
  EXPECT_EQ(Run({DropArg(), "-P3"}), 1);
  const VirtualScreen s = Screen();
  EXPECT_FALSE(s.Contains("Calendar push: +3")) << s.Dump();
  const auto at =
      s.Find("Calendar push NOT saved (jamb3.psh).  The island still thinks it is 2026-09-04.");
  ASSERT_TRUE(at.has_value()) << s.Dump();
  // Failure is shown in colour 12, where a saved push has 14.
  EXPECT_EQ(s.Fg(at->column, at->row), 12);
  EXPECT_FALSE(s.Contains("Log in through the BBS")) << "nothing to play: the push did not hold";
  EXPECT_TRUE(std::filesystem::is_directory(dir / "jamb3.psh"));
  EXPECT_FALSE(FileExists("jamb3.psh.tmp"));
  EXPECT_FALSE(FileExists("jmb3play.dat"));
}

TEST_F(ShellTest, APushThatIsSavedEndsWithStatusZero) {
  WriteDoor32(1, 0);
  // Same drop file and argument as the failing case but without the obstacle, so the status of 1
  // there comes from the save alone.
  EXPECT_EQ(Run({DropArg(), "-P3"}), 0);
  EXPECT_TRUE(Screen().Contains("Calendar push: +3 day(s).  The island thinks it is 2026-09-07."));
}

TEST_F(ShellTest, MusicNeedsTheSettingAndTheCallersWish) {
  WriteDoor32(1);
  TIslandPlayer pat = NewPlayer("Pat", 20260904);
  // Music needs the caller's own preference as well as the setting. The value off in the settings
  // still allows it, because only an exact 0 forbids it.
  pat.MusicPref = 1;
  // With the arrival already marked, the visit goes from the title to the map, which is why two
  // keys suffice.
  SetStory(pat, kArrived);
  WritePlayers({pat});
  std::ofstream(dir / "jamb3.cfg") << "MUSIC=off\n";
  Press(" Q");
  Run({DropArg()});
  EXPECT_TRUE(session.MusicOn);
  EXPECT_FALSE(Music().empty());
}

// Slept at camp: the goodbye says so only on the day slept; the next day the wake screen shows
// once, with its SALT point, and not at all at SALT 10.
class SleepTest : public ShellTest {
 protected:
  // Stores a caller who went to sleep on the given date. The bench's today is 2026-09-04, so that
  // date means the same day and 20260903 means one night has passed. Call it before Run, which
  // loads the record.
  void SleptOn(int32_t date, uint8_t salt) {
    TIslandPlayer pat = NewPlayer("Pat", 20260901);
    pat.LastDate = date;
    pat.SleepDate = date;
    pat.Salt = salt;
    SetStory(pat, kSleptAtCamp);
    SetStory(pat, kArrived);
    // At home on the strand, its milestone met: the visit goes from the title to the map.
    pat.Visited = 1U << 5;
    pat.Charted = 1U << 5;
    AddPocket(pat, kTideChart);
    WritePlayers({pat});
    WriteDoor32(1);
  }
};

TEST_F(SleepTest, TheSameDayTheGoodbyeIsSleepAtCamp) {
  SleptOn(20260904, 4);
  // No wake screen is expected, so there is no key for one; the second key goes to the map.
  Press(" Q");
  Run({DropArg()});
  const VirtualScreen bye = ScreenAtPause(3500);
  ExpectCentered(bye, 8, 7,
                 "You sleep at camp with the sea in your ears.  The tide turns without you.");
  ExpectCentered(bye, 9, 7, "You'll wake to a different island.  It'll notice you stayed.");
  EXPECT_FALSE(Screen().Contains("You wake at camp"));
  EXPECT_EQ(StoredPlayers()[0].Salt, 4);
}

TEST_F(SleepTest, TheNextDayTheWakeScreenShowsOnceWithItsSalt) {
  SleptOn(20260903, 4);
  // One key more than on the same day: title, wake screen, map.
  Press("  Q");
  Run({DropArg()});
  const VirtualScreen wake = ScreenAtKey(1);
  ExpectCentered(wake, 8, 11, "You wake at camp to a different sea.");
  ExpectCentered(wake, 10, 11, "You slept at camp through a tide change.  +1 SALT.");
  ExpectCentered(wake, 14, 8, "- press any key -");
  // The status bar under the wake text already shows 5, so the point is added before the screen is
  // drawn.
  EXPECT_EQ(wake.Text(75, 24, 2), " 5");
  const TIslandPlayer stored = StoredPlayers()[0];
  EXPECT_EQ(stored.Salt, 5);
  // Clearing the mark is what keeps the wake screen from showing again, and it also brings back
  // the ordinary goodbye.
  EXPECT_FALSE(HasStory(stored, kSleptAtCamp));
  ExpectCentered(ScreenAtPause(3500), 8, 7,
                 "You bank the fire and lie down with the sea in your ears.");
}

TEST_F(SleepTest, AtSaltTenTheWakeIsSilent) {
  SleptOn(20260903, 10);
  Press(" Q");
  Run({DropArg()});
  EXPECT_FALSE(Screen().Contains("You wake at camp"));
  const TIslandPlayer stored = StoredPlayers()[0];
  // SALT stops at 10. There is no point to announce, so no screen appears, yet the mark is cleared
  // all the same.
  EXPECT_EQ(stored.Salt, 10);
  EXPECT_FALSE(HasStory(stored, kSleptAtCamp));
}

TEST_F(ShellTest, AFinishedCallersGoodbye) {
  TIslandPlayer pat = NewPlayer("Pat", 20260901);
  // A finished caller gets a goodbye of their own, in place of the ordinary one that begins with
  // the same words.
  pat.Finished = 1;
  pat.Ending = 2;
  SetStory(pat, kArrived);
  pat.Legacy = 2;
  SetStory(pat, kFinalAnswered);  // else the visit asks the final question first
  WritePlayers({pat});
  WriteDoor32(1);
  Press(" Q");
  Run({DropArg()});
  const VirtualScreen bye = ScreenAtPause(3500);
  ExpectCentered(bye, 8, 7, "You bank the fire and hang the keys on their nail.  They'll keep.");
  ExpectCentered(bye, 9, 7, "The island is kind now.  It will still be kind tomorrow.");
}

TEST_F(ShellTest, AGoodbyeShowsANameLiterally) {
  // The name contains what looks like a pipe colour code, which must be printed and not obeyed.
  WriteDoor32(1, 2, "Pat|0C");
  Press("   Q");
  Run({DropArg()});
  const VirtualScreen bye = ScreenAtPause(3500);
  // The centring counts all six characters of the name. The line is 38 long and starts at column
  // 22; if the code were swallowed it would be 35 long and start at 23.
  ExpectCentered(bye, 13, 14, "JAMBOREE will hold your place, Pat|0C.");
}

}  // namespace
}  // namespace island
