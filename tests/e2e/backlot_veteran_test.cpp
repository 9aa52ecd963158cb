// A Season One veteran's first night in the back lot, over the socket: the keepsake screen
// once, a Skee Ball game, leave; the record holds exactly what the night earned.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "backlot/files/player_file.h"
#include "common/season_one_records.h"
#include "tests/common/file_test_support.h"
#include "tests/e2e/midway_door.h"

namespace e2e {
namespace {

TEST(BacklotVeteran, FirstNightKeepsakesOnceASkeeBallGameAndTheRecord) {
  testfiles::TempDir dir;
  common::TMidwayPlayer veteran;
  veteran.Name = "Pat";
  veteran.SeasonComplete = 1;
  veteran.Ending = 1;
  veteran.EggFound = {1, 0, 1, 0, 0, 0};
  veteran.CareerPoints = 9500;
  testfiles::WriteFile(dir.path() / "jambplay.dat", Bytes(common::EncodeMidwayPlayer(veteran)));

  testsupport::DoorOptions options;
  options.userName = "Pat";
  options.doorDir = dir.path();
  bool freeRide = false;
  {
    DoorRunner door(kBacklot, options);
    door.Start();
    ASSERT_TRUE(door.ReadUntilText("[ press any key ]")) << door.Screen().Dump();
    door.Send("k");
    ASSERT_TRUE(door.ReadUntil(Prompting("Nothing here was required.  All of it is honored.")))
        << door.Screen().Dump();
    const VirtualScreen& keepsakes = door.Screen();
    EXPECT_EQ(keepsakes.Text(10, 6, 44), "You finished under THE FIREWORKS.  +1 NERVE.");
    EXPECT_EQ(keepsakes.Fg(10, 6), 12);
    EXPECT_EQ(keepsakes.Text(10, 10, 46), "A veteran's welcome: +5 tickets, tonight only.");
    door.Send("k");
    // The status line may arrive after the prompt: wait for the count itself.
    ASSERT_TRUE(door.ReadUntilText("Your pleasure, after hours?"));
    ASSERT_TRUE(door.ReadUntilText("tickets: 13")) << door.Screen().Dump();
    // Skee Ball: both meters locked at their first frame (a gutter), the next roll, then Q.
    door.Send("1  ");
    ASSERT_TRUE(door.ReadUntilText("- press any key for the next roll -")) << door.Screen().Dump();
    EXPECT_TRUE(door.Screen().Contains("Gutter.  The lane sighs."));
    door.Send("nq");
    ASSERT_TRUE(door.ReadUntil(Prompting("The house keeps this one."))) << door.Screen().Dump();
    // CHARM 1 gives a 3 % chance that the ticket-taker waves the caller through for free.
    freeRide = door.Received().find("Charming ones ride free.") != std::string::npos;
    door.Send("k");
    // The status line may arrive after the prompt: wait for the count itself.
    ASSERT_TRUE(door.ReadUntilText("Your pleasure, after hours?"));
    ASSERT_TRUE(door.ReadUntilText(freeRide ? "tickets: 13" : "tickets: 12")) << door.Screen().Dump();
    door.Send("q");
    ASSERT_TRUE(door.ReadUntilText("JAMBOREE will hold your place, Pat."));
    EXPECT_EQ(door.WaitExit(10s), 0);
  }

  backlot::TBacklotPlayer expected = backlot::NewBacklotPlayer("Pat", Today());
  expected.TicketsUsed = freeRide ? -5 : -5 + 1;
  if (freeRide) expected.Set(backlot::kFreeRideUsed);
  expected.Plays[0] = 1;
  expected.Charm = 1;
  expected.Nerve = 1;
  expected.Keepsakes = (1u << backlot::kSpentSparkler) | (1u << backlot::kCyanGlassShard);
  expected.KeepsakesSeen = 1;
  expected.MidwayEnding = 1;
  const std::string stored = testfiles::ReadFile(dir.path() / "jmb2play.dat");
  EXPECT_EQ(stored, Bytes(backlot::EncodePlayer(expected)));

  // The next visit: no keepsake screen, straight to the menu after the title.
  DoorRunner again(kBacklot, options);
  again.Start();
  ASSERT_TRUE(again.ReadUntilText("[ press any key ]"));
  again.Send("k");
  ASSERT_TRUE(again.ReadUntilText("Your pleasure, after hours?")) << again.Screen().Dump();
  EXPECT_EQ(again.Received().find("THE TICKET STUB YOU KEPT"), std::string::npos);
  again.Send("q");
  EXPECT_EQ(again.WaitExit(10s), 0);
}

}  // namespace
}  // namespace e2e
