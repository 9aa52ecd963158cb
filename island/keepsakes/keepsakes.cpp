/*
 * Carries a caller's Season Two earnings over to the island, at arrival and again whenever more
 * has been earned since. ArrivalKeepsakes runs once, guarded by the kArrived story flag, and
 * MainlandMail does nothing until that flag is set. Both look the caller up by trimmed name, turn
 * items of the old record into pockets and story flags on s.player, and gather a line of text for
 * the screen as they go. The player is saved before the results are drawn. PoemsOfThreeSeasons
 * stands apart and compares the first egg across both earlier seasons.
 */
#include "island/keepsakes/keepsakes.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/screen_kit.h"
#include "common/season_one_records.h"
#include "common/season_two_records.h"
#include "common/text.h"
#include "common/text_format.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/map/regions.h"
#include "island/screen/island_kit.h"
#include "island/screen/status_bar.h"
#include "island/screen/sun_heading.h"
#include "island/screen/tunes.h"

namespace island {

namespace {

// Season Two's log pages 1..5 all found: the Ringmaster's map.
constexpr uint8_t kAllLogPages = (1u << common::kBacklotLogPages) - 1;
// The five shores the map has inked.
constexpr int kMapShores[] = {kBoardwalk, kStrand, kOrchard, kTidePools, kShipwreck};

// Empty when no record is found under the name, which the callers treat as having nothing to carry
// over.
std::optional<common::TBacklotPlayer> SeasonTwoRecord(const TSession& s) {
  return common::FindBacklotPlayer(s.dir, common::Trim(s.player.Name));
}

// The mark and its space take two columns; continuation lines in the mail start with two blanks to
// line up with it.
std::string Square(std::string_view text) { return common::Glyph(254) + " " + std::string(text); }

// The region's number is its bit in Charted. The bits are ORed in, so shores the caller has
// already charted stay charted.
void GiveMapCase(TIslandPlayer& p) {
  AddPocket(p, kMapCase);
  for (int region : kMapShores) p.Charted = static_cast<uint16_t>(p.Charted | 1u << region);
}

void ShowCastaway(TSession& s) {
  doorkit::Kit& kit = s.kit;
  common::WriteCentered(kit, 4, 7,
                        "You arrive with nothing.  Not a coin, not a keepsake, not a name");
  common::WriteCentered(kit, 5, 7, "anyone here has heard of.");
  common::WriteCentered(kit, 7, 11, "The island takes castaways too.  It is mostly castaways.");
  common::WriteCentered(kit, 9, 3, "Everyone starts at nothing here: no CHARM, no NERVE, no LUCK,");
  common::WriteCentered(kit, 10, 3, "no SALT.  SALT is the only thing the island respects,");
  common::WriteCentered(kit, 11, 3, "and it is earned one tide at a time.");
  DrawStatusBar(s);
  PressAnyKey(kit, 15);
  SavePlayer(s);
}

std::string ArrivalLine(int ending) {
  switch (ending) {
    case 1:
      return "You came in on the LAST BOAT.  One plank of it is under your head.";
    case 2:
      return "You stepped through GLASS.  Your reflection is a half-step early now.";
    case 3:
      return "You sat down for the LULLABY.  You can still hear the last three notes.";
    default:
      return "You do not remember how you arrived.  The island does.";
  }
}

// EggFound holds a byte per egg, and any value but 0 counts as found.
int SeasonTwoEggs(const common::TBacklotPlayer& two) {
  return static_cast<int>(std::count_if(two.EggFound.begin(), two.EggFound.end(),
                                        [](uint8_t egg) { return egg != 0; }));
}

// Grants everything first, saves, and only then draws. The order of the grants is also the order
// of the lines on the screen.
void ShowSeasonTwoArrival(TSession& s, const common::TBacklotPlayer& two) {
  doorkit::Kit& kit = s.kit;
  TIslandPlayer& p = s.player;
  p.FromSeasonTwo = 1;
  p.SeasonTwoEnding = two.Ending;
  // Held at kStatCap, which is 10: a CHARM of 14 arrives as 10, a CHARM of 7 stays 7. SALT is not
  // carried over.
  p.Charm = std::min<uint8_t>(two.Charm, kStatCap);
  p.Nerve = std::min<uint8_t>(two.Nerve, kStatCap);
  p.Luck = std::min<uint8_t>(two.Luck, kStatCap);
  p.CoinFlips = two.CoinFlips;

  std::vector<std::string> lines;
  // The names with common:: ask the Season Two record, the plain ones name the island's own
  // pockets. The two sets must not be mixed up.
  if (two.Holds(common::kBubbles)) {
    AddPocket(p, kBubbles);
    lines.push_back("Bubbles, in a bag, in your coat.  He looks at the sea.  He looks at you.");
  }
  if (two.Holds(common::kBubblesBlessing)) {
    AddPocket(p, kBubblesBlessing);
    lines.push_back("A small gold shape in the shallows, keeping pace.  Impossible.  Him.");
  }
  if (two.Holds(common::kHandMirror)) {
    AddPocket(p, kHandMirror);
    lines.push_back("The Hand Mirror, unbroken.  The cave on this island has heard of it.");
  }
  if (two.Holds(common::kBarkersCoin)) {
    AddPocket(p, kBarkersCoin);
    lines.push_back("The Barker's Coin.  Warm.  He is not far.");
  }
  // Needs every page: with four of the five bits set the masked value differs and no map is given.
  if ((two.LogPages & kAllLogPages) == kAllLogPages) {
    GiveMapCase(p);
    lines.push_back("The assembled map.  Five shores of this island, already inked.");
  }
  // Index 1 is the second egg, as the array counts from 0.
  if (two.EggFound[1] != 0) {
    SetStory(p, kCanPlayWaltz);
    lines.push_back("A song you can play.  The one she wouldn't.  It will matter.");
  }
  // Adds no line of its own, because ArrivalLine tells of the plank for this same ending.
  if (two.Ending == 1) AddPocket(p, kSaltPlank);
  SavePlayer(s);  // everything granted is kept, whatever happens on the screen

  common::WriteCentered(kit, 3, 7, "The wind goes through your pockets like a customs officer.");
  common::WriteAt(kit, 6, 5, 13, common::FormatText("CHARM %d", p.Charm));
  common::WriteAt(kit, 20, 5, 12, common::FormatText("NERVE %d", p.Nerve));
  common::WriteAt(kit, 34, 5, 10, common::FormatText("LUCK %d", p.Luck));
  common::WriteAt(kit, 48, 5, 11, "SALT 0");
  common::WriteAt(kit, 6, 6, 8, "(SALT starts at zero.  everyone.  no exceptions.)");
  int row = 8;
  // At most six lines, on rows 8 to 13. The arrival line then falls on row 15 and the mainland's
  // count on rows 17 and 18, clear of the prompt on row 21. A further keepsake line would push all
  // of these down.
  for (const std::string& line : lines) common::WriteAt(kit, 6, row++, 11, Square(line));
  ++row;
  common::WriteAt(kit, 6, row, 3, ArrivalLine(two.Ending));
  row += 2;
  const int eggs = SeasonTwoEggs(two);
  const long points = two.CareerPoints;
  common::WriteAt(kit, 6, row, 8,
                  common::FormatText("(the mainland remembers %d egg%s, %ld career point%s.", eggs,
                                     eggs == 1 ? "" : "s", points, points == 1 ? "" : "s"));
  common::WriteAt(kit, 6, row + 1, 8, " the island does not care.)");
  DrawStatusBar(s);
  PressAnyKey(kit, 21);
  SavePlayer(s);
}

}  // namespace

void ArrivalKeepsakes(TSession& s, bool seasonTwoFileExists) {
  if (s.TourMode || HasStory(s.player, kArrived)) return;
  // Set before either branch saves, so the first save already holds it and a caller who drops out
  // during the screen is not welcomed twice.
  SetStory(s.player, kArrived);
  // Without the file at start the lookup is skipped and the caller lands as a castaway.
  const std::optional<common::TBacklotPlayer> two =
      seasonTwoFileExists ? SeasonTwoRecord(s) : std::nullopt;
  s.kit.KitClearScreen();
  DrawSunHeading(s.kit, 1, "THE ISLAND SIZES YOU UP");
  if (two) {
    ShowSeasonTwoArrival(s, *two);
  } else {
    // ShowCastaway saves only after its key press, so the arrival is put on disk here first.
    SavePlayer(s);
    ShowCastaway(s);
  }
}

// Each item is checked against what the caller holds now, so a day with nothing new ends without a
// screen or a save.
void MainlandMail(TSession& s) {
  TIslandPlayer& p = s.player;
  if (s.TourMode || !HasStory(p, kArrived)) return;
  const std::optional<common::TBacklotPlayer> two = SeasonTwoRecord(s);
  if (!two) return;
  std::vector<std::string> lines;
  // Bubbles and the blessing count as one delivery: holding either stops both. It is worked out
  // before the grants, and a record with both items brings the jar.
  const bool eitherBubbles = HasPocket(p, kBubbles) || HasPocket(p, kBubblesBlessing);
  if (two->Holds(common::kBubbles) && !eitherBubbles) {
    AddPocket(p, kBubbles);
    lines.push_back(Square("A jar, lashed to a plank, riding the surf in.  Bubbles.  FURIOUS"));
    lines.push_back("  about the delay, fine otherwise.");
  } else if (two->Holds(common::kBubblesBlessing) && !eitherBubbles) {
    AddPocket(p, kBubblesBlessing);
    lines.push_back(Square("A small gold shape in the shallows, keeping pace.  He found you."));
  }
  if (two->Holds(common::kHandMirror) && !HasPocket(p, kHandMirror)) {
    AddPocket(p, kHandMirror);
    lines.push_back(Square("The HAND MIRROR, wrapped in oilcloth, dry as a bone.  The cave"));
    lines.push_back("  on this island has heard of it.  It will show what hides.");
  }
  if (two->Holds(common::kBarkersCoin) && !HasPocket(p, kBarkersCoin)) {
    AddPocket(p, kBarkersCoin);
    lines.push_back(Square("The Barker's Coin, in the sand at your camp door.  Still warm."));
  }
  // The map case stands for the whole map grant, so a caller who has it does not get the shores
  // inked again here.
  if ((two->LogPages & kAllLogPages) == kAllLogPages && !HasPocket(p, kMapCase)) {
    GiveMapCase(p);
    lines.push_back(Square("The assembled map, in its case.  Five shores, already inked."));
  }
  if (two->EggFound[1] != 0 && !HasStory(p, kCanPlayWaltz)) {
    SetStory(p, kCanPlayWaltz);
    lines.push_back(Square("A song you can play now.  The one she wouldn't.  It will matter."));
  }
  // The lines double as the sign that something changed, since each grant above adds at least one.
  // A new grant that added none could be lost here unsaved.
  if (lines.empty()) return;
  SavePlayer(s);
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  PlayTune(s, TuneEbb);
  DrawSunHeading(kit, 1, "THE TIDE BRINGS MAIL");
  common::WriteCentered(kit, 3, 7,
                        "Things you earned on the mainland, after you'd already sailed.");
  common::WriteCentered(kit, 4, 7,
                        "The sea delivers.  Slowly, and without apology - but it delivers.");
  int row = 6;
  // At most seven lines, on rows 6 to 12, which puts the two closing lines on rows 14 and 15 and
  // the prompt on row 17.
  for (const std::string& line : lines) common::WriteAt(kit, 6, row++, 11, line);
  common::WriteCentered(kit, row + 1, 8,
                        "(the island does not re-count your mainland CHARM, NERVE, or LUCK.");
  common::WriteCentered(kit, row + 2, 8, " what grows here, grows here.)");
  DrawStatusBar(s);
  PressAnyKey(kit, row + 4);
}

// The flag is tested first, so the earlier seasons' files are no longer read once it is set. A
// false for a missing record or egg changes nothing, and a later call can still succeed.
bool PoemsOfThreeSeasons(TSession& s) {
  if (HasStory(s.player, kThreeSeasonPoem)) return false;
  const std::string name = common::Trim(s.player.Name);
  const std::optional<common::TMidwayPlayer> one = common::FindMidwayPlayer(s.dir, name);
  if (!one || one->EggFound[0] == 0) return false;
  const std::optional<common::TBacklotPlayer> two = common::FindBacklotPlayer(s.dir, name);
  if (!two || two->EggFound[0] == 0) return false;
  SetStory(s.player, kThreeSeasonPoem);
  SavePlayer(s);
  return true;
}

}  // namespace island
