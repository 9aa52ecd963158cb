// The wreck of the Royal James: its nameplate read once, and the hold by the tide.
#include <string>

#include "common/screen_kit.h"
#include "island/encounters/encounters.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/screen/island_kit.h"
#include "island/screen/scene.h"
#include "island/screen/status_bar.h"
#include "island/screen/sun_heading.h"
#include "island/screen/tunes.h"
#include "island/shell/calendar.h"

namespace island {

namespace {

// Shows the nameplate scene on the first visit and a short one on later visits, where the tide
// picks the closing line. The kNameplateRead flag separates the two; it is set and saved the first
// time, and later visits leave the record alone. The scene only tells the caller whether the hold
// can be reached and does not lead into it.
constexpr TSceneLine kNameplate[] = {
    {4, kNarration, "Ribs of a sloop stand out of the sand like the fingers of a buried hand."},
    {5, kNarration, "Barnacles.  Weed.  A cannon, rusted into a sort of sculpture."},
    {6, kNarration, "On the stern, a nameplate.  Somebody scraped it clean once, with care."},
    {7, kNarration, "The letters are gilt under the salt.  You rub them with your sleeve."},
    {8, kNarration, "They come up gold."},
    {10, 14, "R O Y A L   J A M E S"},
    {12, kNarration, "You know the story.  Everyone on the mainland knows half of it:"},
    {13, kNarration, "a gentleman who bought a ship and a crew of misfits and went to sea,"},
    {14, kNarration, "three hundred years ago, and did not come back."},
    {16, 11, "ROYAL JAMES ISLAND.  The chart never had a name for it.  You do."},
    {18, kAside, "(the island has always collected people.  the show was never"},
    {19, kAside, "the first to winter here.  it just brought the best lights.)"},
};

constexpr TSceneLine kWreckAgain[] = {
    {4, kNarration, "The Royal James, gilt nameplate and all, asleep in the sand."},
    {5, kNarration, "Somebody's whole bad decision, and beautiful."},
};

}  // namespace

void VisitWreck(TSession& s) {
  doorkit::Kit& kit = s.kit;
  TIslandPlayer& p = s.player;
  kit.KitClearScreen();
  DrawSunHeading(kit, 1, "THE WRECK");
  if (!HasStory(p, kNameplateRead)) {
    SetStory(p, kNameplateRead);
    PlayTune(s, TuneShipBell);
    WriteSceneLines(kit, kNameplate);
    // The note can come back empty, and then row 20, just under the table's last line on row 19,
    // stays blank.
    const std::string note = SaltNote(p, "You named the place you're standing.");
    if (!note.empty()) common::WriteCentered(kit, 20, 11, note);
    // Saved after SaltNote, which is handed the record too, so one save covers the flag and any
    // change made there.
    SavePlayer(s);
  } else {
    WriteSceneLines(kit, kWreckAgain);
    // Only kLowTide gives the first text; every other state of the tide gives the second.
    common::WriteCentered(
        kit, 7, 11,
        CurrentTide(s) == kLowTide
            ? "Low water.  The hold is reachable.  Bring nerve; it's dark down there."
            : "The hold is under water at this tide.  Come back at LOW.");
  }
  DrawStatusBar(s);
  PressAnyKey(kit, 22);
}

}  // namespace island
