// The real island program over a socket, as a BBS runs it: a first visit creates the caller's
// record; a later visit on a day pushed forward refreshes it.
#include <gtest/gtest.h>

#include <chrono>
#include <span>
#include <string>
#include <vector>

#include "common/random.h"
#include "doorkit/backends.h"
#include "doorkit/clock.h"
#include "island/files/player_codec.h"
#include "island/session.h"
#include "island/shell/calendar.h"
#include "island/shell/shell.h"
#include "tests/island/booths/stand_in_game.h"
#include "tests/island/keepsakes/earlier_season_bytes.h"
#include "tests/island/e2e/island_program.h"
#include "tests/support/door_runner.h"

namespace island {
namespace {

using namespace std::chrono_literals;


// The island's own start-up on this thread; with stand-in games in the booths for the walk door.
int RunIslandHere(const std::filesystem::path& program, const std::filesystem::path& dir,
                  const std::vector<std::string>& args, bool standIns) {
  doorkit::SystemClock clock;
  doorkit::SystemConnectionFactory factory;
  doorkit::Kit kit(clock, factory);
  kit.ProgramFile = program.filename().string();
  common::Random random(7);
  TSession session(kit, random, dir);
  if (standIns) session.BoothGame = StandInGame;
  return RunIsland(session, args);
}

// Where a child process cannot be given a socket (wine), each door runs on a thread instead.
[[maybe_unused]] const bool registered =
    (testsupport::SetInProcessFallback(
         kIsland,
         [](const std::filesystem::path& dir, const std::vector<std::string>& args) {
           return RunIslandHere(kIsland, dir, args, false);
         }),
     testsupport::SetInProcessFallback(
         ISLAND_WALK_DOOR,
         [](const std::filesystem::path& dir, const std::vector<std::string>& args) {
           return RunIslandHere(ISLAND_WALK_DOOR, dir, args, true);
         }),
     true);

TIslandPlayer StoredCaller(const testsupport::DoorRunner& door) {
  const std::string bytes = door.ReadFile("jmb3play.dat");
  EXPECT_EQ(bytes.size(), kPlayerRecordSize);
  if (bytes.size() < kPlayerRecordSize) return {};
  return DecodePlayer(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), kPlayerRecordSize));
}

// Past the title (and a newcomer's arrival screens) to the walking map.
void ToTheMap(testsupport::DoorRunner& door, bool newcomer) {
  EXPECT_TRUE(door.ReadUntilText("[ press any key ]", 10s)) << door.Screen().Dump();
  door.Send(" ");
  if (newcomer) {
    EXPECT_TRUE(door.ReadUntilText("THE ISLAND SIZES YOU UP", 10s)) << door.Screen().Dump();
    EXPECT_TRUE(door.ReadUntilText("- press any key -", 10s)) << door.Screen().Dump();
    door.Send(" ");
    EXPECT_TRUE(door.ReadUntilText("You are early.", 10s)) << door.Screen().Dump();
    EXPECT_TRUE(door.ReadUntilText("- press any key -", 10s)) << door.Screen().Dump();
    door.Send(" ");
  }
  EXPECT_TRUE(door.ReadUntilText("leave (saves)", 10s)) << door.Screen().Dump();
}

// Title, the walking screen, Q, the goodbye; the exit status.
int Visit(testsupport::DoorRunner& door, bool newcomer) {
  door.Start();
  ToTheMap(door, newcomer);
  door.Send("q");
  EXPECT_TRUE(door.ReadUntilText("JAMBOREE will hold your place, Marina Vell.", 10s))
      << door.Screen().Dump();
  return door.WaitExit(15s).value_or(-1);
}

TEST(IslandDoor, AFirstVisitCreatesTheRecordAndAPushedDayRefreshesIt) {
  testsupport::DoorRunner door(kIsland, {.userName = "Marina Vell"});
  // Season Two knew her (by a name in capitals): she arrives with its CHARM and NERVE.
  door.WriteFile(
      "jmb2play.dat",
      SeasonTwoCaller{.name = "MARINA VELL", .charm = 4, .nerve = 12, .ending = 2}.Bytes());
  ASSERT_EQ(Visit(door, true), 0) << door.Log();
  TIslandPlayer first = StoredCaller(door);
  EXPECT_EQ(first.Charm, 4);
  EXPECT_EQ(first.Nerve, 10);
  EXPECT_EQ(first.SeasonTwoEnding, 2);
  EXPECT_EQ(first.Name, "Marina Vell");
  EXPECT_EQ(first.FirstDate, Today());
  EXPECT_EQ(first.DaysPlayed, 1);
  EXPECT_EQ(first.RegionX, 1);
  EXPECT_EQ(first.PosX, 18);
  EXPECT_FALSE(std::filesystem::exists(door.Dir() / "jamb3.lck"));

  // Tickets spent today; then the sysop pushes the calendar a day.
  first.TicketsUsed = 5;
  first.TodayFlags = 1U << 17;
  const PlayerBytes bytes = EncodePlayer(first);

  testsupport::DoorRunner second(kIsland, {.userName = "Marina Vell"});
  second.WriteFile("jmb3play.dat", std::string(bytes.begin(), bytes.end()));
  second.WriteFile("jamb3.psh", "1\n");
  ASSERT_EQ(Visit(second, false), 0) << second.Log();
  const TIslandPlayer refreshed = StoredCaller(second);
  EXPECT_EQ(refreshed.LastDate, DateOfDayNumber(DayNumberOfDate(Today()) + 1));
  EXPECT_EQ(refreshed.FirstDate, Today());
  EXPECT_EQ(refreshed.DaysPlayed, 2);
  EXPECT_EQ(refreshed.TicketsUsed, 0);
  EXPECT_EQ(refreshed.TodayFlags, 0u);
}

TEST(IslandDoor, ADamagedRecordIsLeftAloneAndTheCallerGetsTheirOwn) {
  testsupport::DoorRunner door(kIsland, {.userName = "Marina Vell"});
  const std::string garbage(324, '\xff');
  door.WriteFile("jmb3play.dat", garbage);
  door.Start();
  ToTheMap(door, true);
  door.Send("q");
  EXPECT_EQ(door.WaitExit(15s).value_or(-1), 0);
  // The damaged record is someone else's: it stays as it was, and Marina has her own.
  const std::string bytes = door.ReadFile("jmb3play.dat");
  ASSERT_EQ(bytes.size(), 648u);
  EXPECT_EQ(bytes.substr(0, 324), garbage);
}

}  // namespace
}  // namespace island
