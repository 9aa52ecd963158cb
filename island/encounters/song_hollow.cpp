// Song Hollow, the bowl of rock the wind plays: the waltz, louder at high water.
#include <string>

#include "common/screen_kit.h"
#include "island/boards/gull_hint.h"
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

// Shows one of three scenes: the first visit at any tide, and after that a quiet one or the full
// song, as CurrentTide decides. The tables leave rows free, and the visit fills them with
// conditional lines written onto the same screen. The record is changed and saved on the first
// visit and on the day's first return at high water.
constexpr TSceneLine kFirstVisit[] = {
    {4, kNarration, "A bowl of rock, open to the west, gaps cut in its rim too even for weather."},
    {5, kNarration, "The wind finds the gaps and plays them."},
    {7, 11, "Three notes.  A fall.  Three notes.  A rise."},
    {9, kNarration, "You knew this tune before you knew anything.  Callie would never play it."},
    {10, kNarration, "Not once, in two seasons, not even when asked nicely."},
};
constexpr TSceneLine kYouCanPlayIt = {12, 13,
                                      "(and you can play it too.  you learned.  she warned you.)"};

constexpr TSceneLine kSoftly[] = {
    {4, kNarration, "The hollow hums the tune softly, half to itself."},
    {5, kNarration, "It is saving its voice for high water."},
};
constexpr TSceneLine kCallieStaysOut = {
    7, 11, "Callie will not come in here.  Everyone else has noticed."};

constexpr TSceneLine kFullVoice[] = {
    {4, kNarration, "High water.  The hollow sings at full voice, the whole waltz through."},
    {5, kNarration, "It very nearly has words."},
    {9, kAside, "(the hollow tells you what the gulls would, if you asked nicely.)"},
};

}  // namespace

void VisitSongHollow(TSession& s) {
  doorkit::Kit& kit = s.kit;
  TIslandPlayer& p = s.player;
  kit.KitClearScreen();
  DrawSunHeading(kit, 1, "SONG HOLLOW");
  if (!HasStory(p, kSongHollowVisited)) {
    SetStory(p, kSongHollowVisited);
    WriteSceneLines(kit, kFirstVisit);
    // The pointer and the count 1 pass a single line as a list of one, so it goes through the same
    // call as the tables. It lands on row 12, below the last row of kFirstVisit.
    if (HasStory(p, kCanPlayWaltz)) WriteSceneLines(kit, {&kYouCanPlayIt, 1});
    SavePlayer(s);
  } else if (CurrentTide(s) != kHighTide) {
    WriteSceneLines(kit, kSoftly);
    if (p.Act >= 2 && !HasStory(p, kTroupeToldAll)) WriteSceneLines(kit, {&kCallieStaysOut, 1});
  } else {
    WriteSceneLines(kit, kFullVoice);
    common::WriteCentered(kit, 7, 11, "\"..." + GullHint(s).substr(6, 60));
    if (!DoneToday(p, kSongHollowEvent)) {
      // Marked before the roll, so a miss uses up the day's chance as well.
      MarkToday(p, kSongHollowEvent);
      // One of the three results, 0, wins the point. At the cap the && stops before a number is
      // drawn.
      if (p.Charm < kStatCap && s.random.Below(3) == 0) {
        RaiseStat(p.Charm, 1);
        common::WriteCentered(kit, 11, 13, "You hum it back.  The wind likes that.  +1 CHARM.");
      }
      // Stands outside the inner test because the day's mark has to be kept even when no Charm was
      // gained.
      SavePlayer(s);
    }
  }
  PlayTune(s, TuneWaltz);
  DrawStatusBar(s);
  PressAnyKey(kit, 19);
}

}  // namespace island
