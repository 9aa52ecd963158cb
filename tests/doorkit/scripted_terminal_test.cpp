/*
 * Tests the scripted terminal, its factory and the virtual clock, which let a program be driven
 * without real waiting. Keys lie in a script at virtual times. A read moves the shared clock on to
 * the next key or to the end of its timeout, whichever comes first. Once the script is empty the
 * line closes, unless the terminal is told to keep timing out. Output is recorded as it is
 * written, and connections from the factory pass through to the same terminal.
 */
#include "tests/support/scripted_terminal.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/support/virtual_clock.h"

namespace testsupport {
namespace {

using doorkit::ReadStatus;

class ScriptedTerminalTest : public ::testing::Test {
 protected:
  int64_t Start() const { return VirtualClock::kStartMs; }
  VirtualClock clock_;
  ScriptedTerminal terminal_{clock_};
};

TEST_F(ScriptedTerminalTest, GivesKeysThatAreDueAtOnce) {
  terminal_.Key("ab");
  EXPECT_EQ(terminal_.Read(0).byte, 'a');
  const auto second = terminal_.Read(0);
  EXPECT_EQ(second.status, ReadStatus::Byte);
  EXPECT_EQ(second.byte, 'b');
  EXPECT_EQ(clock_.NowMs(), Start());
}

// The steps add up to 1,000 ms: a read of 400, a sleep of 100, then 500 out of the 5,000 that the
// last read would allow.
TEST_F(ScriptedTerminalTest, KeyAtArrivesOnlyWhenVirtualTimeReachesIt) {
  terminal_.KeyAt(Start() + 1000, "x");
  EXPECT_EQ(terminal_.Read(0).status, ReadStatus::Timeout);
  EXPECT_EQ(clock_.NowMs(), Start());
  EXPECT_EQ(terminal_.Read(400).status, ReadStatus::Timeout);
  EXPECT_EQ(clock_.NowMs(), Start() + 400);
  clock_.SleepMs(100);
  const auto key = terminal_.Read(5000);
  EXPECT_EQ(key.status, ReadStatus::Byte);
  EXPECT_EQ(key.byte, 'x');
  EXPECT_EQ(clock_.NowMs(), Start() + 1000) << "the wait ends when the key comes";
}

TEST_F(ScriptedTerminalTest, PlaysTheScriptInOrder) {
  // Keys play by their time and not by the order of these calls: a at 200, b at 500, c also at 500
  // since Key joins on after the last one, and d 300 ms later at 800.
  terminal_.KeyAt(Start() + 500, "b");
  terminal_.KeyAt(Start() + 200, "a");
  terminal_.Key("c");  // after the last scripted key
  terminal_.KeyAfter(300, "d");
  std::string got;
  while (!terminal_.ScriptDone()) got += static_cast<char>(terminal_.Read(10'000).byte);
  EXPECT_EQ(got, "abcd");
  EXPECT_EQ(clock_.NowMs(), Start() + 800);
}

TEST_F(ScriptedTerminalTest, HangsUpWhenTheScriptIsExhausted) {
  terminal_.Key("q");
  EXPECT_EQ(terminal_.Read(0).status, ReadStatus::Byte);
  EXPECT_EQ(terminal_.Read(0).status, ReadStatus::Closed);
  // Adding a key after the line has closed does not bring the caller back, so a test must script
  // its keys before the terminal runs dry.
  terminal_.Key("r");
  EXPECT_EQ(terminal_.Read(0).status, ReadStatus::Closed) << "a dropped caller stays gone";
}

TEST_F(ScriptedTerminalTest, CanKeepTimingOutInstead) {
  terminal_.HangUpWhenDone(false);
  EXPECT_EQ(terminal_.Read(250).status, ReadStatus::Timeout);
  EXPECT_EQ(clock_.NowMs(), Start() + 250);
  terminal_.HangUp();
  EXPECT_EQ(terminal_.Read(250).status, ReadStatus::Closed);
}

TEST_F(ScriptedTerminalTest, FailsATestThatWaitsForeverForKeys) {
  terminal_.HangUpWhenDone(false);
  terminal_.SetRemote(false);
  // After 3,600 timeouts of one second, a virtual hour, the terminal records a failure and stops
  // answering Timeout, which ends the loop. The macro expects exactly one failure, so the count
  // inside must hold as well.
  EXPECT_NONFATAL_FAILURE(
      {
        int reads = 0;
        while (terminal_.Read(1000).status == ReadStatus::Timeout) ++reads;
        EXPECT_EQ(reads, 3600);
      },
      "still waits for keys");
}

TEST_F(ScriptedTerminalTest, RecordsOutputAndMarks) {
  terminal_.Write("one");
  terminal_.Mark();
  terminal_.Write("two");
  EXPECT_EQ(terminal_.SinceMark(), "two");
  // SinceMark leaves the mark where it is, so the same text comes back here. TakeOutput then moves
  // the mark to the end, while Output keeps everything.
  EXPECT_EQ(terminal_.TakeOutput(), "two");
  terminal_.Write("three");
  EXPECT_EQ(terminal_.TakeOutput(), "three");
  EXPECT_EQ(terminal_.Output(), "onetwothree");
}

TEST_F(ScriptedTerminalTest, CountsReadsWithUnflushedOutput) {
  terminal_.HangUpWhenDone(false);
  terminal_.Write("frame");
  // This read counts because the frame has not been flushed. The one after Flush does not, which
  // gives 1 out of 2.
  terminal_.Read(0);
  terminal_.Flush();
  terminal_.Read(0);
  EXPECT_EQ(terminal_.UnflushedReads(), 1);
  EXPECT_EQ(terminal_.ReadCount(), 2);
}

TEST_F(ScriptedTerminalTest, FactoryHandsOutTheTerminal) {
  ScriptedFactory factory(terminal_);
  terminal_.Key("k");
  auto connection = factory.OpenSocket(7);
  ASSERT_NE(connection, nullptr);
  EXPECT_EQ(factory.LastOpened(), ScriptedFactory::Opened::Socket);
  EXPECT_EQ(factory.SocketHandle(), 7);
  connection->Write("hi");
  EXPECT_EQ(connection->Read(0).byte, 'k');
  // Closing and destroying the connection leaves the terminal alive, so its record can still be
  // checked and it can be handed out again.
  connection->Close();
  connection.reset();
  EXPECT_EQ(terminal_.Output(), "hi");
  EXPECT_TRUE(terminal_.CloseCalled());

  terminal_.SetRemote(false);
  EXPECT_FALSE(factory.OpenConsole()->Remote());
  EXPECT_EQ(factory.LastOpened(), ScriptedFactory::Opened::Console);
  EXPECT_NE(factory.OpenStdio(), nullptr);
  EXPECT_EQ(factory.LastOpened(), ScriptedFactory::Opened::Stdio);
  factory.RefuseSockets();
  EXPECT_EQ(factory.OpenSocket(9), nullptr);
  factory.Console("  No Carrier Detected");
  EXPECT_EQ(factory.ConsoleText(), "  No Carrier Detected");
}

TEST(VirtualClock, SleepAdvancesAtOnce) {
  VirtualClock clock;
  const int64_t start = clock.NowMs();
  clock.SleepMs(2500);
  clock.SleepMs(0);
  EXPECT_EQ(clock.NowMs(), start + 2500);
  EXPECT_EQ(clock.SleptMs(), 2500);
  // A sleep of zero counts as a sleep although it moves no time.
  EXPECT_EQ(clock.SleepCount(), 2);
  clock.AdvanceTo(start);
  EXPECT_EQ(clock.NowMs(), start + 2500) << "never runs backwards";
}

TEST(VirtualClock, LocalTimeMovesWithTheClock) {
  struct Case {
    doorkit::LocalDateTime set;
    int64_t advanceMs;
    doorkit::LocalDateTime expected;
  };
  const Case cases[] = {
      {{2026, 8, 6, 20, 0, 0}, 999, {2026, 8, 6, 20, 0, 0}},
      {{2026, 8, 6, 23, 59, 30}, 45'000, {2026, 8, 7, 0, 0, 15}},
      {{2026, 12, 31, 23, 59, 59}, 1000, {2027, 1, 1, 0, 0, 0}},
      {{2028, 2, 28, 23, 0, 0}, 3'600'000, {2028, 2, 29, 0, 0, 0}},
      {{2027, 2, 28, 12, 0, 0}, 86'400'000, {2027, 3, 1, 12, 0, 0}},
  };
  for (const auto& c : cases) {
    VirtualClock clock;
    // The local time is set in mid-second, 123 ms in. It has to count from that moment: 999 ms
    // later the second is unchanged, although 123 and 999 together exceed 1,000.
    clock.Advance(123);
    clock.SetLocalNow(c.set);
    clock.SleepMs(c.advanceMs);
    const auto now = clock.LocalNow();
    // The rows cross midnight, the end of a year and the end of February, which has a 29th in 2028
    // but not in 2027.
    EXPECT_EQ(LocalToSeconds(now), LocalToSeconds(c.expected))
        << now.year << "-" << now.month << "-" << now.day << " " << now.hour << ":" << now.minute
        << ":" << now.second;
    EXPECT_EQ(now.day, c.expected.day);
  }
  VirtualClock fresh;
  EXPECT_EQ(fresh.LocalNow().year, 2026);
}

}  // namespace
}  // namespace testsupport
