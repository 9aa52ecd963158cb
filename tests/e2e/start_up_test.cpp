// The real program's start-up as a BBS meets it: the usage text, the drop-file and connection
// failures the kit ends on, and the refusal of a terminal without ANSI.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/file_test_support.h"
#include "tests/e2e/midway_door.h"

namespace e2e {
namespace {

using testsupport::ProgramResult;
using testsupport::RunProgram;
using Stopwatch = std::chrono::steady_clock;

// The usage text names the program by its file name: midway, or midway.exe on Windows.
const std::string kName = kMidway.filename().string();
const std::vector<std::string> kUsageLines = {
    "",
    " USAGE: " + kName + " <PARAMETERS>",
    "",
    " Load settings from a dropfile (DOOR32.SYS, DOOR.SYS, DORINFO*.DEF or INFO.*)",
    "  -D         PATH\\FILENAME OF DROPFILE",
    " Example: " + kName + " -DC:\\BBS\\NODE1\\DOOR32.SYS",
    "",
    " Pass settings on command-line",
    "  -N         NODE NUMBER",
    "  -S         SOCKET HANDLE",
    " Example: " + kName + " -N1 -S1000",
    "",
    " Run in local mode",
    "  -L         LOCAL MODE",
    " Example: " + kName + " -L",
    "",
    " Optional parameters",
    "  -X         DISABLE COMM ROUTINES (STDIO MODE)",
    "",
};

// The text as console lines, each ended by CR LF; an unended last line is kept as it is.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::string UsageText() {
  std::string text;
  for (const auto& line : kUsageLines) text += line + "\r\n";
  return text;
}

double Seconds(Stopwatch::duration d) { return std::chrono::duration<double>(d).count(); }

class UsageOption : public ::testing::TestWithParam<const char*> {};

TEST_P(UsageOption, PrintsTheUsageTextAndEnds) {
  const ProgramResult result = RunProgram(kMidway, {.args = {GetParam()}});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(Lines(result.out), kUsageLines);
}

INSTANTIATE_TEST_SUITE_P(DashAndSlash, UsageOption, ::testing::Values("-?", "/?"));

TEST(StartUp, DropFileModeWithoutAPathShowsTheUsageText) {
  const ProgramResult result = RunProgram(kMidway, {.args = {"-D"}});
  ASSERT_TRUE(result.exitStatus.has_value()) << result.out;
  EXPECT_NE(*result.exitStatus, 0);
  ASSERT_GE(result.out.size(), UsageText().size()) << result.out;
  EXPECT_EQ(Lines(result.out.substr(result.out.size() - UsageText().size())), kUsageLines);
}

TEST(StartUp, AMissingDropFileEndsAfterTheKitsMessageAndPause) {
  testfiles::TempDir dir;
  const std::string drop = (dir / "DOOR32.SYS").string();
  const auto began = Stopwatch::now();
  const ProgramResult result = RunProgram(kMidway, {.args = {"-D" + drop}, .workDir = dir.path()});
  const double took = Seconds(Stopwatch::now() - began);
  ASSERT_TRUE(result.exitStatus.has_value());
  EXPECT_NE(*result.exitStatus, 0);
  EXPECT_EQ(Lines(result.out),
            std::vector<std::string>{"  Drop File Does Not Exist Or Is Not Supported: " + drop});
  // Said once: a BBS may hand the door's standard error to the caller as well.
  EXPECT_EQ(result.err, "");
  EXPECT_NE(testfiles::ReadFile(dir / "midway.log")
                .find(" caller -: start-up failed: Drop File Does Not Exist Or Is Not Supported: " +
                      drop + "\n"),
            std::string::npos);
  EXPECT_GE(took, 2.4);
  EXPECT_LT(took, 4.5);
  EXPECT_FALSE(std::filesystem::exists(dir / "jambplay.dat"));
}

// A DOOR32.SYS for a telnet caller on the given handle.
std::string Door32(const std::string& handle) {
  return "2\r\n" + handle + "\r\n38400\r\nTest BBS\r\n1\r\nPat\r\nPat\r\n100\r\n60\r\n1\r\n1\r\n";
}

class InvalidHandle : public ::testing::TestWithParam<const char*> {};

TEST_P(InvalidHandle, IsRefusedWithTheKitsMessage) {
  testfiles::TempDir dir;
  testfiles::WriteFile(dir / "DOOR32.SYS", Door32(GetParam()));
  const auto began = Stopwatch::now();
  const ProgramResult result =
      RunProgram(kMidway, {.args = {"-D" + (dir / "DOOR32.SYS").string()}, .workDir = dir.path()});
  const double took = Seconds(Stopwatch::now() - began);
  ASSERT_TRUE(result.exitStatus.has_value());
  EXPECT_NE(*result.exitStatus, 0);
  const std::vector<std::string> lines = Lines(result.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], std::string("  Invalid comm number: ") + GetParam());
  // -1 is what a BBS that runs doors on standard input and output writes: the sysop is told.
  EXPECT_EQ(lines.size(), std::string(GetParam()) == "-1" ? 2u : 1u) << result.out;
  EXPECT_GE(took, 2.4);
  EXPECT_FALSE(std::filesystem::exists(dir / "jambplay.dat"));
}

// 77: no such descriptor in the program; -1: what some BBSes write for "none".
INSTANTIATE_TEST_SUITE_P(Handles, InvalidHandle, ::testing::Values("77", "-1"));

TEST(StartUp, ACallerGoneBeforeTheFirstByteIsNoCarrier) {
  // RunProgram's standard input is a socket whose far end has already stopped sending:
  // the line is dead before the program looks at it. On Windows standard input is a file.
  if (kMidway.extension() == ".exe") GTEST_SKIP() << "standard input is no socket on Windows";
  testfiles::TempDir dir;
  testfiles::WriteFile(dir / "DOOR32.SYS", Door32("0"));
  const auto began = Stopwatch::now();
  const ProgramResult result =
      RunProgram(kMidway, {.args = {"-D" + (dir / "DOOR32.SYS").string()}, .workDir = dir.path()});
  const double took = Seconds(Stopwatch::now() - began);
  ASSERT_TRUE(result.exitStatus.has_value());
  EXPECT_NE(*result.exitStatus, 0);
  EXPECT_EQ(Lines(result.out), std::vector<std::string>{"  No Carrier Detected"});
  EXPECT_GE(took, 2.4);
  EXPECT_FALSE(std::filesystem::exists(dir / "jambplay.dat"));
}

TEST(StartUp, ATerminalWithoutAnsiIsRefusedAndNothingIsWritten) {
  DoorRunner door(kMidway, {.emulation = 0});
  door.Start();
  EXPECT_EQ(door.WaitExit(6s), 0) << door.Log();
  const VirtualScreen& s = door.Screen();
  EXPECT_EQ(s.Text(1, 2, 50), "Sorry - the Jamboree needs ANSI graphics to shine.") << s.Dump();
  EXPECT_EQ(s.Text(1, 3, 60), "Please enable ANSI in your terminal and step right up again!");
  EXPECT_EQ(door.Received().find('\x1b'), std::string::npos)
      << "a terminal without ANSI must get no escape sequences";
  EXPECT_TRUE(door.OutputEnded());
  EXPECT_EQ(FilesIn(door), std::vector<std::string>{"DOOR32.SYS"});
}

}  // namespace
}  // namespace e2e
