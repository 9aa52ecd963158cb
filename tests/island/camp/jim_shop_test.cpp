// One-Eyed Jim's shop: the stock on a low, a slack and a high water day (pushed calendar), tour
// mode, every purchase with one doubloon too few and with enough, the flag, the rumor card,
// the keys that buy nothing, and the lines finishers taught him.
#include <gtest/gtest.h>

#include <string>

#include "island/camp/camp.h"
#include "island/camp/jim_stock.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/legacy/legacy_store.h"
#include "island/screen/tunes.h"
#include "island/shell/calendar.h"
#include "tests/island/camp/camp_checks.h"
#include "tests/island/island_bench.h"

namespace island {
namespace {

using testsupport::VirtualScreen;

class JimShop : public CallerTest {
 protected:
  // The shop as shown at the first key.
  VirtualScreen Visit(std::string_view keys) {
    Press(keys);
    Press("q");
    VisitJim(session);
    return ScreenAtKey(0);
  }
  // Saves first because the load replaces session.player; a pocket added only in memory would be
  // lost. The push counts from the real day, not from the last push: PushDays(1) and then
  // PushDays(2) lands on 46269 + 2 = 46271.
  void PushDays(int days) {
    SavePlayer(session);
    session.PushDays = days;
    LoadOrCreatePlayer(session, "Pat");
  }
};

TEST_F(JimShop, TheShopOnALowWaterDay) {
  // 4 September 2026, day 46269, low water: line 46269 mod 8 + 1 = 6 restocks, and the card.
  const VirtualScreen s = Visit("");
  ExpectHeading(s, 15, "ONE-EYED JIM, ON HIS PILING");
  ExpectCentered(s, 2, 8,
                 "a gull of terrible reputation and excellent inventory  -  your purse: 0");
  ExpectCentered(s, 3, 6, "JIM: Hints are for sale.  Everything is for sale.");  // 46269 mod 6 = 3
  // Row 4 is where a finisher's name is credited, so it stays blank under one of Jim's own
  // remarks.
  EXPECT_EQ(s.Text(1, 4, 80), std::string(80, ' '));
  // Line n stands on row 4 + n. A line for sale has its key in colour 14, its name in 11 and its
  // price in 6; a line that cannot be bought is drawn whole in colour 8.
  ExpectAt(s, 4, 5, 14, "[1] ");
  ExpectAt(s, 8, 5, 11, "a hammock             ");
  EXPECT_EQ(s.Text(31, 5, 7), " 20 dbl");
  EXPECT_EQ(s.Fg(32, 5), 6);
  ExpectAt(s, 40, 5, 7, "Slept in by nobody important.  Mostly.");
  // Each description whole, to column 79 at most.
  ExpectAt(s, 40, 6, 7, "Three legs.  The fourth is a philosophy.");
  ExpectAt(s, 40, 7, 7, "Off a ship that did not need it anymore.");
  ExpectAt(s, 40, 8, 7, "They play.  Actually PLAY.  Ask around.");
  EXPECT_EQ(s.Text(80, 6, 1), " ");
  ExpectAt(s, 4, 10, 8, "[6] a brass spyglass        --  restocks at slack water");
  // The bowl is unwanted because this caller has neither Bubbles in a pocket nor the story of
  // finding him.
  ExpectAt(s, 4, 12, 8, "[8] Bubbles' grand bowl     --  \"for WHOM, exactly?\"");
  ExpectAt(s, 4, 13, 14, "[9] ");
  EXPECT_EQ(s.Text(31, 13, 7), " 40 dbl");
  ExpectAt(s, 4, 14, 8, "[0] a rumor card            --  restocks at slack water");
  ExpectAt(s, 4, 17, 8, "comfort, colour, convenience.  never a key, never a stat, never a gate.");
  ExpectAt(s, 4, 18, 14, "[1-9,0] buy   [any other key] step off the piling");
  EXPECT_EQ(s.CursorRow(), 25);
  // Meeting Jim reaches the stored record even though nothing was bought.
  EXPECT_TRUE(HasStory(StoredPlayers()[0], kJimMet));
}

TEST_F(JimShop, RestockAndRemarkFollowTheIslandDay) {
  AddPocket(session.player, kBubbles);
  PushDays(1);  // 5 September, day 46270, slack water: everything is in
  VirtualScreen s = Visit("");
  ExpectCentered(s, 3, 6, "JIM: The man on the hill never shops.  Never.  Suspicious.");
  for (int row = 5; row <= 14; ++row) EXPECT_EQ(s.Fg(4, row), 14) << row;
  ExpectAt(s, 8, 14, 11, "a rumor card");
  ExpectAt(s, 8, 12, 11, "Bubbles' grand bowl");

  PushDays(2);  // 6 September, day 46271, high water: line 46271 mod 8 + 1 = 8 is out
  Press("q");
  VisitJim(session);
  // Key wait 0 still belongs to the first visit, so the second is read from the final screen.
  s = Screen();
  ExpectCentered(s, 3, 6, "JIM: Traded an eye for inventory once.  Good trade.");
  ExpectAt(s, 4, 12, 8, "[8] Bubbles' grand bowl     --  restocks at slack water");
  ExpectAt(s, 4, 14, 8, "[0] a rumor card            --  restocks at slack water");
  ExpectAt(s, 4, 10, 14, "[6] ");
}

TEST_F(JimShop, InTourModeNothingIsOutOfStock) {
  session.TourMode = true;
  session.PlayerSlot = -1;
  const VirtualScreen s = Visit("");
  ExpectAt(s, 8, 10, 11, "a brass spyglass");
  ExpectAt(s, 8, 14, 11, "a rumor card");
  // Tour mode overrides restocking only: without Bubbles the bowl is still unwanted.
  ExpectAt(s, 4, 12, 8, "[8] Bubbles' grand bowl     --  \"for WHOM, exactly?\"");
}

TEST_F(JimShop, EveryLineWithOneDoubloonTooFewChangesNothing) {
  // Without Bubbles, key 8 would be ignored and show no refusal, which would put the pause numbers
  // below out of step.
  AddPocket(session.player, kBubbles);
  PushDays(1);  // slack water: every line is for sale
  for (int line = 1; line <= kStockLines; ++line) {
    const TStockItem& item = kJimStock[static_cast<size_t>(line - 1)];
    session.player.Doubloons = item.Price - 1;
    const TIslandPlayer before = session.player;
    Press(std::string(1, static_cast<char>('0' + line % 10)));
    Press("q");
    VisitJim(session);
    // A refusal pauses for 1600 ms, once per visit, so the refusal of line n is number n - 1.
    const VirtualScreen s = ScreenAtPause(1600, static_cast<size_t>(line - 1));
    ExpectAt(s, 4, 20, 12,
             "JIM: \"Come back with the doubloons.  The sea's got plenty.  Ask it.\"");
    EXPECT_EQ(session.player.Doubloons, item.Price - 1) << item.Item;
    EXPECT_EQ(session.player.Pockets, before.Pockets) << item.Item;
    EXPECT_EQ(session.player.CampFlag, 0) << item.Item;
    EXPECT_EQ(StoredPlayers()[0].Pockets, before.Pockets) << item.Item;
  }
}

TEST_F(JimShop, EachComfortBoughtWithExactlyItsPrice) {
  AddPocket(session.player, kBubbles);
  session.MusicOn = true;
  PushDays(1);
  // Stops at 8 because the flag and the rumor card put nothing in a pocket; they have tests of
  // their own.
  for (int line = 1; line <= 8; ++line) {
    const TStockItem& item = kJimStock[static_cast<size_t>(line - 1)];
    // The exact price is the boundary: it is enough, and it leaves a purse of 0.
    session.player.Doubloons = item.Price;
    Press(std::string(1, static_cast<char>('0' + line)));
    Press("q");
    VisitJim(session);
    // A sale pauses for 2000 ms where a refusal takes 1600, so the length alone tells the two
    // apart.
    ExpectAt(ScreenAtPause(2000, static_cast<size_t>(line - 1)), 4, 20, 10,
             "JIM: \"Pleasure.  It'll be at your camp before you are.\"");
    char held[80];
    // The name is padded to 22 characters, which keeps the dashes in one column whatever its
    // length.
    std::snprintf(held, sizeof held, "[%d] %-22s  --  yours already", line,
                  std::string(item.Item).c_str());
    ExpectAt(Screen(), 4, 4 + line, 8, held);
    const TIslandPlayer stored = StoredPlayers()[0];
    EXPECT_EQ(stored.Doubloons, 0) << line;
    EXPECT_TRUE(HasPocket(stored, item.Pocket)) << line;
  }
  const auto music = Music();
  // The chimes play after the find when they are bought (line 4).
  int chimes = 0;
  // Starts at 1 because the check looks back at the tune before.
  for (size_t k = 1; k < music.size(); ++k) {
    if (music[k] == TuneChimes) {
      ++chimes;
      EXPECT_EQ(music[k - 1], TuneFind);
    }
  }
  EXPECT_EQ(chimes, 1);
}

TEST_F(JimShop, TheFlagWithFortyDoubloonsLeavesNoneAndIsYoursAlready) {
  session.player.Doubloons = 40;
  // The 9 opens the device question, x and 7 are no device and are passed over, and 5 picks the
  // lizard.
  Press("9x75");
  Press("q");
  VisitJim(session);
  // Key wait 0 is the shop itself; wait 1 is the first one at the question.
  const VirtualScreen asked = ScreenAtKey(1);
  ExpectAt(asked, 4, 19, 14,
           "Device?  [1] gull  [2] pearl  [3] beam  [4] goldfish  [5] lizard  [6] waltz");
  const VirtualScreen told = ScreenAtPause(2000);
  ExpectAt(told, 4, 20, 10,
           "JIM: \"a lizard, couchant.  Tasteful.  The heroes board will be told.\"");
  ExpectAt(Screen(), 4, 13, 8, "[9] a camp flag             --  yours already");
  const TIslandPlayer stored = StoredPlayers()[0];
  // The flag is stored as the number of the key that chose it; 0 means no flag.
  EXPECT_EQ(stored.CampFlag, 5);
  EXPECT_EQ(stored.Doubloons, 0);
}

TEST_F(JimShop, TheRumorCardSellsAHintAtSlackWater) {
  PushDays(1);
  session.player.Doubloons = 12;
  Press("0");
  Press("q");
  VisitJim(session);
  ExpectAt(ScreenAtPause(2000), 4, 20, 6, "JIM: \"Psst.  \"THE PILLAR.  ON THE SAND.  LIFT IT.\"");
  // The card costs 10, so 12 leaves 2, and it is used up at once: no pocket bit is set.
  EXPECT_EQ(StoredPlayers()[0].Doubloons, 2);
  EXPECT_EQ(StoredPlayers()[0].Pockets, 0u);
}

TEST_F(JimShop, KeysForLinesThatCannotBeBoughtAreIgnored) {
  AddPocket(session.player, kHammock);
  session.player.Doubloons = 500;
  Visit("1680");  // held, restocking, unwanted, restocking
  // With 500 in the purse, lack of money cannot be what stops these keys.
  EXPECT_EQ(session.player.Doubloons, 500);
  EXPECT_EQ(session.player.Pockets, 1u << kHammock);
  // Both a sale and a refusal pause, so no pause at all shows that the keys were ignored silently.
  for (const auto& wait : terminal.waits) EXPECT_FALSE(wait.Pause) << wait.Ms;
}

// The line a finisher taught Jim, filtered to the words' characters when read back, and their
// name shown literally.
TEST_F(JimShop, ATaughtLineIsFilteredAndShownLiterally) {
  // The second bar belongs to the taught words, not to a further field. The filter drops it along
  // with the angle brackets and the bell, leaving "Buy low0C, sell high!".
  testfiles::WriteFile(LegacyTextPath(dir.path()),
                       "JIM|Eve\x1b[2J|2026-09-01|Buy low|0C, sell <high>!\x07\n");
  // The choice between a taught line and Jim's own hangs on Below(2): 0 takes the taught one, 1
  // his own. A new random draw before that choice would make these seeds pick differently.
  session.random.Seed(SeedWhere([](common::Random& r) { return r.Below(2) == 0; }));
  const VirtualScreen s = Visit("");
  ExpectCentered(s, 3, 6, "JIM: \"Buy low0C, sell high!\"");
  // The escape character is gone from the name, so what follows it is printed as plain text and
  // does not clear the screen.
  ExpectCentered(s, 4, 8, "(Eve[2J taught me that.)");
  EXPECT_EQ(terminal.Output().find('\x07'), std::string::npos);

  session.random.Seed(SeedWhere([](common::Random& r) { return r.Below(2) == 1; }));
  Press("q");
  VisitJim(session);
  const VirtualScreen own = Screen();
  ExpectCentered(own, 3, 6, "JIM: Hints are for sale.  Everything is for sale.");
}

TEST(JimStock, TheRestockingLineAndTheStates) {
  EXPECT_EQ(RestockingLine(kLowTide, 46269), 6);
  EXPECT_EQ(RestockingLine(kHighTide, 46264), 1);
  EXPECT_EQ(RestockingLine(kSlackWater, 46270), 0);
  TIslandPlayer p;
  EXPECT_EQ(StockState(p, 8, kSlackWater, 46270, false), TStockState::kUnwanted);
  // The story of finding Bubbles makes the bowl wanted without him in a pocket.
  SetStory(p, kBubblesFound);
  EXPECT_EQ(StockState(p, 8, kSlackWater, 46270, false), TStockState::kForSale);
  // The card is out at high water although the day's restocking line is 8; the last argument is
  // tour mode, which brings it back.
  EXPECT_EQ(StockState(p, 10, kHighTide, 46271, false), TStockState::kRestocking);
  EXPECT_EQ(StockState(p, 10, kHighTide, 46271, true), TStockState::kForSale);
  p.CampFlag = 1;
  EXPECT_EQ(StockState(p, 9, kSlackWater, 46270, false), TStockState::kHeld);
}

}  // namespace
}  // namespace island
