// Start lines as real BBSes write them: the socket on the command line with the caller in the
// drop file, values as separate arguments, and handles that are not the caller's socket.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/file_test_support.h"
#include "tests/e2e/midway_door.h"

namespace e2e {
namespace {

using testsupport::DoorOptions;
using testsupport::ProgramResult;
using testsupport::RunProgram;

// Plays from the title to the goodbye and checks whose record was written.
void VisitAs(DoorRunner& door, const std::string& name) {
  door.Start();
  ASSERT_TRUE(door.ReadUntil(Prompting("Step right up!"))) << door.Screen().Dump() << door.Log();
  door.Send(" ");
  ASSERT_TRUE(door.ReadUntil(Shows({"Welcome, " + name + "!"}))) << door.Screen().Dump();
  door.Send("q");
  EXPECT_EQ(door.WaitExit(), 0) << door.Log();
  const auto players = PlayersIn(door);
  ASSERT_EQ(players.size(), 1u);
  EXPECT_EQ(players[0].Name, name);
}

// "-N1 -S<handle> -D <path>": the drop file says local (comm type 0, handle -1), as a BBS
// that passes the socket on the command line writes it.
TEST(BbsStart, SocketFromTheCommandLineCallerFromTheDropFile) {
  DoorRunner door(kMidway, {.userName = "Dana Scully",
                            .extraArgs = {"-N1", "-S{handle}", "-D", "{drop}"},
                            .dropArg = false,
                            .dropCommType = 0,
                            .dropHandle = -1});
  VisitAs(door, "Dana Scully");
}

TEST(BbsStart, ValuesAsSeparateArguments) {
  DoorRunner door(kMidway,
                  {.userName = "Fox", .extraArgs = {"-D", "{drop}", "-N", "2"}, .dropArg = false});
  VisitAs(door, "Fox");
}

// The door's own descriptors are not the caller: standard output and error (pipes here), low
// numbers nothing was handed on, and the kit's hang-up pipe, which sits at 100 and up.
class NotASocket : public ::testing::TestWithParam<const char*> {};

TEST_P(NotASocket, IsRefusedAndNothingIsPlayed) {
  testfiles::TempDir dir;
  const ProgramResult result =
      RunProgram(kMidway, {.args = {"-N1", std::string("-S") + GetParam()}, .workDir = dir.path()});
  ASSERT_TRUE(result.exitStatus.has_value());
  EXPECT_NE(*result.exitStatus, 0);
  EXPECT_NE(result.out.find(std::string("  Invalid comm number: ") + GetParam()), std::string::npos)
      << result.out;
  EXPECT_FALSE(std::filesystem::exists(dir / "jambplay.dat"));
}

INSTANTIATE_TEST_SUITE_P(Handles, NotASocket, ::testing::Values("1", "2", "3", "4", "100", "101"));

TEST(BbsStart, HandleMinusOneTellsTheSysopToAddX) {
  testfiles::TempDir dir;
  testfiles::WriteFile(
      dir / "DOOR32.SYS",
      "2\r\n-1\r\n38400\r\nTest BBS\r\n1\r\nPat\r\nPat\r\n100\r\n60\r\n1\r\n1\r\n");
  const ProgramResult result =
      RunProgram(kMidway, {.args = {"-D", (dir / "DOOR32.SYS").string()}, .workDir = dir.path()});
  EXPECT_NE(result.out.find("  Invalid comm number: -1"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("add -X"), std::string::npos) << result.out;
}

// Each season's program, the caller file it keeps and its log in the door directory.
struct SeasonFiles {
  std::filesystem::path program;
  std::string playerFile;
  std::string logFile;
};

void PrintTo(const SeasonFiles& season, std::ostream* os) { *os << season.program.filename(); }

class SeasonLog : public ::testing::TestWithParam<SeasonFiles> {};

// The sysop reads what went wrong in the door directory's log, with date, node and caller.
TEST_P(SeasonLog, DiagnosticsGoToTheLogInTheDoorDirectory) {
  const SeasonFiles& season = GetParam();
  testfiles::TempDir dir;
  std::filesystem::create_directory(dir / season.playerFile);  // a file the visit cannot open
  testfiles::WriteFile(
      dir / "DOOR32.SYS",
      "0\r\n-1\r\n38400\r\nTest BBS\r\n1\r\nPat\r\nPat\r\n100\r\n60\r\n1\r\n7\r\n");
  const ProgramResult result = RunProgram(
      season.program,
      {.args = {"-X", "-D" + (dir / "DOOR32.SYS").string()}, .input = "  ", .workDir = dir.path()});
  ASSERT_TRUE(result.exitStatus.has_value());
  EXPECT_NE(*result.exitStatus, 0);
  // Standard output is the caller's line under -X: no diagnostics there or on standard error.
  EXPECT_EQ(result.out.find(season.playerFile), std::string::npos) << result.out;
  EXPECT_EQ(result.err.find(season.playerFile), std::string::npos) << result.err;
  const std::string log = testfiles::ReadFile(dir / season.logFile);
  ASSERT_FALSE(log.empty()) << "no " << season.logFile;
  EXPECT_NE(log.find(" node 7 caller Pat: "), std::string::npos) << log;
  EXPECT_NE(log.find(season.playerFile), std::string::npos) << log;
  EXPECT_EQ(log.back(), '\n');
}

INSTANTIATE_TEST_SUITE_P(EverySeason, SeasonLog,
                         ::testing::Values(SeasonFiles{kMidway, "jambplay.dat", "midway.log"},
                                           SeasonFiles{kBacklot, "jmb2play.dat", "backlot.log"},
                                           SeasonFiles{ISLAND_BINARY, "jmb3play.dat",
                                                       "island.log"}),
                         [](const auto& season) {
                           return season.param.logFile.substr(0, season.param.logFile.find('.'));
                         });

}  // namespace
}  // namespace e2e
