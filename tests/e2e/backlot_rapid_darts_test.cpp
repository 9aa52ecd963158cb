// Rapid Darts over the socket: a SPACE sent as soon as the arrow is seen on the bullseye row
// scores the bullseye.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "backlot/files/player_file.h"
#include "tests/common/file_test_support.h"
#include "tests/e2e/midway_door.h"

namespace e2e {
namespace {

constexpr int kArrowColumn = 50, kRingColumn = 58, kTopRow = 6, kBottomRow = 18;

// The row where the arrow stands beside the (50) ring, while no dart's result is showing.
std::optional<int> ArrowOnTheBull(const VirtualScreen& s) {
  if (s.Text(4, 20, 10) != std::string(10, ' ')) return std::nullopt;
  for (int row = kTopRow; row <= kBottomRow; ++row) {
    if (s.Text(kArrowColumn, row, 4) == "--->" && s.Text(kRingColumn, row, 6) == " (50) ") {
      return row;
    }
  }
  return std::nullopt;
}

bool DartResultShown(const VirtualScreen& s) {
  return s.Text(4, 20, 9) == "BULLSEYE!" || s.Contains(" points.");
}

// The real program cannot be seeded, so the sweep and the bullseye are whatever it draws; each
// dart is thrown the moment the arrow is seen on the bullseye row.
//
// Why this is race-free: the door draws a frame, sends it whole, and then waits for a key until
// the frame's time is up; a key that arrives in that wait is judged against that frame. The
// SPACE is sent once the frame with the arrow on the bullseye row has been read. If the SPACE
// arrives before that frame's time is up (the usual case: frames last 34-130 ms at NERVE 10,
// the slowest sweeps), the door draws nothing more before judging it, so no new arrow reaches
// us between the SPACE and the result, and the dart must be a BULLSEYE. On a loaded machine the
// SPACE may come after the door has moved on; then the door has drawn at least one more frame,
// whose arrow reaches us after the SPACE was sent, and the dart is fairly judged elsewhere: such
// a throw says nothing either way and is not counted. (A game that judged keys a frame late
// would always draw one more frame before reading the key, so it could never pass: the test
// asks for at least one throw judged in time, and every one of them a bullseye.)
TEST(BacklotRapidDarts, ASpaceSentWhenTheArrowIsSeenOnTheBullseyeRowScoresFifty) {
  testfiles::TempDir dir;
  backlot::TBacklotPlayer pat = backlot::NewBacklotPlayer("Pat", Today());
  pat.BoothOpen[1] = 1;  // Rapid Darts
  pat.Nerve = 10;        // the slowest sweeps
  pat.KeepsakesSeen = 1;
  testfiles::WriteFile(dir.path() / "jmb2play.dat", Bytes(backlot::EncodePlayer(pat)));

  testsupport::DoorOptions options;
  options.userName = "Pat";
  options.doorDir = dir.path();
  DoorRunner door(kBacklot, options);
  door.Start();
  ASSERT_TRUE(door.ReadUntilText("[ press any key ]")) << door.Screen().Dump();
  door.Send("k");
  ASSERT_TRUE(door.ReadUntilText("Your pleasure, after hours?")) << door.Screen().Dump();
  door.Send("2");
  ASSERT_TRUE(door.ReadUntilText("Dart 1 of 5")) << door.Screen().Dump();

  int judgedInTime = 0, bullseyes = 0;
  for (int dart = 1; dart <= 5; ++dart) {
    // A dart nobody throws flies by itself after 500 frames (at least 17 s).
    ASSERT_TRUE(door.ReadUntil(
        [](const VirtualScreen& s) { return ArrowOnTheBull(s) || DartResultShown(s); }, 60s))
        << door.Screen().Dump();
    const std::optional<int> seenRow = ArrowOnTheBull(door.Screen());
    if (seenRow) {
      const size_t sentAt = door.Received().size();
      door.Send(" ");
      ASSERT_TRUE(door.ReadUntil(DartResultShown)) << door.Screen().Dump();
      const std::string after = door.Received().substr(sentAt);
      const size_t result = std::min(after.find("BULLSEYE!"), after.find(" points."));
      const bool anotherFrame = after.substr(0, result).find("--->") != std::string::npos;
      if (!anotherFrame) {
        ++judgedInTime;
        EXPECT_EQ(door.Screen().Text(4, 20, 9), "BULLSEYE!")
            << "dart " << dart << ": judged at the frame on screen\n"
            << door.Screen().Dump();
        EXPECT_EQ(door.Screen().Text(kArrowColumn, *seenRow, 4), "--->");
        bullseyes += door.Screen().Text(4, 20, 9) == "BULLSEYE!" ? 1 : 0;
      }
    }
    // The result's pause, then the next dart (or the end of the game).
    ASSERT_TRUE(door.ReadUntil([](const VirtualScreen& s) { return !DartResultShown(s); }))
        << door.Screen().Dump();
  }
  EXPECT_GE(judgedInTime, 1) << "every SPACE came after the door had moved on";
  EXPECT_EQ(bullseyes, judgedInTime);

  // The game's end: a win's coin (kept) or a loss; then leave.
  ASSERT_TRUE(door.ReadUntil([](const VirtualScreen& s) {
    return s.Contains("DOUBLE OR NOTHING") || s.Contains("The house keeps this one.");
  })) << door.Screen().Dump();
  if (door.Screen().Contains("DOUBLE OR NOTHING")) {
    door.Send("n");
    ASSERT_TRUE(door.ReadUntil(Prompting("A WINNING GAME!"))) << door.Screen().Dump();
  }
  ASSERT_TRUE(door.ReadUntilText(std::string(kPressAnyKey))) << door.Screen().Dump();
  door.Send("k");
  ASSERT_TRUE(door.ReadUntilText("Your pleasure, after hours?")) << door.Screen().Dump();
  door.Send("q");
  EXPECT_EQ(door.WaitExit(10s), 0);
}

}  // namespace
}  // namespace e2e
