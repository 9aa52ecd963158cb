// Relighting a dark booth: the part it needs, the scene, the milestones that may follow.
#include <array>
#include <string>
#include <string_view>

#include "common/screen_kit.h"
#include "island/booths/booth_flow.h"
#include "island/booths/booth_table.h"
#include "island/booths/milestones.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/map/walk_screen.h"
#include "island/screen/island_kit.h"
#include "island/screen/status_bar.h"
#include "island/screen/tunes.h"

namespace island {
namespace {

// Two message lines for a booth whose part the caller lacks. The table below is indexed by booth -
// 2, so the orchard hint at index 2 belongs to booth 4. Booths 1 and 6 have no row: their Part in
// the booth table has to be negative, or RelightBooth would index outside the array.
struct THint {
  std::string_view Line1;
  std::string_view Line2;
};

// Booths 2..5 without their part.
constexpr std::array<THint, 4> kHints = {{
    {"The Shell Game, dark.  Three shells and no pearl.", "Something warm and wet has one."},
    {"The Crab Derby: four lanes with no boards.", "The old boardwalk has boards.  East end."},
    {"A fishing stand with no pole.  The orchard grows long straight branches.", ""},
    {"The lamp is dry.  The keeper looks at it, then, pointedly, out to sea.", "The wreck."},
}};

// Four lines for each booth, rows 10 to 13.
constexpr std::array<std::array<std::string_view, 4>, 6> kNarrations = {{
    {"You put your back to the fallen pillar and lift.  It rises,",
     "groaning, and settles upright where it always stood.",
     "Somebody painted a bell at the top of it, long ago.",
     "You find a mallet of driftwood.  It fits your hands."},
    {"The pearl goes under the middle shell and the counter wakes:",
     "three shells shuffle by themselves, once, to show they can.",
     "A lamp over the boardwalk stall coughs and catches.",
     "Somewhere a Barker you cannot see says, \"Watch the pearl.\""},
    {"You lay the boards down, four lanes, and the crabs come,",
     "sideways and serious, each to a lane, as if they waited.",
     "Somebody chalked their names on the boards long ago.", "They still answer to them."},
    {"The pole fits the old stand as if it had grown there.",
     "In the wreck's shadow, green bottles knock against the hull,",
     "and the stand's lantern glows without anyone lighting it.",
     "The water looks like it has something to say."},
    {"The oil goes in, the wick drinks, the great lamp remembers.",
     "Light swings out over the water, once, twice, and steadies.",
     "The keeper nods, as if you had only been a little late.",
     "Out at sea, something answers the beam."},
    {"In the low-tide dark the grotto's mirrors catch your candle",
     "and throw it back a hundred times, each a little different.",
     "The cave hums a note you almost know.", "One of the reflections is smiling.  You aren't."},
}};

}  // namespace

// Expects booth in 1..6, the range of the narration rows and the Relit marks once 1 is taken off.
// The part is only looked for; nothing here takes it out of the pockets. Whether the booth is
// already lit is not tested either, so that is for the caller to know.
void RelightBooth(TSession& s, int booth) {
  const TBoothInfo& info = BoothInfo(booth);
  // A booth with no part (Part below zero), a held part or tour mode goes on to the scene. The
  // hint path leaves before any mark or save, so trying without the part changes nothing in the
  // record.
  if (info.Part >= 0 && !HasPocket(s.player, info.Part) && !s.TourMode) {
    const THint& hint = kHints[static_cast<size_t>(booth - 2)];
    SetMessage(s, hint.Line1, hint.Line2);
    return;
  }
  // Saved before the scene: a caller who hangs up during it keeps the booth.
  s.player.Relit[static_cast<size_t>(booth - 1)] = 1;
  // Set before SavePlayer, so booth 1's story mark and its Relit mark go out in the same save.
  if (booth == 1) SetStory(s.player, kStrikerRelit);
  SavePlayer(s);

  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  PlayTune(s, TuneRelight);
  common::DrawBox(kit, 8, 6, 72, 17, 14, true);
  common::WriteCentered(kit, 8, 15, "* A BOOTH RELIT *");
  const auto& narration = kNarrations[static_cast<size_t>(booth - 1)];
  // Four lines fill rows 10 to 13; row 14 stays blank and row 15 names the booth, inside a box
  // that ends at row 17.
  for (size_t i = 0; i < narration.size(); ++i) {
    common::WriteCentered(kit, 10 + static_cast<int>(i), 7, narration[i]);
  }
  common::WriteCentered(kit, 15, 11, std::string(info.Header) + " is open.  Walk onto it to play.");
  DrawStatusBar(s);
  PressAnyKey(kit, 19);
  // After the key press, so a milestone's screen can't replace the scene before it is read, and
  // after the Relit mark, so the milestone tests see this booth as lit.
  RunMilestones(s);
}

}  // namespace island
