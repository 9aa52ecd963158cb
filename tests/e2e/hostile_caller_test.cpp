// Callers who do not play by the rules: one who stops reading, one whose terminal leaves a
// telnet subnegotiation open, and hang-ups in the middle of the door's pauses.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/e2e/midway_door.h"

namespace e2e {
namespace {

using Stopwatch = std::chrono::steady_clock;

// A DOOR.SYS for a telnet caller on socket 5 with the given seconds left (line 18).
std::string DoorSys(int seconds) {
  std::string text = "COM0:SOCKET5\r\n115200\r\n8\r\n1\r\n";
  for (int line = 5; line <= 9; ++line) text += "Y\r\n";
  text += "Pat Stops Reading\r\n";  // line 10
  for (int line = 11; line <= 17; ++line) text += "x\r\n";
  text += std::to_string(seconds) + "\r\n0\r\nGR\r\n";  // 18 seconds, 19 minutes, 20 graphics
  return text;
}

// The caller asks for screen after screen and reads none of them: the door's output blocks on
// a small socket buffer, and the time limit (5 seconds here) still lets the node go. -S names
// the socket wherever the runner's handle is not 5 (a Windows socket).
TEST(HostileCaller, ACallerWhoNeverReadsIsLetGoWithinTheTimeLimit) {
  DoorRunner door(
      kMidway,
      {.extraArgs = {"-D{dir}/DOOR.SYS", "-S{handle}"}, .dropArg = false, .sendBufferBytes = 1});
  door.WriteFile("DOOR.SYS", DoorSys(5));
  const auto began = Stopwatch::now();
  door.Start();
  std::string keys = " ";
  for (int i = 0; i < 200; ++i) keys += "I ";  // the help screen, then the menu again
  door.Send(keys);
  const auto status = door.WaitExit(15s, /*read=*/false);
  const double took = std::chrono::duration<double>(Stopwatch::now() - began).count();
  EXPECT_EQ(status, 0) << took << " s\n" << door.Log();
  EXPECT_LT(took, 12.0);
}

// Keys in a flood of telnet negotiation that ends inside a subnegotiation nobody closes.
TEST(HostileCaller, AStraySubnegotiationLeavesTheKeysWorking) {
  DoorRunner door(kMidway);
  door.Start();
  ASSERT_TRUE(door.ReadUntil(Prompting("Step right up!"))) << door.Screen().Dump();
  door.Send(" ");
  ASSERT_TRUE(door.ReadUntil(Shows({"[Q] Leave the midway"}))) << door.Screen().Dump();
  std::string flood;
  for (int i = 0; i < 3000; ++i) flood += "\xff\xfc\x01";  // IAC WONT ECHO
  flood +=
      "\xff\xfa\x18"
      "ANSI-BBS";  // IAC SB TTYPE ... and no IAC SE
  door.Send(flood);
  // The door gives up an unfinished command after half a second of quiet on the line: the
  // quiet counts from when it read the last byte, so the key waits for that first.
  ASSERT_TRUE(door.ReadUntilTaken()) << door.Screen().Dump();
  door.ReadFor(800ms);
  door.Send("q");
  ASSERT_TRUE(door.ReadUntilText("Returning to the BBS.")) << door.Screen().Dump();
  EXPECT_EQ(door.WaitExit(), 0) << door.Log();
}

// The goodbye's last pause (1.2 s) and a wait for another node's lock (about 5 s) both end
// as soon as the caller is gone.
class HangUpInAPause : public ::testing::TestWithParam<HangUpBy> {
 protected:
  void SetUp() override {
    if (GetParam() == HangUpBy::Sighup && !DoorRunner::HasHangUpSignal()) {
      GTEST_SKIP() << "Windows has no hang-up signal";
    }
  }
  void HangUpNow() {
    if (GetParam() == HangUpBy::Sighup) {
      door.SendHangUpSignal();
    } else {
      door.HangUp();
    }
  }
  DoorRunner door{kMidway};
};

TEST_P(HangUpInAPause, TheGoodbyePause) {
  door.Start();
  ASSERT_TRUE(door.ReadUntil(Prompting("Step right up!"))) << door.Screen().Dump();
  door.Send(" ");
  ASSERT_TRUE(door.ReadUntil(Shows({"[Q] Leave the midway"}))) << door.Screen().Dump();
  door.Send("q");
  ASSERT_TRUE(door.ReadUntilText("Returning to the BBS.")) << door.Screen().Dump();
  // The goodbye pauses 1.2 s once it is drawn. A door that sat the pause out would end about
  // that long after the hang-up, plus its exit, less the moment this side took to see the
  // goodbye; a sanitized door's exit alone took up to 0.8 s on a loaded machine.
  const auto began = Stopwatch::now();
  HangUpNow();
  EXPECT_EQ(door.WaitExit(10s), 0) << door.Log();
  EXPECT_LT(Stopwatch::now() - began, 1200ms);
}

TEST_P(HangUpInAPause, TheWaitForAnotherNodesLock) {
  door.WriteFile("jamb.lck", "");  // another node in the middle of its file access
  door.Start();
  ASSERT_TRUE(door.ReadUntilFileHas("midway.log", "waiting for the lock file jamb.lck", 30s))
      << door.Log();
  const auto began = Stopwatch::now();
  HangUpNow();
  EXPECT_EQ(door.WaitExit(10s), 0) << door.Log();
  // Ended inside the wait: a door that waited on would have taken the lock, now stale, after
  // about five seconds and made the caller's record.
  EXPECT_LT(Stopwatch::now() - began, 3s);
  EXPECT_TRUE(std::filesystem::exists(door.Dir() / "jamb.lck"));
  EXPECT_FALSE(std::filesystem::exists(door.Dir() / "jambplay.dat"));
}

INSTANTIATE_TEST_SUITE_P(Ways, HangUpInAPause,
                         ::testing::Values(HangUpBy::ClosingTheSocket, HangUpBy::Sighup),
                         [](const auto& way) {
                           return way.param == HangUpBy::Sighup ? "Sighup" : "ClosingTheSocket";
                         });

}  // namespace
}  // namespace e2e
