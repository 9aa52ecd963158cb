// A visit to Sideshow Alley: the night rule, the way in, the dark wagons, and the visit recorded.
#include "backlot/alley/scene_frame.h"
#include "backlot/alley/sideshow.h"
#include "backlot/files/player_file.h"
#include "backlot/lot/booth_flow.h"
#include "backlot/lot/rules.h"
#include "backlot/lot/screen.h"
#include "common/date_stamp.h"
#include "common/screen_kit.h"

namespace backlot {

namespace {

constexpr int kSideshow = 6;

}  // namespace

// Nothing in the player is changed or saved here, which keeps a refused visit free.
void ShowDarkWagons(TSession& s) {
  using common::WriteCentered;
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  WriteCentered(kit, 2, 15, Titled("SIDESHOW ALLEY"));
  WriteCentered(kit, 5, 8, "The wagons are dark tonight.  Lanterns out, curtains drawn.");
  WriteCentered(kit, 7, 3, "Otto leans in a doorway, in his undershirt, and waves you over.");
  WriteCentered(kit, 9, 12, "\"One story a night, friend.  The good ones need the dark");
  WriteCentered(kit, 10, 12, "to settle in.  Come back tomorrow - we'll keep your seat.\"");
  WriteCentered(kit, 12, 8, "(no ticket taken.  the rest of the midway is wide awake.)");
  DrawEggShelf(s);
  common::PressAnyKey(kit, 15);
}

void PlaySideshow(TSession& s) {
  const TBacklotPlayer& p = s.player;
  const int32_t today = common::TodayStamp(s.kit.GetClock());
  // The date only holds a caller back while the story is unfinished, and tour mode skips the check
  // altogether.
  if (!s.TourMode && !p.Has(kAlleyComplete) && p.LastStoryDate == today) {
    ShowDarkWagons(s);
    return;
  }
  // A refusal ends the visit before any scene runs, so StoryVisit and the date stay as they were.
  if (!AdmitToBooth(s, kSideshow)) return;
  SideshowStory(s);
}

void RecordStoryVisit(TSession& s) {
  TBacklotPlayer& p = s.player;
  // Stopping at 250 does no harm, as numbers from 10 up all lead to the same default case.
  if (p.StoryVisit < kLastStoryVisit) ++p.StoryVisit;
  if (!p.Has(kAlleyComplete) && !s.TourMode) {
    p.LastStoryDate = common::TodayStamp(s.kit.GetClock());
  }
  const int i = kSideshow - 1;
  p.Plays[i] = AddHeld(p.Plays[i], 1);
  // Testing for zero wins makes this happen once: the completing visit scores, and later visits
  // add only to Plays.
  if (p.Has(kAlleyComplete) && p.Wins[i] == 0) {
    p.Wins[i] = 1;
    p.Best[i] = 1;
    p.BoothPoints[i] = AddHeld(p.BoothPoints[i], 1);
  }
  SaveBacklotPlayer(s);
}

}  // namespace backlot
