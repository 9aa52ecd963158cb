// GULL ROCKS and the gull's roost in the fog: the gulls' message, their nest, their hints.
#include <string>

#include "common/screen_kit.h"
#include "island/boards/gull_hint.h"
#include "island/booths/milestones.h"
#include "island/camp/camp.h"
#include "island/camp/feathers.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/map/walk_screen.h"
#include "island/screen/island_kit.h"
#include "island/screen/status_bar.h"
#include "island/screen/tunes.h"

namespace island {

namespace {

// Once, when two booths are lit or on the fourth day ashore: the message that lets act two begin.
void DeliverMessage(TSession& s) {
  doorkit::Kit& kit = s.kit;
  // This mark is what VisitGulls tests, so the message isn't delivered again.
  SetStory(s.player, kGullsMessage);
  kit.KitClearScreen();
  PlayTune(s, TuneGull);
  common::DrawBox(kit, 8, 6, 72, 17, 15, true);
  common::WriteCentered(kit, 8, 15, "* THE GULLS DELIVER A MESSAGE *");
  common::WriteCentered(kit, 10, 7, "Every gull on the rocks turns to face the sea at once.");
  common::WriteCentered(kit, 11, 7, "Then, one by one, they turn and look at you.  Four words:");
  common::WriteCentered(kit, 13, 11, "\"THE SHOW IS COMING.\"");
  common::WriteCentered(kit, 15, 8, "(the smallest gull, after: \"keep the lights on.  please.\")");
  DrawStatusBar(s);
  PressAnyKey(kit, 20);
  SavePlayer(s);
  // Milestones come after the message's own key press, since their screens would replace it. The
  // walking screen is drawn last, over whatever they leave.
  RunMilestones(s);
  DrawWalkScreen(s);
}

// The nest, once per island day: a feather, or doubloons, or nothing.
std::string SearchNest(TSession& s) {
  TIslandPlayer& p = s.player;
  // An empty note means VisitGulls adds nothing to its message.
  if (DoneToday(p, kNestSearched)) return {};
  // Marked before the rolls, so a search that finds nothing still uses up the day.
  MarkToday(p, kNestSearched);
  std::string note;
  // Two rolls, the second made only when the first fails. With Salt 2 and Charm 2 a feather comes
  // 30 times in 100, and doubloons 36 in 100 of the remaining 70, about 25 overall.
  if (s.random.Below(100) < 5 * p.Salt + 20) {
    AddFeathers(p, 1);
    note = "  (a feather drops.)";
  } else if (s.random.Below(100) < 3 * p.Charm + 30) {
    // 2 to 6 doubloons, plus half of Charm rounded down.
    const int amount = s.random.Below(5) + 2 + p.Charm / 2;
    AddDoubloons(p, amount);
    PlayTune(s, TuneFind);
    note = "  (the nest had " + std::to_string(amount) + " doubloons in it.  shiny.)";
  }
  SavePlayer(s);
  return note;
}

}  // namespace

void VisitGulls(TSession& s) {
  TIslandPlayer& p = s.player;
  // DaysAshore counts from 0, so 3 is the fourth day. The visit that brings the message returns
  // before SearchNest, which leaves the day's nest for the next visit.
  if (!HasStory(p, kGullsMessage) && (RelitCount(p) >= 2 || DaysAshore(s) >= 3)) {
    DeliverMessage(s);
    return;
  }
  const std::string note = SearchNest(s);
  PlayTune(s, TuneGull);
  // The sum counts, so Charm 1 with Salt 3 is enough. The nest has been searched by now either
  // way, and its note is shown in both branches.
  if (p.Charm + p.Salt >= 4) {
    SetMessage(s, GullHint(s), "They warm to salty people.  Two are sitting on you." + note);
  } else {
    SetMessage(s,
               "kraa.  kraa.  (they are saying something.  more CHARM or SALT and you'd hear it.)",
               note);
  }
}

// Pays out once: RoostFound is set on the first visit and later visits only get the message. The
// feather can complete the seven, but the hat itself is made in CombGlint.
void VisitRoost(TSession& s) {
  TIslandPlayer& p = s.player;
  if (p.RoostFound != 0) {
    SetMessage(s, "The gull's roost.  You know this spot now.  The fog does not toy with you.", "");
    return;
  }
  p.RoostFound = 1;
  AddFeathers(p, 1);
  PlayTune(s, TuneGull);
  SetMessage(s, "A single gull on a single rock, in all this white.  It bows.  A feather.",
             SaltNote(p, "You followed the cries and charted the fog."));
  // Saved after SaltNote has had the record, so the mark, the feather and anything it adds are
  // kept together.
  SavePlayer(s);
  RunMilestones(s);
  DrawWalkScreen(s);
}

}  // namespace island
