// The real island program over a socket: a caller walks to One-Eyed Jim, buys a comfort, walks
// to camp and sleeps; the next island day (the sysop's calendar push) they wake at camp.
#include <gtest/gtest.h>

#include <chrono>
#include <span>
#include <string>

#include "doorkit/clock.h"
#include "island/camp/jim_stock.h"
#include "island/files/player_codec.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/shell/calendar.h"
#include "tests/island/e2e/island_program.h"
#include "tests/support/door_runner.h"

namespace island {
namespace {

using namespace std::chrono_literals;

TIslandPlayer Stored(const testsupport::DoorRunner& door) {
  const std::string bytes = door.ReadFile("jmb3play.dat");
  EXPECT_EQ(bytes.size(), kPlayerRecordSize);
  if (bytes.size() < kPlayerRecordSize) return {};
  return DecodePlayer(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), kPlayerRecordSize));
}

void Write(testsupport::DoorRunner& door, const TIslandPlayer& p) {
  const PlayerBytes bytes = EncodePlayer(p);
  door.WriteFile("jmb3play.dat", std::string(bytes.begin(), bytes.end()));
}

bool Until(testsupport::DoorRunner& door, std::string_view text) {
  const bool seen = door.ReadUntilText(text, 15s);
  EXPECT_TRUE(seen) << text << "\n" << door.Screen().Dump();
  return seen;
}

// Back on the map from a scene, the walk drops keys typed before it was ready for them: call
// out (again, should the first Y be dropped; a second one is only a word called) and wait
// for the answer, so the keys after it are read.
void MapReady(testsupport::DoorRunner& door) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    door.Send("y");
    if (door.ReadUntilText("You call out into the wind:", 3s)) break;
  }
  door.Send("\r");
  EXPECT_TRUE(door.ReadUntil(
      [](const testsupport::VirtualScreen& s) {
        return !s.Contains("You call out into the wind:");
      },
      15s))
      << door.Screen().Dump();
}

TEST(CampVisit, ShopAtJimsSleepAtCampAndWakeTheNextDay) {
  // Marina, at home on THE STRAND beside her camp (its first walk and milestone behind her),
  // with 30 doubloons.
  TIslandPlayer marina = NewPlayer("Marina Vell", Today());
  SetStory(marina, kArrived);
  marina.Visited = 1U << 5;
  marina.Charted = 1U << 5;
  AddPocket(marina, kTideChart);
  marina.Doubloons = 30;
  // Today's tide decides which comfort is restocking: buy the hammock, or the chair that day.
  const int32_t day = DayNumberOfDate(Today());
  const TTide tide = static_cast<TTide>(day % 3);
  const int line = RestockingLine(tide, day) == 1 ? 2 : 1;
  const TStockItem& item = kJimStock[static_cast<size_t>(line - 1)];

  testsupport::DoorRunner door(kIsland, {.userName = "Marina Vell"});
  Write(door, marina);
  door.Start();
  ASSERT_TRUE(Until(door, "[ press any key ]"));
  door.Send(" ");
  ASSERT_TRUE(Until(door, "THE STRAND"));
  door.Send("wwaaaawa");  // up the beach to Jim's piling at 13,5
  ASSERT_TRUE(Until(door, "ONE-EYED JIM, ON HIS PILING"));
  ASSERT_TRUE(Until(door, "your purse: 30"));
  door.Send(std::to_string(line));
  ASSERT_TRUE(Until(door, "Pleasure.  It'll be at your camp before you are."));
  ASSERT_TRUE(Until(door, "yours already"));
  door.Send("x");
  ASSERT_TRUE(Until(door, "[Y] call out"));
  MapReady(door);
  door.Send("dsdddds");  // back down the beach to 18,7
  ASSERT_TRUE(door.ReadUntil(
      [](const testsupport::VirtualScreen& s) {
        return s.Contains("[J] journal") && s.Cp437At(39, 11) == 1;  // standing at 18,7
      },
      15s))
      << door.Screen().Dump();
  door.Send("sd");  // 18,8, then into the lean-to at 19,8
  ASSERT_TRUE(Until(door, "YOUR CAMP, THE STRAND"));
  ASSERT_TRUE(Until(door, std::string(item.Item).substr(2)));
  door.Send("s");
  ASSERT_TRUE(Until(door, "Sleep for the night?"));
  door.Send("y");
  ASSERT_TRUE(Until(door, "You sleep.  The tide does what it does."));
  ASSERT_TRUE(Until(door, "You sleep at camp with the sea in your ears."));
  ASSERT_EQ(door.WaitExit(20s).value_or(-1), 0) << door.Log();

  TIslandPlayer slept = Stored(door);
  EXPECT_EQ(slept.Doubloons, 30 - item.Price);
  EXPECT_TRUE(HasPocket(slept, item.Pocket));
  EXPECT_TRUE(HasStory(slept, kJimMet));
  EXPECT_TRUE(HasStory(slept, kSleptAtCamp));
  EXPECT_EQ(slept.SleepDate, Today());
  EXPECT_FALSE(std::filesystem::exists(door.Dir() / "jamb3.lck"));

  // The next island day, by the sysop's push: the wake screen, SALT, and the flag cleared.
  testsupport::DoorRunner next(kIsland, {.userName = "Marina Vell"});
  Write(next, slept);
  next.WriteFile("jamb3.psh", "1\n");
  next.Start();
  ASSERT_TRUE(Until(next, "[ press any key ]"));
  next.Send(" ");
  ASSERT_TRUE(Until(next, "You wake at camp to a different sea."));
  ASSERT_TRUE(Until(next, "You slept at camp through a tide change.  +1 SALT."));
  ASSERT_TRUE(Until(next, "- press any key -"));  // keys before the prompt are dropped
  next.Send(" ");
  ASSERT_TRUE(Until(next, "THE STRAND"));
  next.Send("q");
  ASSERT_TRUE(Until(next, "JAMBOREE will hold your place, Marina Vell."));
  ASSERT_EQ(next.WaitExit(20s).value_or(-1), 0) << next.Log();
  const TIslandPlayer woke = Stored(next);
  EXPECT_FALSE(HasStory(woke, kSleptAtCamp));
  EXPECT_EQ(woke.Salt, slept.Salt + 1);
  EXPECT_TRUE(HasPocket(woke, item.Pocket));
  EXPECT_EQ(woke.LastDate, DateOfDayNumber(day + 1));
}

}  // namespace
}  // namespace island
