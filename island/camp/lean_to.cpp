// The lean-to on THE STRAND: the comforts the caller has gathered, and sleeping through the tide.
#include <algorithm>
#include <cctype>

#include "common/screen_kit.h"
#include "island/camp/camp.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/files/record_names.h"
#include "island/screen/island_kit.h"
#include "island/screen/status_bar.h"
#include "island/screen/sun_heading.h"
#include "island/screen/tunes.h"
#include "island/shell/calendar.h"

namespace island {

namespace {

constexpr int64_t kSleepPauseMs = 2200;
constexpr int kPromptRow = 18;

struct TComfort {
  int Pocket;
  std::string_view Text;
  int Colour;
};

// The comforts held as pockets, in the lean-to's order, the goldfish's place marked by -1.
constexpr TComfort kComforts[] = {
    {kHammock, "a hammock, between two posts that were a striker once", 11},
    {kDriftwoodChair, "a three-legged driftwood chair (the fourth leg is a philosophy)", 11},
    {kStormLantern, "a storm lantern, lit at dusk, off a ship that didn't need it", 11},
    {kWindChimes, "wind chimes.  they play.  actually play.", 11},
    {kProperKettle, "a proper copper kettle", 11},
    {kDriftwoodPole, "the driftwood pole, leaning by the door", 11},
    {kTideChart, "the tide chart, in your own hand", 11},
    {kReedOrgan, "Callie's reed organ.  \"for practicing.  BETTER than him.\"", 11},
    {-1, "", 11},
    {kWorkLights, "a string of WORK LIGHTS, on, all night", 14},
    {kShipsBell, "the bell of the Royal James, on a post, rung at low water", 6},
    {kFeatherHat, "a gull-feather hat.  the gulls find it hilarious.", 15},
    {kBarkersKeys, "the Barker's keys, on a nail.  warm.", 14},
};

// The lean-to and its prompt, which stands on row 18 or, under a camp with more comforts than
// rows above it, on the row after the last; returns the prompt's row.
int DrawLeanTo(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  DrawSunHeading(kit, 1, "YOUR CAMP, THE STRAND");
  common::WriteCentered(kit, 2, 8, "not numbers.  THINGS.  in a place that is yours.");
  common::WriteAt(kit, 6, 4, 14, "THE LEAN-TO");
  const std::vector<TComfortLine> comforts = CampComforts(s.player);
  int row = 5;
  for (const TComfortLine& line : comforts) {
    common::WriteAt(kit, 8, row++, line.Colour, common::Glyph(254) + " " + line.Text);
  }
  if (comforts.empty()) {
    common::WriteAt(kit, 8, 5, 8, "(a lean-to.  sand.  a view.  it will grow.)");
  }
  const int prompt = std::max(kPromptRow, row);
  common::WriteAt(kit, 6, prompt, 14, "[S] sleep for the night  ");
  common::WriteAt(kit, 31, prompt, 8, "(leaves the island until tomorrow's tide)");
  common::WriteAt(kit, 6, prompt + 1, 14, "[any other key] back to the beach");
  DrawStatusBar(s);
  kit.KitGotoXY(1, 25);
  return prompt;
}

// Y to sleep; N or escape to think again.
bool ConfirmSleep(doorkit::Kit& kit, int prompt) {
  // Keys typed ahead are dropped before the question shows, never after: an answer typed the
  // moment it shows is the caller's.
  common::DrainKeys(kit);
  ClearRows(kit, prompt, prompt + 3);
  common::WriteAt(kit, 6, prompt, 14,
                  "Sleep for the night?  You'll leave the island until tomorrow.  [Y/N]");
  for (;;) {
    const int key = std::toupper(kit.KitReadKey());
    if (key == 'Y') return true;
    if (key == 'N' || key == 27) return false;
  }
}

void Sleep(TSession& s, int prompt) {
  doorkit::Kit& kit = s.kit;
  TIslandPlayer& p = s.player;
  SetStory(p, kSleptAtCamp);
  p.SleepDate = IslandDate(s);
  SavePlayer(s);
  ClearRows(kit, prompt, prompt + 3);
  common::WriteCentered(kit, prompt, 7,
                        "You sleep.  The tide does what it does.  Tomorrow it'll be different.");
  if (HasPocket(p, kWindChimes)) {
    PlayTune(s, TuneChimes);
    common::WriteCentered(kit, prompt + 1, 8, "(the chimes play you out.)");
  } else {
    PlayTune(s, TuneEbb);
  }
  kit.KitDelay(kSleepPauseMs);
}

}  // namespace

std::vector<TComfortLine> CampComforts(const TIslandPlayer& p) {
  std::vector<TComfortLine> lines;
  for (const TComfort& comfort : kComforts) {
    if (comfort.Pocket >= 0) {
      if (HasPocket(p, comfort.Pocket))
        lines.push_back({std::string(comfort.Text), comfort.Colour});
    } else if (HasPocket(p, kGrandBowl)) {
      lines.push_back({"Bubbles' grand bowl, and Bubbles, supervising", 11});
    } else if (HasPocket(p, kBubbles)) {
      lines.push_back({"a jar.  Bubbles.  opinions.", 11});
    }
  }
  if (p.CampFlag > 0) {
    lines.push_back({"a driftwood mast flying " +
                         std::string(kCampFlagNames[static_cast<size_t>(p.CampFlag % 7)]),
                     13});
  }
  return lines;
}

bool VisitCamp(TSession& s) {
  for (;;) {
    const int prompt = DrawLeanTo(s);
    if (std::toupper(s.kit.KitReadKey()) != 'S') return false;
    if (ConfirmSleep(s.kit, prompt)) {
      Sleep(s, prompt);
      return true;
    }
  }
}

}  // namespace island
