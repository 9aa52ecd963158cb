/*
 * Finds story events the player has just earned, records them and shows a screen for each.
 * DueMilestone only tests the record, MarkMilestone changes it, and NextMilestone joins the two.
 * RunMilestones repeats that until nothing is due, saving before each screen. The loop relies on
 * every mark making its own condition false; a new milestone without such a mark would repeat
 * forever.
 */
#include "island/booths/milestones.h"

#include <array>
#include <string_view>

#include "common/screen_kit.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/screen/island_kit.h"
#include "island/screen/status_bar.h"
#include "island/screen/tunes.h"

namespace island {
namespace {

struct TLine {
  int Row;
  int Colour;
  std::string_view Text;
};

// Lines has five fixed slots. A screen with fewer lines needs a closing entry with Row 0, and the
// ones here use four and close with the fifth.
struct TMilestoneScreen {
  std::string_view Title;
  const char* Tune;
  int BoxColour;
  std::array<TLine, 5> Lines;  // narration in colour 7, then the closing lines; Row 0 ends
};

// Indexed by milestone number - 1.
const std::array<TMilestoneScreen, 5> kScreens = {{
    {"* THE ROCKSLIDE SHIFTS *",
     TuneFanfare,
     14,
     {{{10, 7, "The old pillar rings, clear as a bell, and the hill answers:"},
       {11, 7, "stone grinds on stone below the lighthouse, and gives way."},
       {13, 11, "The path to THE LIGHTHOUSE is open.  (Otto taught you that.)"},
       {15, 8, "north, through the orchard"},
       {0, 0, ""}}}},
    {"* YOU CAN SMELL IT COMING *",
     TuneTide,
     11,
     {{{10, 7, "You wake knowing the water like your own breathing."},
       {11, 7, "At camp lies a chart of the tides, drawn in a hand you know:"},
       {12, 7, "your own.  You don't remember drawing it."},
       {14, 14, "Tomorrow's tide shows on the map.  (six SALT: the week.)"},
       {0, 0, ""}}}},
    {"* THE ISLAND IS LIT *",
     TuneRelight,
     14,
     {{{10, 7, "Down the boardwalk the last string of work lights flickers,"},
       {11, 7, "catches and holds.  Six booths glow against the dark sea,"},
       {12, 7, "and for a moment the island looks like a fair again."},
       {14, 11, "A string of work lights hangs at your camp.  You earned it."},
       {0, 0, ""}}}},
    {"* THE MANOR DOOR IS OPEN *",
     TuneEnding,
     12,
     {{{10, 7, "On the hill, a door shut for three hundred years stands"},
       {11, 7, "open.  An inch, no more.  Lamplight leans out of the gap"},
       {12, 7, "like someone who has been waiting a long while."},
       {14, 14, "North of Song Hollow.  When you're ready.  (nobody ever is.)"},
       {0, 0, ""}}}},
    {"* BOATS IN THE FOG *",
     TuneBoats,
     13,
     {{{10, 7, "Shapes in the dawn fog: rocks, you think.  Then boats."},
       {11, 7, "The troupe's boats, low in the water, unloading on the sand."},
       {13, 11, "THE WINTER QUARTERS are not empty anymore."},
       {15, 8, "south of the orchard.  they know your name."},
       {0, 0, ""}}}},
}};

}  // namespace

// Returns the first event that is due, so the order of the tests is the order in which several due
// at once are shown. With SALT at 3 and the rockslide's wins reached together, the rockslide comes
// first and the tide chart on the next pass.
TMilestone DueMilestone(const TIslandPlayer& p, const TConfig& config, int daysAshore) {
  if (!p.RockslideShifted && p.Wins[0] >= config.RockWins) return kRockslideShifts;
  if (!HasPocket(p, kTideChart) && p.Salt >= 3) return kSmellItComing;
  // The lights in the pocket double as the record that this event has happened.
  if (!HasPocket(p, kWorkLights) && RelitCount(p) >= kBooths) return kIslandLit;
  // Needs the gulls' message, enough days ashore and enough relit booths together; any one missing
  // holds Act 2 back.
  if (p.Act == 1 && !HasStory(p, kActTwoBegun) && HasStory(p, kGullsMessage) &&
      daysAshore >= config.Act2Days && RelitCount(p) >= config.Act2Relit) {
    return kBoatsInTheFog;
  }
  // Counts wins over the booths together, unlike the rockslide, which looks at booth 1 alone. It
  // also needs Act 2, which the boats milestone sets.
  if (!p.ManorOpen && !p.Finished && p.Act >= 2 && HasStory(p, kTroupeToldAll) &&
      TotalWins(p) >= config.ManorWins) {
    return kManorDoorOpen;
  }
  return kNoMilestone;
}

// Each case sets the very field, pocket item or story flag that DueMilestone tests. The two act
// changes happen here as well, so later conditions see the new act at once.
void MarkMilestone(TIslandPlayer& p, TMilestone milestone) {
  switch (milestone) {
    case kRockslideShifts:
      p.RockslideShifted = 1;
      break;
    case kSmellItComing:
      AddPocket(p, kTideChart);
      break;
    case kIslandLit:
      AddPocket(p, kWorkLights);
      break;
    case kBoatsInTheFog:
      SetStory(p, kActTwoBegun);
      p.Act = 2;
      break;
    case kManorDoorOpen:
      p.ManorOpen = 1;
      p.Act = 3;
      break;
    case kNoMilestone:
      break;
  }
}

// The event is marked in memory before it is returned, and saving is left to the caller.
TMilestone NextMilestone(TSession& s) {
  const TMilestone due = DueMilestone(s.player, s.config, DaysAshore(s));
  MarkMilestone(s.player, due);
  return due;
}

void ShowMilestone(TSession& s, TMilestone milestone) {
  // Turns away kNoMilestone and other numbers outside the table before the subtraction makes an
  // index. The milestone numbers must stay in step with the order of kScreens.
  if (milestone < kRockslideShifts || milestone > kBoatsInTheFog) return;
  const TMilestoneScreen& screen = kScreens[static_cast<size_t>(milestone - 1)];
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  PlayTune(s, screen.Tune);
  common::DrawBox(kit, 8, 6, 72, 17, screen.BoxColour, true);
  common::WriteCentered(kit, 8, 15, screen.Title);
  for (const TLine& line : screen.Lines) {
    if (line.Row == 0) break;
    common::WriteCentered(kit, line.Row, line.Colour, line.Text);
  }
  DrawStatusBar(s);
  PressAnyKey(kit, 20);
}

void RunMilestones(TSession& s) {
  for (TMilestone due = NextMilestone(s); due != kNoMilestone; due = NextMilestone(s)) {
    // Saved before the screen waits for a key, so a caller who leaves there keeps the event and is
    // not shown it again.
    SavePlayer(s);
    ShowMilestone(s, due);
  }
}

}  // namespace island
