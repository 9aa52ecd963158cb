// The kit's operations as a caller sees them: colour codes, keys, line input, the periodic
// checks and the start-up paths.
#include "doorkit/kit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "doorkit/session_end.h"
#include "tests/support/scripted_terminal.h"
#include "tests/support/virtual_clock.h"
#include "tests/support/virtual_screen.h"

namespace doorkit {
namespace {

using testsupport::ScreenOf;
using testsupport::ScriptedFactory;
using testsupport::ScriptedTerminal;
using testsupport::VirtualClock;
using testsupport::VirtualScreen;

// Each test gets its own clock, terminal, factory and kit. The members must stay in this order,
// because each initialiser uses members declared above it.
class KitTest : public ::testing::Test {
 protected:
  // Starts a visit as node 1 on socket 7 with no drop file. It leaves the terminal set to hang up
  // once its script is empty, so a test that waits for time to pass must call
  // HangUpWhenDone(false) again first.
  void Start(bool remote = true) {
    terminal_.SetRemote(remote);
    terminal_.HangUpWhenDone(false);  // the caller is there at start-up
    kit_.KitStartup({"-N1", "-S7"});
    terminal_.HangUpWhenDone(true);
  }
  // Runs f and returns the exit code carried by the SessionEnd it throws; other exceptions pass
  // through. If f returns normally the test fails, and -1 matches neither of the codes the tests
  // expect, 0 and 1.
  int ExitCodeOf(const std::function<void()>& f) {
    try {
      f();
    } catch (const SessionEnd& e) {
      return e.ExitCode;
    }
    ADD_FAILURE() << "the visit did not end";
    return -1;
  }
  VirtualClock clock_;
  ScriptedTerminal terminal_{clock_};
  ScriptedFactory factory_{terminal_};
  Kit kit_{clock_, factory_};
};

TEST_F(KitTest, ColourCodes) {
  Start();
  kit_.KitClearScreen();
  // After the bar come two hex digits, background then foreground: 1F gives 15 on 1. In 8C the
  // high bit does not reach the background, so D is 12 on 0. The last bar has no digits after it
  // and shows as text in the colour still in force.
  kit_.KitWrite("|1FA|07B|0AC|8CD|");
  kit_.KitGotoXY(1, 2);
  kit_.KitWrite("x|G1y| 1z|0");  // not codes: no two hex digits, or in the last two characters
  // The screen is built from what the terminal has received, so text the kit still holds back must
  // go out first.
  kit_.Flush();
  const VirtualScreen s = ScreenOf(terminal_);
  struct {
    int col, fg, bg;
    char ch;
  } cells[] = {{1, 15, 1, 'A'}, {2, 7, 0, 'B'}, {3, 10, 0, 'C'}, {4, 12, 0, 'D'}, {5, 12, 0, '|'}};
  for (const auto& c : cells) {
    EXPECT_EQ(s.Char(c.col, 1), static_cast<char32_t>(c.ch)) << c.col;
    EXPECT_EQ(s.Fg(c.col, 1), c.fg) << c.col;
    EXPECT_EQ(s.Bg(c.col, 1), c.bg) << c.col;
  }
  EXPECT_EQ(s.Text(1, 2, 11), "x|G1y| 1z|0");
}

TEST_F(KitTest, TextAttrKeepsTheBackgroundAndLiteralTextShowsNoCodes) {
  Start();
  kit_.KitClearScreen();
  kit_.KitSetAttr(0x1F);
  // This replaces the foreground alone: 0x1F becomes 0x1E, so Y is yellow 14 on the blue
  // background 1 set before.
  kit_.KitTextAttr(14);
  kit_.KitWrite("Y");
  // The bar code prints as three plain characters, and ESC and BEL each turn into a question mark,
  // so a name cannot clear the screen or change colours. The literal is split because B is a hex
  // digit and would otherwise be read as part of \x07.
  kit_.KitWriteLiteral(
      "|0A\x1b[2J\x07"
      "Bob");
  kit_.Flush();
  const VirtualScreen s = ScreenOf(terminal_);
  EXPECT_EQ(s.Fg(1, 1), 14);
  EXPECT_EQ(s.Bg(1, 1), 1);
  EXPECT_EQ(s.Text(2, 1, 10), "|0A?[2J?Bo");
  // Column 3 holds the 0 of the bar code. Had the code been obeyed, what follows would be in
  // colour 10 and not 14.
  EXPECT_EQ(s.Fg(3, 1), 14);
}

TEST_F(KitTest, InputEditsWithinItsRules) {
  Start();
  // The script runs empty between cases, and a terminal that has hung up stays closed, so the
  // caller must stay on the line for the whole table.
  terminal_.HangUpWhenDone(false);
  struct Case {
    const char* name;
    std::string keys;
    const char* initial;
    int maxLength;
    const char* result;
  } cases[] = {
      {"typed and Enter", "Bob\r", "", 25, "Bob"},
      {"only allowed characters", "B-o!b\r", "", 25, "Bob"},
      {"maximum length", "abcdefgh\r", "", 5, "abcde"},
      {"backspace", "abx\bc\r", "", 25, "abc"},
      {"delete as backspace",
       "abx\x7f"
       "c\r",
       "", 25, "abc"},
      {"Ctrl-Y clears", "abc\x19xy\r", "", 25, "xy"},
      {"Esc gives back the initial text", "abc\x1b", "Old", 25, "Old"},
      {"initial text cut to the maximum", "\r", "Longname", 4, "Long"},
      {"initial text kept and extended", "s\r", "Pat", 25, "Pats"},
      {"arrows ignored", "a\x1b[Db\r", "", 25, "ab"},
  };
  for (const auto& c : cases) {
    terminal_.Key(c.keys);
    // Set to something other than the field's 0x1F, so the check below can tell that KitInput put
    // the old colour back.
    kit_.KitSetAttr(0x03);
    // The arguments are the initial text, the allowed characters, the mask (0 shows what is
    // typed), the maximum length, the field width and the field colour.
    const std::string got =
        kit_.KitInput(c.initial, "abcdefghijklmnopqrstuvwxyzBOLPxy", 0, c.maxLength, 25, 0x1F);
    EXPECT_EQ(got, c.result) << c.name;
    EXPECT_EQ(kit_.CurrentAttr(), 0x03) << c.name << ": colour restored";
  }
}

TEST_F(KitTest, InputShowsTheFieldMaskedAndEndsTheLine) {
  Start();
  kit_.KitClearScreen();
  kit_.KitWrite("PW: ");
  terminal_.Key("secret\r");
  EXPECT_EQ(kit_.KitInput("", "abcdefghijklmnopqrstuvwxyz", '*', 10, 10, 0x0F), "secret");
  kit_.Flush();
  const VirtualScreen s = ScreenOf(terminal_);
  // The prompt takes columns 1 to 4, so the six typed letters show as stars in columns 5 to 10
  // while the returned text is still the word itself.
  EXPECT_EQ(s.Text(1, 1, 10), "PW: ******");
  EXPECT_EQ(s.Fg(5, 1), 15);
  // Enter moves the cursor to the start of the next row, so code that prints after an input must
  // not add a line break of its own unless it wants a blank row.
  EXPECT_EQ(s.CursorRow(), 2);
  EXPECT_EQ(s.CursorCol(), 1);
}

// A field typed to its full length shows every character, the first too (a booth's 20-letter
// name, a 50-character line for the rail); only a text longer than the field scrolls.
TEST_F(KitTest, InputShowsTheWholeFieldAtItsFullLength) {
  Start();
  struct Case {
    // The maximum limits the text and the width limits what is visible. With 30 and 10, twelve
    // letters are all accepted, but a and b scroll off and the field shows c to l.
    int maxLength, width;
    std::string keys, shown;
  } cases[] = {
      {20, 20, "abcdefghijklmnopqrst", "abcdefghijklmnopqrst"},
      {50, 50, std::string(49, 'x') + "y", std::string(49, 'x') + "y"},
      {20, 20, "abcdefghijklmnopqrstuv", "abcdefghijklmnopqrst"},  // none past the maximum
      {20, 20, "abcdefghijklmnopqrst\b", "abcdefghijklmnopqrs "},
      {30, 10, "abcdefghijkl", "cdefghijkl"},  // longer than its field: the end shows
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    terminal_.HangUpWhenDone(false);
    kit_.KitClearScreen();
    kit_.KitGotoXY(6, 14);
    terminal_.Key(c.keys + "\r");
    kit_.KitInput("", "abcdefghijklmnopqrstuvwxyz", 0, c.maxLength, c.width, 0x0F);
    kit_.Flush();
    const VirtualScreen s = ScreenOf(terminal_);
    // One column more than the field is read, and it must be blank. For a width of 20 that is
    // columns 6 to 26, so a character spilling over the right edge would show in column 26.
    EXPECT_EQ(s.Text(6, 14, c.width + 1), c.shown + std::string(c.width + 1 - c.shown.size(), ' '))
        << s.Dump();
    // The field starts in column 6. Redrawing, scrolling or backspacing must not touch the five
    // columns to its left.
    EXPECT_EQ(s.Text(1, 14, 5), "     ") << "nothing left of the field";
    EXPECT_EQ(s.Fg(6, 14), 15);
  }
}

TEST_F(KitTest, ReadKeyDecodesArrowsAndEscape) {
  Start();
  terminal_.HangUpWhenDone(false);
  terminal_.Key("\x1b[C");
  terminal_.Key("x");
  terminal_.Key("\x1b");
  // The right arrow comes back as 77, which is also the code of the letter M. LastKeyExtended
  // tells the two apart, and the plain key that follows must clear it.
  EXPECT_EQ(kit_.KitReadKey(), 77);
  EXPECT_TRUE(kit_.LastKeyExtended);
  EXPECT_EQ(kit_.KitReadKey(), 'x');
  EXPECT_FALSE(kit_.LastKeyExtended);
  // The ESC byte may be the start of an arrow sequence, so the kit cannot report it at once. It
  // waits 500 ms of virtual time for more bytes and then returns 27.
  const int64_t before = clock_.NowMs();
  EXPECT_EQ(kit_.KitReadKey(), 27);
  EXPECT_EQ(clock_.NowMs() - before, 500) << "a lone ESC waits for the rest of a sequence";
}

TEST_F(KitTest, IdleLimitEndsARemoteVisitAfter300Seconds) {
  Start();
  terminal_.HangUpWhenDone(false);
  const int64_t start = clock_.NowMs();
  // Output from here on is all that the second screen below is fed, so start-up text cannot get
  // into the comparison.
  terminal_.Mark();
  EXPECT_EQ(ExitCodeOf([&] { kit_.KitReadKey(); }), 0);
  const int64_t waited = clock_.NowMs() - start;
  EXPECT_GT(waited, 300'000);
  // The upper bound leaves two seconds for the limit to be noticed, plus the pause that gives the
  // caller time to read the message.
  EXPECT_LE(waited, 302'000 + kExitPauseMs);
  VirtualScreen s(terminal_.SinceMark());
  EXPECT_EQ(s.Text(1, 1, 48), "  Idle Time Limit Exceeded.  Returning To BBS...");
}

TEST_F(KitTest, AKeyResetsTheIdleTimer) {
  Start();
  terminal_.HangUpWhenDone(false);
  const int64_t start = clock_.NowMs();
  terminal_.KeyAt(start + 200'000, "a");
  EXPECT_EQ(kit_.KitReadKey(), 'a');
  EXPECT_EQ(ExitCodeOf([&] { kit_.KitReadKey(); }), 0);
  // The key comes at 200 s and the 300 s limit counts again from there, so the visit lasts beyond
  // 500 s. Without the reset it would end soon after 300 s.
  EXPECT_GT(clock_.NowMs() - start, 500'000);
}

TEST_F(KitTest, TimeAllowedRunsOut) {
  Start();
  // Sixty seconds is well below the 300 s idle limit, so it is the time allowed that ends this
  // visit.
  kit_.DropInfo.SecondsAllowed = 60;
  terminal_.HangUpWhenDone(false);
  const int64_t start = clock_.NowMs();
  terminal_.Mark();
  EXPECT_EQ(ExitCodeOf([&] { kit_.KitReadKey(); }), 0);
  EXPECT_LE(clock_.NowMs() - start, 61'000 + kExitPauseMs);
  VirtualScreen s(terminal_.SinceMark());
  EXPECT_TRUE(s.Contains("  Your Time Has Expired.  Returning To BBS...")) << s.Dump();
}

TEST_F(KitTest, CarrierLossEndsAtTheNextKeyWait) {
  Start();
  // Start left the terminal set to hang up when its script is empty, so the line closes as soon as
  // this one key has been read.
  terminal_.Key("a");
  EXPECT_EQ(kit_.KitReadKey(), 'a');
  terminal_.Mark();
  const int64_t start = clock_.NowMs();
  // KitKeyPressed merely asks whether a key is there, yet it too must end the visit, or a game
  // loop that polls would run on with no caller.
  EXPECT_EQ(ExitCodeOf([&] { kit_.KitKeyPressed(); }), 0);
  EXPECT_NE(
      std::string(terminal_.SinceMark()).find("   Caller Dropped Carrier.  Returning To BBS..."),
      std::string::npos);
  EXPECT_EQ(clock_.NowMs(), start) << "no pause: nobody is left to read the message";
}

// A caller who stops reading: output waits no longer than the limits allow, then the visit
// ends as a lost carrier.
TEST_F(KitTest, OutputThatCannotGoEndsTheVisitWithinTheLimits) {
  // The limit that runs out first decides the wait. In the last row all but 5,000 ms of the idle
  // limit is spent before the output blocks, so 5,000 ms is all that remains, although the other
  // two limits have longer to go.
  const struct {
    const char* name;
    int secondsAllowed;
    int64_t idleSpentMs;  // since the last key, before the output blocks
    int64_t expectedWaitMs;
  } cases[] = {
      {"the stall limit", 3600, 0, kOutputStallMs},
      {"the time limit", 20, 0, 20'000},
      {"the idle limit", 3600, kIdleLimitMs - 5'000, 5'000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every row ends its visit and moves the time, so it gets a clock, terminal and kit of its own
    // in place of the fixture's.
    VirtualClock clock;
    ScriptedTerminal terminal(clock);
    ScriptedFactory factory(terminal);
    Kit kit(clock, factory);
    terminal.HangUpWhenDone(false);
    kit.KitStartup({"-N1", "-S7"});
    kit.DropInfo.SecondsAllowed = c.secondsAllowed;
    // Time passes here without a key, which uses up part of the idle limit before the terminal
    // stops taking output.
    clock.Advance(c.idleSpentMs);
    terminal.StopReading();
    kit.KitWrite("a screen the caller never takes");
    // Taken after KitWrite, because the whole wait must fall in KitReadKey, which sends pending
    // output before it waits for a key.
    const int64_t start = clock.NowMs();
    EXPECT_THROW(kit.KitReadKey(), SessionEnd);
    EXPECT_EQ(clock.NowMs() - start, c.expectedWaitMs);
    // One failed flush settles it. Another attempt, say for a farewell message, could cost the
    // caller's node a further wait.
    EXPECT_EQ(terminal.FailedFlushes(), 1);
  }
}

// A hang-up during a pause ends the pause at once; the next key wait ends the visit.
TEST_F(KitTest, APauseEndsWhenTheCallerHangsUp) {
  Start();
  terminal_.HangUpWhenDone(false);
  const int64_t start = clock_.NowMs();
  terminal_.HangUpAt(start + 300);
  // The pause returns normally after 300 of its 4,000 ms and throws nothing. Ending the visit is
  // left to KitReadKey below, which adds no exit pause, so the clock still stands at 300.
  kit_.KitDelay(4000);
  EXPECT_EQ(clock_.NowMs() - start, 300);
  kit_.KitDelay(600);  // a pause after the hang-up does not wait at all
  EXPECT_EQ(clock_.NowMs() - start, 300);
  EXPECT_EQ(ExitCodeOf([&] { kit_.KitReadKey(); }), 0);
  EXPECT_EQ(clock_.NowMs() - start, 300);
}

// The clock the game hands to its file locks: a lock wait ends the visit once the caller is
// gone, instead of waiting out another node's lock.
TEST_F(KitTest, ALockWaitEndsTheVisitWhenTheCallerHangsUp) {
  // Before any caller is attached (a file access in a tool or a test): an ordinary sleep.
  const int64_t before = clock_.NowMs();
  kit_.GetClock().SleepMs(100);
  EXPECT_EQ(clock_.NowMs() - before, 100);
  Start();
  terminal_.HangUpWhenDone(false);
  // This is the kit's own clock, which watches the caller while it sleeps. Sleeping on clock_
  // directly would just move the time on.
  Clock& clock = kit_.GetClock();
  clock.SleepMs(100);  // a caller still there: an ordinary wait
  const int64_t start = clock_.NowMs();
  terminal_.HangUpAt(start + 150);
  EXPECT_EQ(ExitCodeOf([&] {
              // Undisturbed, the loop would take 50 times 100 ms, or 5 s. The caller leaves after
              // 150 ms, so the second sleep is cut halfway and throws SessionEnd out of the loop.
              for (int attempt = 0; attempt < 50; ++attempt) clock.SleepMs(100);
            }),
            0);
  EXPECT_EQ(clock_.NowMs() - start, 150);
}

// A wait the lock notes on the game's clock becomes a line of the sysop's log.
TEST_F(KitTest, AWaitNotedOnTheGamesClockGoesToTheSysopsLog) {
  const std::filesystem::path log =
      std::filesystem::temp_directory_path() / ("kit-wait-" + std::to_string(getpid()) + ".log");
  // The test reads the first line of the log, so a file left behind under the same process number
  // must go first.
  std::filesystem::remove(log);
  kit_.LogPath = log;
  Start();
  kit_.GetClock().NoteWait("waiting for the lock file jamb.lck");
  std::ifstream in(log);
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_NE(line.find(" node 1 caller "), std::string::npos) << line;
  // The noted text closes the line unchanged, after the part that names the node and the caller.
  EXPECT_TRUE(line.ends_with(": waiting for the lock file jamb.lck")) << line;
  in.close();
  std::filesystem::remove(log);
}

TEST_F(KitTest, LocalSessionsHaveNoIdleLimit) {
  terminal_.SetRemote(false);
  // With no arguments the kit starts in local mode and calls this hook to ask who is playing. An
  // empty one lets start-up go on without any keys.
  kit_.Hooks.LocalLogin = [] {};
  kit_.KitStartup({});
  EXPECT_EQ(factory_.LastOpened(), ScriptedFactory::Opened::Console);
  // The key comes after 900 s, three times the idle limit of a remote caller, and must still be
  // delivered.
  terminal_.KeyAt(clock_.NowMs() + 900'000, "k");
  EXPECT_EQ(kit_.KitReadKey(), 'k');
}

TEST_F(KitTest, WaitForKeyReturnsEarlyOnAKey) {
  Start();
  const int64_t start = clock_.NowMs();
  terminal_.HangUpWhenDone(false);
  terminal_.KeyAt(start + 30, "z");
  // WaitForKey reports the key but does not take it, so KitReadKey still gets the z afterwards.
  EXPECT_TRUE(kit_.WaitForKey(1000));
  EXPECT_EQ(clock_.NowMs() - start, 30);
  EXPECT_EQ(kit_.KitReadKey(), 'z');
  EXPECT_FALSE(kit_.WaitForKey(250));
  // With no key the full 250 ms pass, on top of the 30 already gone.
  EXPECT_EQ(clock_.NowMs() - start, 280);
}

// These tests call KitStartup themselves with their own arguments instead of going through Start,
// and keep their drop files in a directory that is made and removed around each test.
class KitStartupTest : public KitTest {
 protected:
  // The test's name is part of the path, so different tests do not share a DOOR32.SYS. It can be
  // used in an initialiser because gtest sets the current test before it constructs the fixture.
  std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() /
      ("kit_startup_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { std::filesystem::create_directories(dir_); }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Door32(const std::string& commType, const std::string& handle,
                     const std::string& emulation = "1") {
    const auto path = dir_ / "DOOR32.SYS";
    // Binary mode keeps the CR LF pairs as written. The stream is a temporary that closes at the
    // end of the statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << commType << "\r\n"
                                          << handle << "\r\n38400\r\nBBS\r\n1\r\nReal Name\r\n"
                                          << "Handle\r\n100\r\n30\r\n"
                                          << emulation << "\r\n2\r\n";
    return path.string();
  }
};

TEST_F(KitStartupTest, UsageForQuestionMarkEitherWay) {
  kit_.ProgramFile = "midway";
  for (const char* arg : {"-?", "/?"}) {
    EXPECT_EQ(ExitCodeOf([&] { kit_.KitStartup({arg}); }), 0) << arg;
  }
  EXPECT_NE(factory_.ConsoleText().find(" USAGE: midway <PARAMETERS>"), std::string::npos);
  // Usage is answered before a connection is opened, so it goes to the factory's console.
  EXPECT_FALSE(kit_.Connected());
}

TEST_F(KitStartupTest, MissingDropFileIsReportedAfterAPause) {
  const std::string path = (dir_ / "DOOR32.SYS").string();
  // The test's directory exists but nothing has written the file. The error ends start-up with
  // code 1, after exactly the exit pause.
  const int64_t start = clock_.NowMs();
  EXPECT_EQ(ExitCodeOf([&] { kit_.KitStartup({"-D" + path}); }), 1);
  EXPECT_EQ(clock_.NowMs() - start, kExitPauseMs);
  EXPECT_NE(factory_.ConsoleText().find("  Drop File Does Not Exist Or Is Not Supported: " + path),
            std::string::npos);
}

TEST_F(KitStartupTest, DropFileOpensTheSocketItNames) {
  terminal_.HangUpWhenDone(false);
  kit_.KitStartup({"-D" + Door32("2", "9")});
  EXPECT_EQ(factory_.LastOpened(), ScriptedFactory::Opened::Socket);
  EXPECT_EQ(factory_.SocketHandle(), 9);
  // The name comes from the alias line of the drop file, not from the line with the real name. The
  // 30 minutes given there become 1,800 seconds.
  EXPECT_EQ(kit_.DropInfo.UserName, "Handle");
  EXPECT_EQ(kit_.DropInfo.SecondsAllowed, 1800);
}

TEST_F(KitStartupTest, InvalidCommHandle) {
  EXPECT_EQ(ExitCodeOf([&] { kit_.KitStartup({"-D" + Door32("2", "-1")}); }), 1);
  EXPECT_NE(factory_.ConsoleText().find("  Invalid comm number: -1"), std::string::npos);
  // From here the factory returns no connection for a socket. A handle that looks valid but cannot
  // be opened must give the same message as the -1 above.
  factory_.RefuseSockets();
  EXPECT_EQ(ExitCodeOf([&] { kit_.KitStartup({"-N1", "-S44"}); }), 1);
  EXPECT_NE(factory_.ConsoleText().find("  Invalid comm number: 44"), std::string::npos);
}

TEST_F(KitStartupTest, NoCarrierAtStart) {
  // The line is already closed when start-up looks at it. That counts as a failed start with code
  // 1, whereas losing the caller later ends with 0.
  terminal_.HangUp();
  EXPECT_EQ(ExitCodeOf([&] { kit_.KitStartup({"-N1", "-S5"}); }), 1);
  EXPECT_NE(factory_.ConsoleText().find("  No Carrier Detected"), std::string::npos);
}

TEST_F(KitStartupTest, StdioIsRemoteWhateverTheDropFileSays) {
  terminal_.HangUpWhenDone(false);
  kit_.KitStartup({"-X", "-D" + Door32("0", "-1")});
  EXPECT_EQ(factory_.LastOpened(), ScriptedFactory::Opened::Stdio);
  // The drop file gives type 0, local. -X has to override it, or the caller would be treated as
  // someone at the console.
  EXPECT_NE(kit_.DropInfo.CommType, 0);
  EXPECT_EQ(factory_.ConsoleText(), "");
}

TEST_F(KitStartupTest, SocketFromTheCommandLineCallerFromTheDropFile) {
  terminal_.HangUpWhenDone(false);
  // The drop file says local; the BBS hands the socket on the command line, split or glued.
  kit_.KitStartup({"-N3", "-S", "12", "-D", Door32("0", "-1")});
  EXPECT_EQ(factory_.LastOpened(), ScriptedFactory::Opened::Socket);
  EXPECT_EQ(factory_.SocketHandle(), 12);
  // The command line wins for the node, 3 against the file's 2, and for the connection, type 2
  // against 0. The file still supplies the name.
  EXPECT_EQ(kit_.DropInfo.NodeNumber, 3);
  EXPECT_EQ(kit_.DropInfo.CommType, 2);
  EXPECT_EQ(kit_.DropInfo.UserName, "Handle");
}

TEST_F(KitStartupTest, SocketWithAMissingDropFileIsReported) {
  // A usable socket does not make up for a drop file that was named but cannot be found: start-up
  // must stop and not go on without the caller's details.
  EXPECT_EQ(ExitCodeOf([&] {
              kit_.KitStartup({"-N3", "-S12", "-D" + (dir_ / "x.sys").string()});
            }),
            1);
  EXPECT_NE(factory_.ConsoleText().find("  Drop File Does Not Exist"), std::string::npos);
}

TEST_F(KitStartupTest, HandleMinusOneSaysToAddX) {
  EXPECT_EQ(ExitCodeOf([&] { kit_.KitStartup({"-D" + Door32("2", "-1")}); }), 1);
  EXPECT_NE(factory_.ConsoleText().find("add -X"), std::string::npos);
}

TEST_F(KitStartupTest, LocalModeAsksForANameThenClears) {
  terminal_.SetRemote(false);
  bool asked = false;
  kit_.Hooks.LocalLogin = [&] {
    asked = true;
    kit_.KitWrite("name? ");
    kit_.DropInfo.Handle = "Sysop";
  };
  std::vector<std::pair<char, std::string>> options;
  // Switches the kit has no use for itself come here: the letter in upper case, the rest unchanged
  // and possibly empty. -L is handled by the kit and must not appear in the list.
  kit_.Hooks.Option = [&](char letter, const std::string& rest) {
    options.emplace_back(letter, rest);
  };
  kit_.KitStartup({"-L", "-t", "/Qxyz"});
  EXPECT_TRUE(asked);
  // The hook sets just the handle; the kit fills in the user name from it after the hook returns.
  EXPECT_EQ(kit_.DropInfo.UserName, "Sysop");
  EXPECT_EQ(kit_.DropInfo.CommType, 0);
  EXPECT_EQ(options, (std::vector<std::pair<char, std::string>>{{'T', ""}, {'Q', "xyz"}}));
  EXPECT_EQ(ScreenOf(terminal_).Row(1), std::string(80, ' ')) << "cleared after the login";
}

}  // namespace
}  // namespace doorkit

namespace doorkit {
namespace {

// A caller who never stops sending: the kit takes keys as the game asks for them.
class Flood final : public Connection {
 public:
  void Write(std::string_view) override {}
  void Flush() override {}
  // A byte is ready on every call, whatever the timeout, and no time passes. A loop that read
  // until the input ran dry would never finish.
  ReadResult Read(int64_t) override {
    ++reads;
    return {ReadStatus::Byte, 'k'};
  }
  bool Remote() const override { return true; }
  int reads = 0;
};

TEST(KitFlood, EndlessInputDoesNotPileUp) {
  testsupport::VirtualClock clock;
  // Needed just to build the factory; the kit reads from the Flood attached below.
  testsupport::ScriptedTerminal unused(clock);
  testsupport::ScriptedFactory factory(unused);
  Kit kit(clock, factory);
  auto flood = std::make_unique<Flood>();
  // The kit takes ownership in Attach, so the plain pointer is kept to read the counter, and is
  // valid while the kit holds the connection.
  Flood* f = flood.get();
  kit.Attach(std::move(flood));
  EXPECT_EQ(kit.KitReadKey(), 'k');
  // Some reading ahead is allowed, but it must be bounded.
  EXPECT_LE(f->reads, 100);
}

}  // namespace
}  // namespace doorkit
