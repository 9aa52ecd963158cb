// The real program in local mode on a terminal of its own (a pseudo-terminal), as the sysop
// sees it: the login, the title in UTF-8, the status line on row 25, the terminal restored.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "doorkit/cp437.h"
#include "tests/common/file_test_support.h"
#include "tests/support/virtual_screen.h"

namespace {

// Turns the console's UTF-8 back into code page 437 bytes for the test screen.
std::string Utf8ToCp437(const std::string& in) {
  std::string out;
  for (size_t i = 0; i < in.size();) {
    const auto c = static_cast<unsigned char>(in[i]);
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    const int len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    char32_t cp = c & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
    for (int k = 1; k < len && i + k < in.size(); ++k) cp = (cp << 6) | (in[i + k] & 0x3F);
    i += len;
    out.push_back(static_cast<char>(doorkit::UnicodeToCp437(cp).value_or('?')));
  }
  return out;
}

class LocalConsole : public ::testing::Test {
 protected:
  void Start(const std::vector<std::string>& args, unsigned short rows = 25) {
    winsize size{rows, 80, 0, 0};
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    ASSERT_GE(pid_, 0);
    if (pid_ == 0) {
      if (chdir(dir_.path().c_str()) != 0) _exit(127);
      std::vector<char*> argv{const_cast<char*>(MIDWAY_BINARY)};
      for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(MIDWAY_BINARY, argv.data());
      _exit(127);
    }
  }
  void TearDown() override {
    if (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }
  // Reads until the screen holds the text (or the time is up).
  bool ReadUntil(const std::string& text, int timeoutMs = 20000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
      if (screen_.Contains(text)) return true;
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, 50) > 0) {
        char buf[4096];
        const ssize_t n = read(master_, buf, sizeof buf);
        if (n <= 0) return screen_.Contains(text);
        utf8_.append(buf, static_cast<size_t>(n));
        // Feed whole characters only.
        size_t cut = utf8_.size();
        while (cut > 0 && (static_cast<unsigned char>(utf8_[cut - 1]) & 0xC0) == 0x80) --cut;
        if (cut > 0 && static_cast<unsigned char>(utf8_[cut - 1]) >= 0xC0) --cut;
        screen_.Feed(Utf8ToCp437(utf8_.substr(0, cut)));
        utf8_.erase(0, cut);
      }
    }
    return screen_.Contains(text);
  }
  void Type(const std::string& keys) {
    ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }
  // The exit status, or -1 when the program still runs after the timeout. Once the program
  // has closed the terminal a read returns at once, so the time is counted, not the reads.
  int WaitExit(int timeoutMs = 15000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    for (;;) {
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      if (std::chrono::steady_clock::now() >= end) return -1;
      ReadUntil("\x01never", 50);  // returns at once when the terminal has closed
      poll(nullptr, 0, 10);        // then only the exit is left to see
    }
  }

  testfiles::TempDir dir_;
  pid_t pid_ = -1;
  int master_ = -1;
  std::string utf8_;
  testsupport::VirtualScreen screen_;
};

TEST_F(LocalConsole, LoginTitleStatusLineAndGoodbye) {
  // Whatever the terminal showed before the door started is cleared first.
  screen_.Feed("\x1b[3;1Hleft over from the shell\x1b[20;5Hand more of it");
  Start({});
  ASSERT_TRUE(ReadUntil("Step right up! What's your name, friend?")) << screen_.Dump();
  EXPECT_TRUE(screen_.Contains("JAMBOREE - SEASON ONE  (local mode)"));
  EXPECT_FALSE(screen_.Contains("left over")) << screen_.Dump();
  EXPECT_FALSE(screen_.Contains("more of it")) << screen_.Dump();
  Type("Sal\r");
  ASSERT_TRUE(ReadUntil("- press any key -")) << screen_.Dump();
  // Code page 437 glyphs arrive as their Unicode characters.
  EXPECT_EQ(screen_.Cp437At(13, 3), 219);
  EXPECT_EQ(screen_.Fg(13, 3), 12);
  EXPECT_EQ(screen_.Cp437At(8, 14), 1);
  EXPECT_EQ(screen_.Cp437At(40, 10), 16);
  EXPECT_EQ(screen_.Cp437At(1, 17), 223);
  // The kit's status line below the game's 24 rows.
  EXPECT_NE(screen_.Row(25).find("Jamboree Season One v2026.8.6.2"), std::string::npos)
      << screen_.Dump();
  EXPECT_NE(screen_.Row(25).find("Sal"), std::string::npos);
  Type(" ");
  ASSERT_TRUE(ReadUntil("Welcome, Sal!")) << screen_.Dump();
  Type("Q");
  ASSERT_TRUE(ReadUntil("Returning to the BBS.")) << screen_.Dump();
  EXPECT_EQ(screen_.Find("Returning to the BBS."), (testsupport::VirtualScreen::Position{30, 15}))
      << screen_.Dump();
  EXPECT_EQ(screen_.Find("The lights of the midway dim behind you..."),
            (testsupport::VirtualScreen::Position{20, 8}));
  EXPECT_EQ(WaitExit(), 0);
  EXPECT_TRUE(std::filesystem::exists(dir_.path() / "jambplay.dat"));
  // The sysop's terminal is handed back clean: nothing of the door on it, the status line gone,
  // plain colours, and the shell's prompt on a fresh line at the top.
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(screen_.Row(row), std::string(80, ' ')) << row << "\n" << screen_.Dump();
  }
  EXPECT_EQ(screen_.CursorRow(), 1);
  EXPECT_EQ(screen_.CursorCol(), 1);
  EXPECT_EQ(screen_.PenAttr(), 0x07);
  // Rows scroll all the way down again: a line written on row 25 is not held under row 24.
  screen_.Feed("\x1b[25;1Hprompt$\n");
  EXPECT_EQ(screen_.Text(1, 24, 7), "prompt$") << screen_.Dump();
}

// A terminal of 24 rows has no room for the status line: the game's 24 rows fill it and the
// egg shelf stays whole.
TEST_F(LocalConsole, TwentyFourRowsLeaveTheStatusLineOut) {
  Start({"-L"}, 24);
  ASSERT_TRUE(ReadUntil("What's your name, friend?")) << screen_.Dump();
  Type("Sal\r");
  ASSERT_TRUE(ReadUntil("- press any key -")) << screen_.Dump();
  Type(" ");
  ASSERT_TRUE(ReadUntil("Welcome, Sal!")) << screen_.Dump();
  ASSERT_TRUE(ReadUntil("0/6")) << screen_.Dump();
  EXPECT_EQ(screen_.Text(2, 24, 7), "secrets") << screen_.Dump();
  EXPECT_FALSE(screen_.Contains("Jamboree Season One v2026")) << screen_.Dump();
  Type("Q");
  EXPECT_EQ(WaitExit(), 0);
}

TEST_F(LocalConsole, HangUpEndsTheVisitAndRestoresTheTerminal) {
  Start({"-L"});
  ASSERT_TRUE(ReadUntil("What's your name, friend?"));
  Type("Ann\r");
  ASSERT_TRUE(ReadUntil("- press any key -"));
  kill(pid_, SIGHUP);
  EXPECT_EQ(WaitExit(), 0);
  termios t{};
  ASSERT_EQ(tcgetattr(master_, &t), 0);
  EXPECT_NE(t.c_lflag & ICANON, 0u) << "cooked mode is back";
  EXPECT_NE(t.c_lflag & ECHO, 0u);
}

}  // namespace
