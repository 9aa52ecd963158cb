// THE STRAND, YOUR CAMP: the season's last look, at the camp the caller built.
#include <string>

#include "common/name_text.h"
#include "common/screen_kit.h"
#include "island/files/player_rules.h"
#include "island/manor/manor.h"
#include "island/manor/manor_rules.h"
#include "island/manor/manor_screens.h"
#include "island/screen/island_kit.h"
#include "island/screen/status_bar.h"
#include "island/screen/tunes.h"

namespace island {
namespace {

using common::WriteCentered;

// The text centred row by row from the first row in colour 3, to row 9 at most; the first row
// after it.
int WriteWrapped(doorkit::Kit& kit, std::string_view text, int firstRow) {
  int row = firstRow;
  for (const std::string& line : WrapLines(text, firstRow)) WriteCentered(kit, row++, 3, line);
  return row;
}

}  // namespace

void ShowCampEpilogue(TSession& s) {
  doorkit::Kit& kit = s.kit;
  const TIslandPlayer& p = s.player;
  NewManorScreen(kit, 2, "THE STRAND, YOUR CAMP");
  WriteCentered(kit, 4, 7, "Not the horizon.  The camp.  The FINAL SHOT is the camp:");
  const int r = WriteWrapped(kit, CampEpilogueText(p), 6);
  if (HasPocket(p, kGrandBowl)) {
    WriteCentered(kit, r, 3, "Bubbles' grand bowl, catching the first light, Bubbles supervising.");
  } else if (HasPocket(p, kBubbles) || HasStory(p, kBubblesFound)) {
    WriteCentered(kit, r, 3, "A bowl.  A fish.  Opinions.");
  }
  WriteCentered(kit, r + 2, 7, "The whole season you built, in a place that is yours.");
  WriteCentered(kit, r + 4, 7, "The story finished is the ending.  The camp is what stays.");
  WriteCentered(kit, r + 5, 7, "The keys are warm in your pocket.");
  WriteCentered(kit, 17, 13, "JAMBOREE - SEASON THREE: THE ISLAND");
  common::WriteCenteredWithName(kit, 18, 8, "settled, by ", p.Name, "");
  WriteCentered(kit, 20, 3,
                "( the keys fit every lock you've ever met.  funny, that.  no hurry. )");
  PlayTune(s, TuneEnding);
  DrawStatusBar(s);
  PressAnyKey(kit, 22);
}

}  // namespace island
