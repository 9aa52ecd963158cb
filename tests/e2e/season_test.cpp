// A season finished over the socket: a caller one booth game away from Final Night plays it,
// sees Final Night open, beats the Barker and comes back to a completed midway. Real time: the
// program really sleeps, so the keys wait for what the screen shows.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "midway/files/hero_file.h"
#include "midway/final/endings.h"
#include "tests/e2e/midway_door.h"

namespace e2e {
namespace {

constexpr int kDuckRow = 12;
constexpr int kRingRow = 10;

// Column of the duck ("o)") on its row, if one is flying.
std::optional<int> DuckColumn(const VirtualScreen& s) {
  for (int column = 1; column < VirtualScreen::kColumns; ++column) {
    if (s.Char(column, kDuckRow) == U'o' && s.Char(column + 1, kDuckRow) == U')') return column;
  }
  return std::nullopt;
}

bool RingSwinging(const VirtualScreen& s) { return s.Row(kRingRow).find('o') != std::string::npos; }

// The ending on screen, 0 while none is.
int EndingShown(const VirtualScreen& s) {
  for (int ending = 1; ending <= midway::kEndings; ++ending) {
    if (s.Contains(midway::EndingName(ending))) return ending;
  }
  return 0;
}

class Season : public ::testing::Test {
 protected:
  void SetUp() override {
    // Another caller first, so the record written back must be the right one.
    midway::TMidwayPlayer other;
    midway::NewPlayer(other, "Someone Else", Today());
    other.CareerPoints = 1234;
    otherBytes = Bytes(midway::EncodePlayer(other));

    // Every booth open and enough Fun House exits: the next booth game unlocks Final Night.
    midway::TMidwayPlayer caller;
    midway::NewPlayer(caller, "Test Caller", Today());
    caller.BoothOpen.fill(1);
    caller.MazeExits = 3;
    caller.Plays = {40, 30, 20, 10, 10, 5};
    caller.CareerPoints = 12000;
    door.WriteFile("jambplay.dat", otherBytes + Bytes(midway::EncodePlayer(caller)));
    // Any total above 0 beats the Barker.
    door.WriteFile("jamb.cfg", "BARKERMIN=0\r\nBARKERMAX=0\r\n");
  }

  // Waits for the screen, then sends the key.
  void When(const std::function<bool(const VirtualScreen&)>& shown, std::string_view key,
            std::string_view what) {
    ASSERT_TRUE(door.ReadUntil(shown)) << "waiting for " << what << "\n" << door.Screen().Dump();
    door.Send(key);
  }

  midway::TMidwayPlayer Caller() {
    const auto players = PlayersIn(door);
    EXPECT_EQ(players.size(), 2u);
    return players.size() == 2 ? players[1] : midway::TMidwayPlayer{};
  }

  DoorRunner door{kMidway};
  std::string otherBytes;
};

TEST_F(Season, FromTheLastBoothGameToACompletedSeason) {
  door.Start();
  ASSERT_NO_FATAL_FAILURE(When(Prompting("Six booths. Six secrets."), " ", "the title"));
  ASSERT_NO_FATAL_FAILURE(When(Shows({"the last tent stays dark", "Tickets today: 8 of 8"}), "1",
                               "the menu, Final Night still dark"));

  // Ring Toss: one ring thrown, then Q; a game left early still counts.
  ASSERT_NO_FATAL_FAILURE(
      When([](const VirtualScreen& s) { return s.Contains("Ring 1 of 5") && RingSwinging(s); }, " ",
           "the first ring"));
  ASSERT_NO_FATAL_FAILURE(
      When([](const VirtualScreen& s) { return s.Contains("Ring 2 of 5") && RingSwinging(s); }, "q",
           "the second ring"));
  ASSERT_NO_FATAL_FAILURE(When(Prompting("SCORE: "), "\r", "the booth result"));
  ASSERT_NO_FATAL_FAILURE(When(Prompting("* * *  F I N A L   N I G H T   I S   O P E N  * * *"),
                               "\r", "the Final Night open screen"));
  ASSERT_NO_FATAL_FAILURE(
      When(Shows({"[F] FINAL NIGHT", "3 tkt - the Barker awaits", "Tickets today: 7 of 8"}), "f",
           "the menu with Final Night open"));
  EXPECT_EQ(Caller().FinalUnlocked, 1);
  EXPECT_EQ(Caller().Plays[0], 41);

  // Final Night: intro, one ring, three ducks, one swing.
  ASSERT_NO_FATAL_FAILURE(When(Prompting("F I N A L   N I G H T"), "\r", "the intro"));
  ASSERT_NO_FATAL_FAILURE(When(
      [](const VirtualScreen& s) { return s.Contains("ROUND 1: ONE RING") && RingSwinging(s); },
      " ", "the Final Night ring"));
  for (int duck = 1; duck <= 3; ++duck) {
    const std::string status = "Duck " + std::to_string(duck) + " of 3";
    const std::string next = duck < 3 ? "Duck " + std::to_string(duck + 1) + " of 3" : "ROUND 3";
    // Shoot as the duck reaches the sights; a late look at a passed duck only costs a miss.
    const auto nearSights = [&](const VirtualScreen& s) {
      const auto column = DuckColumn(s);
      return (s.Contains(status) && column && *column >= 37) || s.Contains(next);
    };
    ASSERT_NO_FATAL_FAILURE(When(nearSights, " ", status));
  }
  // Once the meter shows a rise, the swing is worth more than 0 for a second or more.
  ASSERT_NO_FATAL_FAILURE(When(
      [](const VirtualScreen& s) {
        if (!s.Contains("ROUND 3: ONE SWING")) return false;
        const std::string shown = s.Text(44, 11, 3);
        return shown.find_first_of("123456789") != std::string::npos;
      },
      " ", "the swing meter"));
  ASSERT_TRUE(door.ReadUntil(Prompting("THE RECKONING"), 10s)) << door.Screen().Dump();
  EXPECT_TRUE(door.Screen().Contains("BARKER'S TOTAL ....... 0")) << door.Screen().Dump();
  door.Send("\r");
  ASSERT_NO_FATAL_FAILURE(
      When(Prompting("Hero Test Caller completed SEASON ONE!"), "\r", "the victory"));
  ASSERT_TRUE(door.ReadUntil([](const VirtualScreen& s) {
    return EndingShown(s) != 0 && s.Contains(kPressAnyKey);
  })) << door.Screen().Dump();
  const int ending = EndingShown(door.Screen());
  door.Send("\r");
  ASSERT_NO_FATAL_FAILURE(
      When(Prompting("Hero Test Caller completed the game with"), "\r", "the last word"));

  const std::string complete = std::string("SEASON COMPLETE - ") + midway::EndingName(ending);
  ASSERT_NO_FATAL_FAILURE(When(Shows({complete, "Tickets today: 4 of 8"}), "f", "the menu"));
  const VirtualScreen& menu = door.Screen();
  EXPECT_EQ(menu.Text(6, 15, 15), "[F] Final Night");
  EXPECT_EQ(menu.Fg(6, 15), 10);
  EXPECT_EQ(menu.Text(29, 15, static_cast<int>(complete.size())), complete);
  EXPECT_EQ(menu.Fg(29, 15), 13);

  // F again: the completion screen, free of charge.
  ASSERT_NO_FATAL_FAILURE(When(Prompting("SEASON ONE: COMPLETE"), "\r", "the completion screen"));
  ASSERT_NO_FATAL_FAILURE(When(Shows({complete, "Tickets today: 4 of 8"}), "q", "the menu again"));
  EXPECT_EQ(door.WaitExit(), 0) << door.Log();

  const midway::TMidwayPlayer caller = Caller();
  EXPECT_EQ(door.ReadFile("jambplay.dat").substr(0, midway::kPlayerRecordSize), otherBytes);
  EXPECT_EQ(caller.Name, "Test Caller");
  EXPECT_EQ(caller.SeasonComplete, 1);
  EXPECT_EQ(caller.Ending, ending);
  EXPECT_EQ(caller.FinalAttempts, 1);
  EXPECT_EQ(caller.TicketsUsed, 4);
  EXPECT_TRUE(caller.CompletedOn == caller.LastDay || caller.CompletedOn == Today());

  const std::string heroes = door.ReadFile("jambhero.dat");
  ASSERT_EQ(heroes.size(), midway::kHeroRecordSize) << "the hero is written once";
  const midway::TMidwayHero hero = midway::DecodeHero(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(heroes.data()), heroes.size()));
  EXPECT_EQ(hero.Name, "Test Caller");
  EXPECT_EQ(hero.Ending, ending);
  EXPECT_EQ(hero.CompletedOn, caller.CompletedOn);
}

}  // namespace
}  // namespace e2e
