// The end of the season over the socket, as a BBS runs the island: a record written just before
// the Manor door, the Gauntlet won, an offer, the ending, the final question, the hero row and the
// finished island; and a caller who hangs up inside the end, whose next visit finishes it.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/date_stamp.h"
#include "common/text_format.h"
#include "doorkit/clock.h"
#include "island/files/hero_file.h"
#include "island/files/player_codec.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/legacy/legacy_record.h"
#include "tests/island/e2e/island_program.h"
#include "tests/support/door_runner.h"

namespace island {
namespace {

using namespace std::chrono_literals;
using testsupport::DoorRunner;
using testsupport::VirtualScreen;

// Act three, the story told, the Manor door open, standing just below it; tickets for one try.
TIslandPlayer BeforeTheManor() {
  TIslandPlayer p = NewPlayer("Ann Teller", Today());
  SetStory(p, kArrived);
  SetStory(p, kActTwoBegun);
  SetStory(p, kTroupeToldAll);
  p.Act = 3;
  p.ManorOpen = 1;
  p.NextStory = 9;
  p.Wins = {5, 4, 3, 0, 0, 0};
  p.Relit = {1, 1, 1, 0, 0, 0};
  p.RockslideShifted = 1;
  p.Nerve = 6;
  p.Salt = 4;
  AddPocket(p, kTideChart);
  p.Visited = p.Charted = 0xFFF;
  p.TodayFlags = 0xFFF;
  p.RegionX = 3;  // THE MANOR, one step below the door
  p.RegionY = 0;
  p.PosX = 24;
  p.PosY = 4;
  return p;
}

class SeasonEndOverTheSocket : public ::testing::Test {
 protected:
  SeasonEndOverTheSocket() {
    const PlayerBytes bytes = EncodePlayer(BeforeTheManor());
    door_->WriteFile("jmb3play.dat", std::string(bytes.begin(), bytes.end()));
    // The house scores nothing: every Gauntlet is won, whatever the random draws.
    door_->WriteFile("jamb3.cfg", "HOUSEMIN=0\r\nHOUSEMAX=0\r\n");
  }
  // Waits for every text, then sends the key.
  void When(std::vector<std::string> texts, std::string_view key,
            std::chrono::milliseconds wait = 10s) {
    ASSERT_TRUE(door_->ReadUntil(
        [&texts](const VirtualScreen& s) {
          for (const std::string& t : texts) {
            if (!s.Contains(t)) return false;
          }
          return true;
        },
        wait))
        << texts.front() << "\n"
        << door_->Screen().Dump();
    door_->Send(key);
  }
  void StartAtTheDoor() {
    door_->Start();
    When({"[ press any key ]"}, " ");
    When({"THE MANOR", "leave (saves)"}, "w");
  }
  // From the welcome to the accounting's offer.
  void WinTheGauntlet(char offer) {
    When({"THE GAUNTLET: one strike", "- press any key -"}, " ");
    When({"THE GAUNTLET - ONE STRIKE", "POWER ["}, " ");  // a swing once the meter shows
    When({"Which shell?  [1] [2] [3]"}, "1");
    When({"Pick [1-4]"}, "1");
    // Cheering all the way (the race is shorter for it), until a crab is home.
    const auto raceOver = [](const VirtualScreen& s) {
      return s.Contains("takes it.") || s.Contains("YOURS.");
    };
    for (int tick = 0; tick < 300 && !door_->ReadUntil(raceOver, 200ms); ++tick) door_->Send(" ");
    When({"YOU BEAT THE HOUSE.", "- press any key -"}, " ", 30s);
    When({"THE ACCOUNTING"}, std::string(1, offer));
  }
  TIslandPlayer Stored() const {
    const std::string bytes = door_->ReadFile("jmb3play.dat");
    if (bytes.size() != kPlayerRecordSize) {
      ADD_FAILURE() << "one record expected, " << bytes.size() << " bytes";
      return {};
    }
    return DecodePlayer(
        std::span(reinterpret_cast<const uint8_t*>(bytes.data()), kPlayerRecordSize));
  }
  // jmb3hero.dat as it should stand with one row for Ann, laid out by hand.
  static std::string HeroRow(int ending, int legacy, int journal) {
    std::string row(kHeroRecordSize, '\0');
    const std::string name = "Ann Teller";
    row[0] = static_cast<char>(name.size());
    row.replace(1, name.size(), name);
    row[36] = static_cast<char>(ending);
    row[37] = static_cast<char>(legacy);
    row[38] = 0;  // no camp flag
    row[39] = static_cast<char>(journal);
    const int32_t date = Today();
    for (int i = 0; i < 4; ++i) row[40 + i] = static_cast<char>((date >> (8 * i)) & 0xFF);
    return row;
  }

  // The next visit: another run of the program on the same door directory.
  void NextVisit() {
    later.emplace(ISLAND_BINARY,
                  testsupport::DoorOptions{.userName = "Ann Teller", .doorDir = first.Dir()});
    door_ = &*later;
  }

  DoorRunner first{ISLAND_BINARY, {.userName = "Ann Teller"}};
  std::optional<DoorRunner> later;
  DoorRunner* door_ = &first;
};

TEST_F(SeasonEndOverTheSocket, FromTheManorDoorToTheHeroRowAndTheFinishedIsland) {
  StartAtTheDoor();
  WinTheGauntlet('2');
  When({"THE LONG CON", "- press any key -"}, " ");
  When({"gulls.  singing.", "- press any key -"}, " ");
  When({"DAWN, THE DOCK", "- press any key -"}, " ");
  When({"WHAT WILL YOU LEAVE?"}, "3");
  When({"One short line for the rail"}, "|0Csalt|kept me\a\r");
  When({"carved: \"0Csaltkept me\"  - Ann Teller", "- press any key -"}, " ");
  When({"THE STRAND, YOUR CAMP", "settled, by Ann Teller", "- press any key -"}, " ");
  When({"THE STRAND", "leave (saves)"}, "q");
  ASSERT_EQ(door_->WaitExit(15s).value_or(-1), 0) << door_->Log();

  const TIslandPlayer p = Stored();
  EXPECT_TRUE(p.Finished);
  EXPECT_EQ(p.Ending, 2);
  EXPECT_EQ(p.FinishedDate, Today());
  EXPECT_EQ(p.Legacy, kCarvedRail);
  EXPECT_TRUE(HasStory(p, kFinalAnswered));
  EXPECT_TRUE(HasPocket(p, kBarkersKeys));
  EXPECT_EQ(p.ManorTries, 1);
  EXPECT_EQ(p.TicketsUsed, 3);
  EXPECT_EQ(p.RegionX, 1);
  EXPECT_EQ(p.RegionY, 1);
  // The hero row, byte for byte.
  EXPECT_EQ(door_->ReadFile("jmb3hero.dat"), HeroRow(2, kCarvedRail, JournalPercent(p)));
  const std::string legacy = door_->ReadFile("legacy.txt");
  EXPECT_NE(legacy.find("|Ann Teller|"), std::string::npos) << legacy;
  EXPECT_NE(legacy.find("|0Csaltkept me"), std::string::npos) << legacy;
  EXPECT_EQ(door_->ReadFile("jmb3lgcy.dat").size(), kLegacyRecordSize);

  // The next visit: the island as a finished season leaves it, nothing asked again.
  NextVisit();
  door_->Start();
  When({"[ press any key ]"}, " ");
  ASSERT_TRUE(door_->ReadUntilText("THE STRAND")) << door_->Screen().Dump();
  EXPECT_FALSE(door_->Screen().Contains("WHAT WILL YOU LEAVE?"));
  // The boards list the new hero under this season, with the ending and the journal.
  When({"THE STRAND", "leave (saves)"}, "h");
  When({"ISLAND HIGH SCORES", "- press any key -"}, " ");
  ASSERT_TRUE(door_->ReadUntilText("JAMBOREE HEROES")) << door_->Screen().Dump();
  ASSERT_TRUE(door_->ReadUntilText("- press any key -")) << door_->Screen().Dump();
  const VirtualScreen& heroes = door_->Screen();
  const auto row = heroes.Find("Ann Teller");
  ASSERT_TRUE(row) << heroes.Dump();
  EXPECT_EQ(heroes.Text(25, row->row, 12), "THE LONG CON");
  EXPECT_EQ(heroes.Text(45, row->row, 4), common::FormatText("%3d%%", JournalPercent(p)));
  door_->Send(" ");
  When({"EGG HUNTERS & CHART KEEPERS", "- press any key -"}, " ");
  When({"THE STRAND", "leave (saves)"}, "q");
  ASSERT_EQ(door_->WaitExit(15s).value_or(-1), 0) << door_->Log();
  EXPECT_EQ(door_->ReadFile("jmb3hero.dat"), HeroRow(2, kCarvedRail, JournalPercent(p)))
      << "no second row";
}

// Hanging up on a screen of the end keeps the win; the next visit asks the final question if it
// went unanswered, and the hero row is written once.
class HangUpInTheEndOverTheSocket : public SeasonEndOverTheSocket,
                                    public ::testing::WithParamInterface<const char*> {};

TEST_P(HangUpInTheEndOverTheSocket, TheNextVisitFinishesTheSeason) {
  const std::string screen = GetParam();
  StartAtTheDoor();
  WinTheGauntlet('1');
  const std::vector<std::vector<std::string>> steps = {{"THE ACCOUNT CLOSED", "- press any key -"},
                                                       {"DAWN, THE DOCK", "- press any key -"},
                                                       {"WHAT WILL YOU LEAVE?"}};
  const char* keys[] = {" ", " ", "2"};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].front() == screen) {
      ASSERT_TRUE(door_->ReadUntilText(screen)) << door_->Screen().Dump();
      break;
    }
    When(steps[i], keys[i]);
    if (i == 0) When({"gulls.  singing.", "- press any key -"}, " ");
  }
  door_->HangUp();
  ASSERT_TRUE(door_->WaitExit(10s).has_value());
  TIslandPlayer p = Stored();
  EXPECT_TRUE(p.Finished) << screen;
  EXPECT_EQ(p.Ending, 1);
  EXPECT_FALSE(HasStory(p, kFinalAnswered));
  EXPECT_EQ(door_->ReadFile("jmb3hero.dat"), "") << "no row before the question";

  NextVisit();
  door_->Start();
  When({"[ press any key ]"}, " ");
  When({"WHAT WILL YOU LEAVE?"}, "2");
  When({"Somebody was here before you.  Somebody kind.\"  - Ann Teller", "- press any key -"}, " ");
  When({"THE STRAND", "leave (saves)"}, "q");
  ASSERT_EQ(door_->WaitExit(15s).value_or(-1), 0) << door_->Log();
  p = Stored();
  EXPECT_EQ(p.Legacy, kLeftCache);
  EXPECT_TRUE(HasStory(p, kFinalAnswered));
  EXPECT_EQ(door_->ReadFile("jmb3hero.dat"), HeroRow(1, kLeftCache, JournalPercent(p)));
}

INSTANTIATE_TEST_SUITE_P(Screens, HangUpInTheEndOverTheSocket,
                         ::testing::Values("THE ACCOUNT CLOSED", "DAWN, THE DOCK",
                                           "WHAT WILL YOU LEAVE?"),
                         [](const auto& param) {
                           std::string name;
                           for (const char c : std::string(param.param)) {
                             if (std::isalpha(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

}  // namespace
}  // namespace island
