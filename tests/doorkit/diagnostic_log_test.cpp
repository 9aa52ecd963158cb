// The sysop's log: clean one-line events, and a start-up failure said once to whoever reads the
// door's output.
#include "doorkit/diagnostic_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "doorkit/kit.h"
#include "doorkit/session_end.h"
#include "tests/support/scripted_terminal.h"
#include "tests/support/virtual_clock.h"

namespace doorkit {
namespace {

const LocalDateTime kWhen{2026, 12, 15, 9, 40, 12};

TEST(DiagnosticLineText, ControlBytesAndRunsOfBlanksBecomeOneBlank) {
  const struct {
    const char* caller;
    const char* event;
    const char* line;
  } cases[] = {
      {"Pat", "start-up failed:  Drop File Does Not Exist",
       "2026-12-15 09:40:12 node 1 caller Pat: start-up failed: Drop File Does Not Exist"},
      {"Pat", "  Invalid comm number: -1\r\n  add -X  ",
       "2026-12-15 09:40:12 node 1 caller Pat: Invalid comm number: -1 add -X"},
      {" Big   Al\t", "carrier lost", "2026-12-15 09:40:12 node 1 caller Big Al: carrier lost"},
      {"", "\x1b[2Jidle limit", "2026-12-15 09:40:12 node 1 caller -: [2Jidle limit"},
  };
  for (const auto& c : cases) EXPECT_EQ(DiagnosticLine(kWhen, 1, c.caller, c.event), c.line);
}

// Redirects std::cerr for the life of the object.
class CapturedStandardError {
 public:
  CapturedStandardError() : old_(std::cerr.rdbuf(text_.rdbuf())) {}
  ~CapturedStandardError() { std::cerr.rdbuf(old_); }
  std::string Text() const { return text_.str(); }

 private:
  std::ostringstream text_;
  std::streambuf* old_;
};

class StartupFailureLog : public ::testing::Test {
 protected:
  StartupFailureLog() {
    std::filesystem::create_directories(dir_);
    kit_.LogPath = dir_ / "midway.log";
    kit_.ProgramFile = "midway";
  }
  ~StartupFailureLog() override { std::filesystem::remove_all(dir_); }
  int Start(const std::vector<std::string>& args) {
    try {
      kit_.KitStartup(args);
    } catch (const SessionEnd& e) {
      return e.ExitCode;
    }
    return -1;
  }
  std::string LogText() const {
    std::ifstream in(kit_.LogPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() /
      ("startup_failure_log_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
       "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  testsupport::VirtualClock clock_;
  testsupport::ScriptedTerminal terminal_{clock_};
  testsupport::ScriptedFactory factory_{terminal_};
  Kit kit_{clock_, factory_};
};

// A BBS that runs the door on standard I/O without -X gives the caller both standard output
// and standard error: the message reaches them once, and the log file keeps a clean line.
TEST_F(StartupFailureLog, TheMessageIsSaidOnceAndTheLogKeepsACleanLine) {
  const std::string path = (dir_ / "DOOR32.SYS").string();
  const CapturedStandardError standardError;
  EXPECT_EQ(Start({"-D" + path}), 1);
  EXPECT_EQ(standardError.Text(), "");
  EXPECT_EQ(factory_.ConsoleText(),
            "  Drop File Does Not Exist Or Is Not Supported: " + path + "\r\n");
  EXPECT_TRUE(LogText().ends_with(
      " node 0 caller -: start-up failed: Drop File Does Not Exist Or Is Not Supported: " + path +
      "\n"))
      << LogText();
}

TEST_F(StartupFailureLog, ABadCommandLineToo) {
  const CapturedStandardError standardError;
  EXPECT_EQ(Start({"-Sfoo"}), 1);
  EXPECT_EQ(standardError.Text(), "");
  const std::string log = LogText();
  EXPECT_NE(log.find("caller -: command line: "), std::string::npos) << log;
  EXPECT_EQ(log.find("  "), std::string::npos) << log;
}

// Events after start-up still reach standard error when that is not the caller's line.
TEST_F(StartupFailureLog, LaterEventsGoToStandardErrorAsWell) {
  terminal_.HangUpWhenDone(false);
  Start({"-N2", "-S5"});
  clock_.SetLocalNow(kWhen);
  const CapturedStandardError standardError;
  kit_.Log("carrier lost");
  EXPECT_EQ(standardError.Text(), "midway: 2026-12-15 09:40:12 node 2 caller -: carrier lost\n")
      << standardError.Text();
}

}  // namespace
}  // namespace doorkit
