/*
 * Checks the pockets screen by setting up session.player, drawing it once through Show and reading
 * cells from the result. The items fill two columns from row 6 down, and the camp flag and legacy
 * have rows 20 and 21 below them, so the listing has to end by row 19. The last test fills every
 * pocket to prove that limit.
 */
#include "island/screen/pockets.h"

#include <gtest/gtest.h>

#include "island/files/player_rules.h"
#include "tests/island/island_bench.h"

namespace island {
namespace {

class PocketsTest : public CallerTest {
 protected:
  // Queues the key before drawing, because the screen waits at its prompt before it returns. The
  // last index in terminal.keys belongs to that key, so the picture returned is the finished
  // screen. Player state must be set before this call.
  testsupport::VirtualScreen Show() {
    Press(" ");
    ShowPockets(session);
    return ScreenAtKey(terminal.keys.size() - 1);
  }
};

TEST_F(PocketsTest, EmptyPockets) {
  session.player.Doubloons = 0;
  const testsupport::VirtualScreen s = Show();
  EXPECT_EQ(s.Cp437At(25, 1), 15);
  EXPECT_EQ(s.Text(27, 1, 27), "YOUR POCKETS, ON THE ISLAND");
  EXPECT_EQ(s.Text(22, 3, 36), "CHARM  0  NERVE  0  LUCK  0  SALT  0");
  EXPECT_EQ(s.Text(4, 5, 27), "KEEPSAKES, PARTS & COMFORTS");
  EXPECT_EQ(s.Text(48, 5, 12), "DOUBLOONS  0");
  EXPECT_EQ(s.Fg(48, 5), 14);
  EXPECT_EQ(s.Text(6, 6, 39), "(empty - the island gives nothing away)");
  EXPECT_EQ(s.Fg(6, 6), 8);
  // The flag and legacy sentences appear only when their fields are set; a new player gets
  // neither.
  EXPECT_FALSE(s.Contains("Your camp flies"));
  EXPECT_FALSE(s.Contains("Your legacy"));
  EXPECT_EQ(s.Text(32, 22, 17), "- press any key -");
}

TEST_F(PocketsTest, ItemsTwoToARowAndTheKeysNoteOnItsOwnRow) {
  for (int bit : {kBlackPearl, kHammock, kBarkersKeys, kShipsBell, kFeatherHat}) {
    AddPocket(session.player, bit);
  }
  session.player.Doubloons = 120;
  session.player.CampFlag = 4;
  session.player.Legacy = 3;
  const testsupport::VirtualScreen s = Show();
  EXPECT_EQ(s.Cp437At(6, 6), 254);
  EXPECT_EQ(s.Text(8, 6, 13), "A Black Pearl");
  EXPECT_EQ(s.Fg(8, 6), 11);
  EXPECT_EQ(s.Text(44, 6, 9), "A Hammock");
  // The keys start the second pair; their note takes the row under it.
  EXPECT_EQ(s.Text(8, 7, 17), "The Barker's Keys");
  // The bell still shares the row with the keys; only the pair after it moves down, from row 8 to
  // row 9.
  EXPECT_EQ(s.Text(44, 7, 27), "The Bell of the Royal James");
  EXPECT_EQ(s.Text(8, 8, 52), "\"they fit every lock you've ever met.  funny, that.\"");
  EXPECT_EQ(s.Fg(8, 8), 8);
  EXPECT_EQ(s.Text(8, 9, 18), "A Gull-Feather Hat");
  EXPECT_EQ(s.Text(48, 5, 14), "DOUBLOONS  120");
  EXPECT_EQ(s.Text(4, 20, 36), "Your camp flies a goldfish, rampant.");
  EXPECT_EQ(s.Fg(4, 20), 6);
  EXPECT_EQ(s.Text(4, 21, 33), "Your legacy: you carved the rail.");
  EXPECT_EQ(s.Fg(4, 21), 13);
}

TEST_F(PocketsTest, ListingStopsBeforeRowTwenty) {
  // With 25 items the shift gives bits 0 to 24 set, and no bit beyond the last item.
  session.player.Pockets = (1U << kPocketItems) - 1U;  // all 25, the keys among them
  const testsupport::VirtualScreen s = Show();
  // Pairs on rows 6..14 (bits 0..17), the keys' pair on 15 with its note on 16, then 17-19.
  EXPECT_EQ(s.Text(8, 15, 23), "A String of Work Lights");
  EXPECT_EQ(s.Text(44, 15, 17), "The Barker's Keys");
  // The note starts under its own item, in the right column here. Its 52 characters cannot fit in
  // the 37 columns from 44 to 80, so only the beginning is compared.
  EXPECT_EQ(s.Text(44, 16, 10), "\"they fit ");
  EXPECT_EQ(s.Text(8, 17, 27), "The Bell of the Royal James");
  EXPECT_EQ(s.Text(44, 18, 25), "The Ringmaster's Map Case");
  EXPECT_EQ(s.Text(8, 19, 23), "One Salt-Bleached Plank");
  // Bits 20 to 24 take rows 17 to 19, the last one alone on its row; row 20 stays blank.
  EXPECT_EQ(s.Text(6, 20, 20), std::string(20, ' '));
}

}  // namespace
}  // namespace island
