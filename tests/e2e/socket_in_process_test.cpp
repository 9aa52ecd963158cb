// The socket backend with the caller's socket handed over inside one process: midway's start-up
// runs on a thread of the test, its drop file naming this process's end of a socket pair (a
// loopback TCP connection on Windows). Where a child process cannot be given a socket (wine),
// this is how the Windows socket backend is shown end to end.
#include <gtest/gtest.h>

#include "backlot/shell/shell.h"
#include "tests/e2e/title_over_socket.h"

namespace e2e {
namespace {

// The back lot's own start-up on this thread, as RunMidwayHere is midway's.
int RunBacklotHere(const std::filesystem::path& dir, const std::vector<std::string>& args) {
  const std::filesystem::path program = BACKLOT_BINARY;
  doorkit::SystemClock clock;
  doorkit::SystemConnectionFactory factory;
  doorkit::Kit kit(clock, factory);
  kit.ProgramFile = program.filename().string();
  common::Random random(7);
  backlot::TSession session(kit, random, dir);
  return backlot::RunBacklot(session, args);
}

// Where a child cannot be given a socket (wine), the other end-to-end tests run each program so
// too.
[[maybe_unused]] const bool registered =
    (testsupport::SetInProcessFallback(kMidway, RunMidwayHere),
     testsupport::SetInProcessFallback(BACKLOT_BINARY, RunBacklotHere), true);

TEST(SocketInOneProcess, TitleScreenCellByCellThenGoodbye) {
  DoorRunner door{kMidway};
  door.WriteFile("jamb.cfg", "BBSNAME=Night Owl BBS\r\n");
  const std::filesystem::path dir = door.Dir();
  door.StartInProcess(
      [dir](const std::vector<std::string>& args) { return RunMidwayHere(dir, args); });
  PlayTitleAndGoodbye(door);
}

TEST(SocketInOneProcess, ACallerWhoDropsEndsTheVisitWithTheRecordSaved) {
  DoorRunner door{kMidway};
  const std::filesystem::path dir = door.Dir();
  door.StartInProcess(
      [dir](const std::vector<std::string>& args) { return RunMidwayHere(dir, args); });
  ASSERT_TRUE(door.ReadUntil(Prompting("Six booths. Six secrets."))) << door.Screen().Dump();
  door.HangUp();
  EXPECT_EQ(door.WaitExit(), 0);
  EXPECT_EQ(PlayersIn(door).size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(door.Dir() / "jamb.lck"));
}

}  // namespace
}  // namespace e2e
