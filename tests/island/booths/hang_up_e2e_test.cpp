// End to end over the socket: a caller who hangs up on a result or milestone screen keeps
// everything already counted. The island program runs as a BBS runs it, with the walking map.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "common/date_stamp.h"
#include "doorkit/clock.h"
#include "island/files/player_codec.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/map/regions.h"
#include "tests/support/door_runner.h"

namespace island {
namespace {

using namespace std::chrono_literals;
using testsupport::DoorRunner;
using testsupport::VirtualScreen;

std::function<bool(const VirtualScreen&)> Shows(std::vector<std::string> texts) {
  return [texts = std::move(texts)](const VirtualScreen& s) {
    for (const auto& text : texts) {
      if (!s.Contains(text)) return false;
    }
    return true;
  };
}

class HangUp : public ::testing::Test {
 protected:
  HangUp() {
    doorkit::SystemClock clock;
    caller = NewPlayer("Test Caller", common::TodayStamp(clock));
    SetStory(caller, kArrived);
    caller.Visited = 0xFFF;
    caller.Charted = 0xFFF;
    caller.TodayFlags = 0xFFF;  // no glint underfoot
    caller.Relit[0] = 1;
    AddPocket(caller, kTideChart);
    Stand(kStrandRegionX, kStrandRegionY, 16, 9);  // above the Driftwood Striker
  }
  void Stand(int regionX, int regionY, int x, int y) {
    caller.RegionX = static_cast<uint8_t>(regionX);
    caller.RegionY = static_cast<uint8_t>(regionY);
    caller.PosX = static_cast<uint8_t>(x);
    caller.PosY = static_cast<uint8_t>(y);
  }
  // Starts the door with the caller on file and walks past the title to the map.
  void Start() {
    const PlayerBytes bytes = EncodePlayer(caller);
    door.WriteFile("jmb3play.dat", std::string(bytes.begin(), bytes.end()));
    door.Start();
    When(Shows({"[ press any key ]"}), " ", "the title");
    ASSERT_TRUE(door.ReadUntil(Shows({"[Q] ", "leave (saves)"}))) << door.Screen().Dump();
  }
  void When(const std::function<bool(const VirtualScreen&)>& shown, std::string_view key,
            std::string_view what) {
    ASSERT_TRUE(door.ReadUntil(shown)) << "waiting for " << what << "\n" << door.Screen().Dump();
    door.Send(key);
  }
  // Waits for the screen, then the caller drops; the record as the program left it.
  TIslandPlayer DropOn(std::vector<std::string> texts) {
    texts.push_back("- press any key -");
    EXPECT_TRUE(door.ReadUntil(Shows(texts))) << texts.front() << "\n" << door.Screen().Dump();
    door.HangUp();
    EXPECT_TRUE(door.WaitExit(10s).has_value());
    const std::string bytes = door.ReadFile("jmb3play.dat");
    if (bytes.size() != kPlayerRecordSize) {
      ADD_FAILURE() << "one record expected, " << bytes.size() << " bytes";
      return {};
    }
    return DecodePlayer(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  }
  // Onto the Striker below, a winning score, the coin kept.
  void WinAtTheStriker() {
    door.Send("s");
    When(Shows({"[W] a winning score"}), "w", "the stand-in game");
    When(Shows({"DOUBLE OR NOTHING on your 85?"}), "n", "the coin");
  }

  TIslandPlayer caller;
  DoorRunner door{ISLAND_WALK_DOOR};
};

TEST_F(HangUp, OnTheResultScreen) {
  ASSERT_NO_FATAL_FAILURE(Start());
  WinAtTheStriker();
  const TIslandPlayer p = DropOn({"A WINNING GAME!", "SCORE: 85"});
  EXPECT_EQ(p.TicketsUsed, 1);
  EXPECT_EQ(p.Plays[0], 1);
  EXPECT_EQ(p.Wins[0], 1);
  EXPECT_EQ(p.Best[0], 85);
  EXPECT_EQ(p.CareerPoints, 85);
  EXPECT_GE(p.Doubloons, 2);
}

TEST_F(HangUp, OnTheRockslide) {
  caller.Wins[0] = 2;
  ASSERT_NO_FATAL_FAILURE(Start());
  WinAtTheStriker();
  When(Shows({"A WINNING GAME!", "- press any key -"}), " ", "the result");
  const TIslandPlayer p = DropOn({"* THE ROCKSLIDE SHIFTS *"});
  EXPECT_TRUE(p.RockslideShifted);
  EXPECT_EQ(p.Wins[0], 3);
}

TEST_F(HangUp, OnTheManorDoor) {
  caller.Act = 2;
  caller.RockslideShifted = 1;
  SetStory(caller, kActTwoBegun);
  SetStory(caller, kTroupeToldAll);
  caller.Wins = {3, 8, 0, 0, 0, 0};
  ASSERT_NO_FATAL_FAILURE(Start());
  WinAtTheStriker();
  When(Shows({"A WINNING GAME!", "- press any key -"}), " ", "the result");
  const TIslandPlayer p = DropOn({"* THE MANOR DOOR IS OPEN *"});
  EXPECT_TRUE(p.ManorOpen);
  EXPECT_EQ(p.Act, 3);
  EXPECT_EQ(p.Wins[0], 4);
}

TEST_F(HangUp, OnTheTideChart) {
  caller.Pockets = 0;
  caller.Salt = 2;
  caller.Visited = 1u << kStrand;  // THE ORCHARD is a new shore
  Stand(kStrandRegionX, kStrandRegionY, 37, 7);
  ASSERT_NO_FATAL_FAILURE(Start());
  door.Send("d");
  const TIslandPlayer p = DropOn({"* YOU CAN SMELL IT COMING *"});
  EXPECT_TRUE(HasPocket(p, kTideChart));
  EXPECT_EQ(p.Salt, 3);
  EXPECT_EQ(CurrentRegion(p), kOrchard);
}

// Relighting the Shell Game with the pearl: the relight scene, then the milestone.
class HangUpAfterRelight : public HangUp {
 protected:
  HangUpAfterRelight() {
    AddPocket(caller, kBlackPearl);
    Stand(0, 1, 20, 4);  // THE BOARDWALK, beside its booth
  }
  void Relight() {
    ASSERT_NO_FATAL_FAILURE(Start());
    door.Send("d");
    When(Shows({"* A BOOTH RELIT *", "- press any key -"}), " ", "the relight scene");
  }
};

TEST_F(HangUpAfterRelight, OnTheIslandLit) {
  caller.Relit = {1, 0, 1, 1, 1, 1};
  ASSERT_NO_FATAL_FAILURE(Relight());
  const TIslandPlayer p = DropOn({"* THE ISLAND IS LIT *"});
  EXPECT_EQ(p.Relit[1], 1);
  EXPECT_TRUE(HasPocket(p, kWorkLights));
}

TEST_F(HangUpAfterRelight, OnTheBoats) {
  caller.Relit = {1, 0, 1, 0, 0, 0};
  SetStory(caller, kGullsMessage);
  door.WriteFile("jamb3.cfg", "ACT2DAYS=0\r\n");
  ASSERT_NO_FATAL_FAILURE(Relight());
  const TIslandPlayer p = DropOn({"* BOATS IN THE FOG *"});
  EXPECT_EQ(p.Relit[1], 1);
  EXPECT_EQ(p.Act, 2);
  EXPECT_TRUE(HasStory(p, kActTwoBegun));
}

TEST_F(HangUpAfterRelight, OnTheRelightScene) {
  ASSERT_NO_FATAL_FAILURE(Start());
  door.Send("d");
  const TIslandPlayer p = DropOn({"* A BOOTH RELIT *", "THE SHELL GAME is open."});
  EXPECT_EQ(p.Relit[1], 1);
}

}  // namespace
}  // namespace island
