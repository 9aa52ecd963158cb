// THE ACCOUNTING: the offers the caller's stats open, one of which ends the season.
#include "common/screen_kit.h"
#include "island/games/game_screen.h"
#include "island/manor/manor.h"
#include "island/manor/manor_rules.h"
#include "island/manor/manor_screens.h"
#include "island/screen/status_bar.h"

namespace island {

int ChooseOffer(TSession& s) {
  doorkit::Kit& kit = s.kit;
  const TIslandPlayer& p = s.player;
  NewManorScreen(kit, 1, "THE ACCOUNTING");
  WriteScene(kit, {{3, 7, "He pours two glasses and does not touch his.  \"Now.  The account.\""},
                   {4, 7, "\"Everyone who plays my season owes it.  What do you offer?\""},
                   {6, 3, "The fire cracks.  The clock ticks slower.  He waits, kindly."}});
  using common::WriteAt;
  WriteAt(kit, 6, 9, 11, "[1] OFFER THE SEASON.  Everything you earned - the stats, the");
  WriteAt(kit, 10, 10, 11, "keepsakes, the camp, the wins - honestly, fully, and then LEAVE.");
  // The first offer needs no stat. Each further offer adds its digit only when OfferOpen allows
  // it, so keys matches what the screen shows as open: with offer 3 open but not 2 it is "13".
  std::string keys = "1";
  if (OfferOpen(p, 2)) {
    WriteAt(kit, 6, 12, 12,
            "[2] \"Double or nothing.\"  Out-con him at his own boardwalk.  Risky.");
    WriteAt(kit, 10, 13, 12, "Glorious.  (you have the NERVE for it)");
    keys += '2';
  } else {
    // A closed offer keeps its row as a dim hint, but its digit stays out of keys.
    WriteAt(kit, 6, 12, 8, "[2] (a con.  you can feel the shape of it.  not enough NERVE - yet.)");
  }
  if (OfferOpen(p, 3)) {
    WriteAt(kit, 6, 15, 10, "[3] \"Retire.\"  The island likes you.  It has told you so, in SALT.");
    WriteAt(kit, 10, 16, 10, "Offer to take over the winter place.  Kindly.  (SALT 6)");
    keys += '3';
  } else {
    WriteAt(kit, 6, 15, 8,
            "[3] (the island could be yours.  it doesn't know you well enough - yet.)");
  }
  DrawStatusBar(s);
  // Turns the digit into the offer's number, '3' into 3. An offer added above needs its own digit
  // in keys, or it can't be chosen.
  return ReadOneOf(kit, keys) - '0';
}

}  // namespace island
