// The socket backend with the caller's socket handed over inside one process: midway's start-up
// runs on a thread of the test, its drop file naming this process's end of a socket pair (a
// loopback TCP connection on Windows). Where a child process cannot be given a socket (wine),
// this is how the Windows socket backend is shown end to end.
#include <gtest/gtest.h>

#include "tests/e2e/title_over_socket.h"

namespace e2e {
namespace {

// Where a child cannot be given a socket (wine), the other end-to-end tests run midway so too.
[[maybe_unused]] const bool registered = (testsupport::SetInProcessFallback(RunMidwayHere), true);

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
