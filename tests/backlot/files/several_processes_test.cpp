// Several real backlot processes on one door directory at once, each a caller playing a game.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backlot/files/player_file.h"
#include "common/name_match.h"
#include "tests/common/file_test_support.h"
#include "tests/support/door_runner.h"
#include "tests/support/virtual_clock.h"

namespace backlot {
namespace {

using namespace std::chrono_literals;

// Title, the borrowed screen, Skee Ball: a gutter ball, the next roll, Q; the result; leave.
constexpr std::string_view kVisit = "kk1  nqkq";

TEST(SeveralProcesses, NoRecordIsTornLostOrShared) {
  testfiles::TempDir dir;
  const std::vector<std::string> names = {"Ann", "Bob", "Cy", "Dee", "ann"};
  std::vector<std::unique_ptr<testsupport::DoorRunner>> doors;
  for (size_t i = 0; i < names.size(); ++i) {
    testsupport::DoorOptions options;
    options.userName = names[i];
    options.node = static_cast<int>(i) + 1;
    options.doorDir = dir.path();
    doors.push_back(std::make_unique<testsupport::DoorRunner>(BACKLOT_BINARY, options));
  }
  for (auto& door : doors) door->Start();
  for (auto& door : doors) door->Send(kVisit);
  for (auto& door : doors) EXPECT_EQ(door->WaitExit(30s), 0) << door->Log();

  testsupport::VirtualClock clock;
  const std::vector<TBacklotPlayer> players = ReadBacklotPlayers(dir.path(), clock);
  EXPECT_EQ(std::filesystem::file_size(PlayerFilePath(dir.path())), 4 * kPlayerRecordSize);
  ASSERT_EQ(players.size(), 4u);
  std::map<std::string, int> seen;
  for (const TBacklotPlayer& p : players) {
    seen[p.Name] += 1;
    EXPECT_EQ(p.BoothOpen[0], 1);
    EXPECT_EQ(p.KeepsakesSeen, 1);
  }
  EXPECT_EQ(seen.size(), 4u) << "every caller has one record of their own (Ann as she first came)";
  for (const TBacklotPlayer& p : players) {
    if (common::NamesMatch("Ann", p.Name)) {
      // Ann played on two nodes at once; each wrote her whole record back, the later wins.
      EXPECT_GE(p.Plays[0], 1);
      EXPECT_LE(p.TicketsUsed, 2);
    } else {
      EXPECT_EQ(p.Plays[0], 1) << p.Name;
      EXPECT_EQ(p.TicketsUsed, 1) << p.Name;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(LockPath(dir.path())));
}

}  // namespace
}  // namespace backlot
