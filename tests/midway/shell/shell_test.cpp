// A whole Season One visit through the shell: start-up, the ANSI check, tour mode, the title
// and the goodbye, on a scripted terminal.
#include "midway/shell/shell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/build_target.h"
#include "midway/files/player_file.h"
#include "tests/common/file_test_support.h"
#include "tests/midway/midway_fixture.h"
#include "tests/support/scripted_terminal.h"
#include "tests/support/virtual_clock.h"
#include "tests/support/virtual_screen.h"

namespace midway {
namespace {

using testsupport::VirtualScreen;

// The bench underneath holds the virtual clock, the scripted terminal, the door directory and the
// session. Most tests here write a drop file, queue keys at virtual times, run the shell to its
// end and then judge the recorded output, the files left behind and the session's fields.
class ShellTest : public ::testing::Test, public MidwayBench {
 protected:
  ShellTest() : MidwayBench(7) {}

  // Writes the eleven lines of a DOOR32.SYS. The tests vary the emulation (0 for a caller without
  // ANSI, 1 with it), the comm type (2 for a socket, 0 for a local session) and the two names. The
  // handle follows the real name, and tests rely on the two being different by default.
  void WriteDoor32(int emulation, int commType = 2, const std::string& realName = "Real Pat",
                   const std::string& handle = "Pat") {
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before the shell can read it.
    std::ofstream(dir.path() / "DOOR32.SYS", std::ios::binary) << commType << "\r\n7\r\n38400\r\nBBS\r\n1\r\n"
                                             << realName << "\r\n"
                                             << handle << "\r\n100\r\n60\r\n"
                                             << emulation << "\r\n1\r\n";
  }
  // The order is whatever the directory iterator gives, so a comparison with more than one
  // expected name would have to sort first.
  std::vector<std::string> DoorFiles() const {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      files.push_back(entry.path().filename().string());
    }
    return files;
  }
  // The switch and the path form one argument, with no blank between them.
  std::string DropArg() const { return "-D" + (dir.path() / "DOOR32.SYS").string(); }
  int Run(std::vector<std::string> args) { return RunMidway(session, args); }
};

TEST_F(ShellTest, NoAnsiIsRefusedBeforeAnyFileIsTouched) {
  WriteDoor32(0);
  // No keys are scripted here, so the line has to stay up: a hang-up could end the visit before
  // the refusal has run its course.
  terminal.HangUpWhenDone(false);
  const int64_t start = clock.NowMs();
  EXPECT_EQ(Run({DropArg()}), 0);
  // Virtual time moves only by the waits, so the whole visit can be held to an exact figure. One
  // more wait, for a key say, would break this.
  EXPECT_EQ(clock.NowMs() - start, 2500);
  const VirtualScreen s = testsupport::ScreenOf(terminal);
  EXPECT_EQ(s.Text(1, 2, 50), "Sorry - the Jamboree needs ANSI graphics to shine.");
  EXPECT_EQ(s.Text(1, 3, 60), "Please enable ANSI in your terminal and step right up again!");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "jambplay.dat"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "jamb.lck"));
}

// Nobody to keep a record for: a drop file with blank names, or a socket given alone on the
// command line. One line, no game file is touched, and the sysop's log says why.
TEST_F(ShellTest, ACallerWithoutANameIsRefusedAndNothingIsWritten) {
  // The first entry is a marker and not an argument list: it is replaced by DropArg() below, after
  // the drop file has been written. The second is passed to the shell as it stands.
  const std::vector<std::vector<std::string>> starts = {{"drop file"}, {"-N1", "-S7"}};
  for (const auto& args : starts) {
    SCOPED_TRACE(args[0]);
    terminal.HangUpWhenDone(false);
    // The names are two blanks and not empty strings, so a test for emptiness alone would let this
    // caller in.
    if (args[0] == "drop file") WriteDoor32(1, 2, "  ", "  ");
    EXPECT_EQ(Run(args[0] == "drop file" ? std::vector<std::string>{DropArg()} : args), 0);
    EXPECT_TRUE(testsupport::ScreenOf(terminal).Contains(
        "Could not determine who you are. Check the drop file."));
    // Cleared away so that the directory listing can be compared with the log alone. In the second
    // round there is no such file, and remove just returns false.
    std::filesystem::remove(dir.path() / "DOOR32.SYS");
    EXPECT_EQ(DoorFiles(), std::vector<std::string>{"midway.log"});
    EXPECT_NE(testfiles::ReadFile(dir.path() / "midway.log").find("refused: no caller's name"),
              std::string::npos);
    // Without this the second round could pass on the log that the first one left.
    std::filesystem::remove(dir.path() / "midway.log");
  }
}

// The lock cannot be had (here a directory has its name): the visit ends with the file-error
// message before anything is written.
TEST_F(ShellTest, ALockThatCannotBeHadEndsTheVisitCleanly) {
  WriteDoor32(1);
  terminal.HangUpWhenDone(false);
  // A directory cannot be opened as a file for writing, so the lock fails whatever rights the test
  // runs with.
  std::filesystem::create_directory(dir.path() / "jamb.lck");
  // A file error gives exit status 1, while the refusals above count as a normal end with 0.
  EXPECT_EQ(Run({DropArg()}), 1);
  EXPECT_TRUE(testsupport::ScreenOf(terminal).Contains(
      "Sorry - the midway's records could not be read or written just now."));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "jambplay.dat"));
  EXPECT_LT(clock.NowMs() - Start(), 3000);  // the message's pause, no wait for the lock
}

// The title screen as the caller sees it, cell by cell where the drawing is exact.
TEST_F(ShellTest, TitleScreen) {
  WriteDoor32(1);
  std::ofstream(dir.path() / "jamb.cfg") << "BBSNAME=The |0AGreen Room\n";
  terminal.HangUpWhenDone(false);
  // TitleScreen is called directly here, so the test goes through the steps before it by hand: the
  // kit's start-up attaches the caller, and the configuration has to be loaded before the title
  // can show the BBS name.
  kit.KitStartup({DropArg()});
  session.config = LoadConfig(dir.path());
  // Queued ahead of the call, because TitleScreen returns only after a key and the test cannot
  // press one while it runs.
  terminal.Key(" ");
  TitleScreen(session);
  const VirtualScreen s = testsupport::ScreenOf(terminal);

  const int starColumns[] = {4, 11, 21, 33, 44, 52, 60, 68, 74, 78};
  // Odd stars sit in row 2 and even ones in row 1, and every third is an asterisk. Star 3 is thus
  // a '*' at column 21, row 2, and star 4 a character 250 at column 33, row 1.
  for (int k = 1; k <= 10; ++k) {
    const int col = starColumns[k - 1], row = k % 2 ? 2 : 1;
    EXPECT_EQ(s.Cp437At(col, row), k % 3 == 0 ? '*' : 250) << "star " << k;
    EXPECT_EQ(s.Fg(col, row), 15);
  }
  EXPECT_EQ(s.Char(70, 1), U'(');
  EXPECT_EQ(s.Fg(70, 1), 14);

  // Block letters: every letter's top-left area is drawn in its colour from row 3 to 7.
  const int colours[] = {12, 14, 10, 11, 13, 9, 12, 14};
  // Letters are five columns wide and start seven apart: letter 2 fills columns 27 to 31, and
  // column 32 must be blank.
  for (int k = 0; k < 8; ++k) {
    int filled = 0;
    for (int row = 3; row <= 7; ++row) {
      for (int col = 13 + 7 * k; col < 18 + 7 * k; ++col) {
        if (s.Cp437At(col, row) == 219) {
          ++filled;
          EXPECT_EQ(s.Fg(col, row), colours[k]) << "letter " << k;
        } else {
          EXPECT_EQ(s.Char(col, row), U' ');
        }
      }
      EXPECT_EQ(s.Char(18 + 7 * k, row), U' ') << "gap after letter " << k;
    }
    // Blank cells pass the loop above, so an area with nothing drawn in it would too. This
    // minimum, out of 25 cells, rules that out.
    EXPECT_GE(filled, 9) << "letter " << k;
  }
  // The two E's are the same letter.
  for (int row = 3; row <= 7; ++row) EXPECT_EQ(s.Text(55, row, 5), s.Text(62, row, 5));

  EXPECT_EQ(s.Cp437At(28, 8), 15);
  EXPECT_EQ(s.Cp437At(52, 8), 15);
  EXPECT_EQ(s.Text(31, 8, 19), "S E A S O N   O N E");
  EXPECT_EQ(s.Fg(31, 8), 14);
  for (int i = 0; i < 60; ++i) {
    EXPECT_EQ(s.Cp437At(11 + i, 9), 254);
    EXPECT_EQ(s.Fg(11 + i, 9), i % 2 ? 15 : 14);
  }
  // The blanks on both sides pin the row to exactly 60 cells, columns 11 to 70.
  EXPECT_EQ(s.Char(10, 9), U' ');
  EXPECT_EQ(s.Char(71, 9), U' ');

  // The tent.
  EXPECT_EQ(s.Cp437At(40, 10), 16);
  EXPECT_EQ(s.Fg(40, 10), 12);
  EXPECT_EQ(s.Char(39, 10), U'|');
  // Stripes are three cells wide, with n counted from 1 at the left edge of the row: cells 1 to 3
  // give 12, cells 4 to 6 give 14, cells 7 to 9 give 12 again.
  auto stripe = [](int n) { return ((n - 1) / 3) % 2 ? 14 : 12; };
  for (int n = 1; n <= 22; ++n) {
    EXPECT_EQ(s.Cp437At(28 + n, 11), 220);
    EXPECT_EQ(s.Fg(28 + n, 11), stripe(n));
  }
  // Each row counts its stripes from its own edge, so they do not line up exactly with the row
  // above: column 31 is 12 in row 11 (n = 3) but 14 in row 12 (n = 10).
  for (int n = 1; n <= 36; ++n) {
    const int col = 21 + n;
    EXPECT_EQ(s.Cp437At(col, 12), 219);
    EXPECT_EQ(s.Fg(col, 12), stripe(n));
    EXPECT_EQ(s.Cp437At(col, 13), n % 2 ? 223 : 220);
    EXPECT_EQ(s.Fg(col, 13), stripe(n));
    for (int row = 14; row <= 16; ++row) {
      // The doorway, checked by itself after the loop. ENTER has five letters from column 39, so
      // it reaches column 43, one past the opening.
      if (col >= 37 && col <= 42) continue;
      if (row == 15 && col == 43) continue;  // under "ENTER"
      EXPECT_EQ(s.Cp437At(col, row), 178) << col << "," << row;
      EXPECT_EQ(s.Fg(col, row), stripe(n)) << col << "," << row;
    }
  }
  EXPECT_EQ(s.Text(37, 14, 6), "      ");
  EXPECT_EQ(s.Cp437At(37, 16), 179);
  EXPECT_EQ(s.Cp437At(42, 16), 179);
  EXPECT_EQ(s.Fg(37, 16), 8);
  EXPECT_EQ(s.Text(39, 15, 5), "ENTER");
  EXPECT_EQ(s.Fg(39, 15), 15);

  // The Ferris wheel and the balloon seller.
  EXPECT_EQ(s.Text(64, 10, 5), ".-\"-.");
  EXPECT_EQ(s.Text(63, 11, 7), "/  |  \\");
  EXPECT_EQ(s.Fg(66, 11), 15);
  EXPECT_EQ(s.Fg(69, 11), 11);
  EXPECT_EQ(s.Text(62, 12, 9), "(---O---)");
  EXPECT_EQ(s.Fg(66, 12), 15);
  EXPECT_EQ(s.Text(63, 13, 7), "\\  |  /");
  EXPECT_EQ(s.Text(64, 14, 5), "'-.-'");
  EXPECT_EQ(s.Text(64, 15, 4), " / \\");
  EXPECT_EQ(s.Text(64, 16, 5), "_/ \\_");
  EXPECT_EQ(s.Fg(64, 16), 7);
  EXPECT_EQ(s.Char(8, 10), U'O');
  EXPECT_EQ(s.Fg(8, 10), 12);
  EXPECT_EQ(s.Fg(10, 11), 10);
  EXPECT_EQ(s.Fg(6, 11), 13);
  EXPECT_EQ(s.Text(7, 12, 4), "/ \\|");
  EXPECT_EQ(s.Char(9, 13), U'|');
  EXPECT_EQ(s.Cp437At(8, 14), 1);
  EXPECT_EQ(s.Fg(8, 14), 14);
  EXPECT_EQ(s.Char(8, 15), U'|');
  EXPECT_EQ(s.Text(7, 16, 3), "/ \\");

  for (int col = 1; col <= 79; ++col) {
    EXPECT_EQ(s.Cp437At(col, 17), 223);
    EXPECT_EQ(s.Fg(col, 17), 2);
  }
  EXPECT_EQ(s.Char(80, 17), U' ');

  // The sysop's BBS name is shown as written, codes and all, centred on its whole length.
  const std::string line18 = "Step right up! The midway opens tonight at The |0AGreen Room!";
  const auto at = s.Find(line18);
  ASSERT_TRUE(at) << s.Dump();
  // The line has 61 characters with |0A counted, so it starts at (80 - 61) / 2 + 1 = 10. Leaving
  // out the three characters of the code would move it to 12.
  EXPECT_EQ(at->column, (80 - static_cast<int>(line18.size())) / 2 + 1);
  EXPECT_EQ(at->row, 18);
  // Offset 50 is the G right after |0A, the first letter that would change if the code were
  // obeyed.
  EXPECT_EQ(s.Fg(at->column + 50, 18), 11);

  const std::string version = std::string("v2026.8.6.2  ") + kCreditLine;
  EXPECT_EQ(s.Find(version),
            (VirtualScreen::Position{(80 - static_cast<int>(version.size())) / 2 + 1, 19}));
  EXPECT_EQ(s.Fg(s.Find(version)->column, 19), 8);
  const std::string compiled = std::string("Compiled for: ") + common::BuildTarget();
  EXPECT_EQ(s.Find(compiled)->row, 20);
  const std::string tagline =
      "Six booths. Six secrets. One Final Night. Only heroes finish a season.";
  // The tagline has 70 characters: (80 - 70) / 2 + 1 = 6.
  EXPECT_EQ(s.Find(tagline), (VirtualScreen::Position{6, 21}));
  EXPECT_EQ(s.Fg(6, 21), 7);
  EXPECT_EQ(s.Find("- press any key -"), (VirtualScreen::Position{32, 22}));
}

TEST_F(ShellTest, WholeRemoteVisitEndsWithTheGoodbye) {
  WriteDoor32(1);
  terminal.HangUpWhenDone(false);
  // Both times count from the same moment, and the gap gives the title a key of its own before Q
  // is due on the midway.
  terminal.KeyAt(clock.NowMs() + 1000, " ");  // the title
  terminal.KeyAt(clock.NowMs() + 2000, "Q");  // leaves the midway
  const int64_t start = clock.NowMs();
  EXPECT_EQ(Run({DropArg()}), 0);
  const VirtualScreen s = testsupport::ScreenOf(terminal);
  EXPECT_EQ(s.Find("The lights of the midway dim behind you..."), (VirtualScreen::Position{20, 8}));
  EXPECT_EQ(s.Fg(20, 8), 14);
  // The goodbye and the stored record go by the handle, not by the "Real Pat" that the drop file
  // also carries.
  const std::string line = "Come back tomorrow, Pat - 8 fresh tickets are waiting.";
  EXPECT_EQ(s.Find(line),
            (VirtualScreen::Position{(80 - static_cast<int>(line.size())) / 2 + 1, 10}));
  EXPECT_EQ(s.Find("JAMBOREE SEASON ONE  v2026.8.6.2"), (VirtualScreen::Position{25, 12}));
  EXPECT_EQ(s.Find("Returning to the BBS."), (VirtualScreen::Position{30, 15}));
  EXPECT_EQ(s.Text(74, 24, 3), "0/6");
  // Q is not due until 2000 ms, and the goodbye has to stay up for at least 1200 ms after it. This
  // is a lower bound, since other pauses may add to it.
  EXPECT_GE(clock.NowMs() - start, 2000 + 1200);
  EXPECT_TRUE(terminal.CloseCalled());
  const auto players = StoredPlayers();
  // ASSERT and not EXPECT: with no record stored, players[0] below would read past the end of the
  // vector.
  ASSERT_EQ(players.size(), 1u);
  EXPECT_EQ(players[0].Name, "Pat");
}

TEST_F(ShellTest, TourModeOnlyInLocalSessionsAndNeverSaved) {
  // Remote: -T is ignored.
  WriteDoor32(1);
  terminal.HangUpWhenDone(false);
  terminal.KeyAt(clock.NowMs() + 1000, " ");
  terminal.KeyAt(clock.NowMs() + 2000, "Q");
  EXPECT_EQ(Run({DropArg(), "-T"}), 0);
  EXPECT_FALSE(session.TourMode);
  // The caller plays on the first stored record. A tour has -1 here, as the next test shows.
  EXPECT_EQ(session.PlayerSlot, 0);
}

TEST_F(ShellTest, TourModeWithALocalDropFile) {
  // Both ends have to be local: comm type 0 in the drop file and the scripted terminal itself. The
  // switch is also given in its other form, /t for -T.
  WriteDoor32(1, 0);
  terminal.SetRemote(false);
  terminal.HangUpWhenDone(false);
  terminal.KeyAt(clock.NowMs() + 1000, " ");
  terminal.KeyAt(clock.NowMs() + 2000, "Q");
  EXPECT_EQ(Run({DropArg(), "/t"}), 0);
  EXPECT_TRUE(session.TourMode);
  EXPECT_EQ(session.PlayerSlot, -1);
  EXPECT_TRUE(session.ShowMazeSecrets);
  EXPECT_EQ(session.player.Name, "TEST TOUR");
  EXPECT_EQ(session.config.TicketsPerDay, 99);
  // The real caller's record was created and stays as it was.
  const auto players = StoredPlayers();
  ASSERT_EQ(players.size(), 1u);
  EXPECT_EQ(players[0].Name, "Pat");
  // Had the tour's player been written over Pat's record, these would show what the tour had
  // opened.
  EXPECT_EQ(players[0].BoothOpen[5], 0);
  EXPECT_EQ(players[0].FinalUnlocked, 0);
}

TEST_F(ShellTest, LocalLoginNames) {
  // Blanks alone or a bare Return fall back to Sysop, and a blank inside a name stays. Of x|0Ay
  // only the bar is dropped, so the name can no longer carry a colour code.
  struct {
    const char* typed;
    const char* name;
  } cases[] = {{"   \r", "Sysop"}, {"\r", "Sysop"}, {"Big Al\r", "Big Al"}, {"x|0Ay\r", "x0Ay"}};
  for (const auto& c : cases) {
    // Each case gets a terminal, factory and kit of its own, so no name or key is left over from
    // the one before. They are declared in the order in which each refers to the last.
    testsupport::ScriptedTerminal term(clock);
    testsupport::ScriptedFactory fac(term);
    doorkit::Kit localKit(clock, fac);
    term.SetRemote(false);
    term.HangUpWhenDone(false);
    term.Key(c.typed);
    // Must be set before KitStartup, which asks for the name during the call when it has no drop
    // file. The typed answer is queued by then for the same reason.
    localKit.Hooks.LocalLogin = [&] { LocalLoginHook(localKit); };
    localKit.KitStartup({});
    EXPECT_EQ(localKit.DropInfo.UserName, c.name) << c.typed;
    EXPECT_EQ(localKit.DropInfo.Handle, c.name);
    EXPECT_EQ(localKit.DropInfo.RealName, c.name);
  }
}

}  // namespace
}  // namespace midway
