// THE GAUNTLET: three tickets, one round of each game, and the reckoning against the house.
#include "common/player_rules.h"
#include "common/screen_kit.h"
#include "common/text_format.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/manor/manor.h"
#include "island/manor/manor_rules.h"
#include "island/manor/manor_screens.h"
#include "island/screen/island_kit.h"
#include "island/screen/status_bar.h"
#include "island/screen/tunes.h"

namespace island {
namespace {

using common::FormatText;
using common::WriteCentered;

// Runs one attempt against the house: the tickets are asked for first, the three games are played
// in turn, and their summed points are set against a number drawn for the house. A refused payment
// ends the attempt before any game and returns the same false as a loss, so the caller cannot tell
// the two apart. Nothing here ends the season; that is left to the caller when the result is true.
constexpr int kRefusalMs = 2400;
constexpr int kTotalMs = 1200;

void RefuseTheTable(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  WriteCentered(kit, 8, 12,
                FormatText("The house wants %d tickets on the table.  You have %d.",
                           kGauntletTickets, TicketsLeft(s)));
  WriteCentered(kit, 10, 7,
                "\"Tomorrow, then,\" he says.  \"I have all the tomorrows there are.\"");
  kit.KitDelay(kRefusalMs);
}

}  // namespace

bool RunGauntlet(TSession& s) {
  doorkit::Kit& kit = s.kit;
  TIslandPlayer& p = s.player;
  if (!SpendTickets(s, kGauntletTickets)) {
    RefuseTheTable(s);
    return false;
  }
  // The try is counted and saved before the first game, so a caller who hangs up midway has still
  // used this attempt.
  p.ManorTries = common::AddHeld(p.ManorTries, 1);
  SavePlayer(s);
  // Separate statements fix the order of the screens and the random draws; as operands of one sum,
  // the three calls could run in any order. The lowest total is 45: 10 for the strike, 25 for the
  // shell and 10 for the race.
  const int strike = GauntletStrike(s);
  const int call = GauntletShell(s);
  const int crab = GauntletRace(s);
  const int32_t house = HouseTotal(s.config, s.random);
  const int total = strike + call + crab;

  NewManorScreen(kit, 2, "THE RECKONING");
  WriteCentered(kit, 5, 7, FormatText("Your strike ......... %3d", strike));
  WriteCentered(kit, 6, 7, FormatText("Your call ........... %3d", call));
  WriteCentered(kit, 7, 7, FormatText("Your crab ........... %3d", crab));
  WriteCentered(kit, 8, 7, "                    -----");
  WriteCentered(kit, 9, 15, FormatText("YOUR TOTAL .......... %3d", total));
  // The player's total stands alone for a moment before the house's number appears under it.
  kit.KitDelay(kTotalMs);
  WriteCentered(kit, 11, 12, FormatText("HOUSE'S TOTAL ....... %3d", house));
  kit.KitDelay(kTotalMs);
  const bool won = BeatsTheHouse(total, house);
  if (won) {
    PlayTune(s, TuneEnding);
    WriteCentered(kit, 14, 10, "YOU BEAT THE HOUSE.  He sets the cards down.  \"So.\"");
  } else {
    PlayTune(s, TuneLose);
    WriteCentered(kit, 14, 12,
                  "HOUSE WINS.  \"The door stays open,\" he says.  \"It always has.\"");
    WriteCentered(kit, 15, 8, "Three tickets, another day.  He can wait.  You can practice.");
  }
  SavePlayer(s);
  DrawStatusBar(s);
  PressAnyKey(kit, 19);
  return won;
}

}  // namespace island
