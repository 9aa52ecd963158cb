// The warm pool in THE TIDE POOLS, where Bubbles turns up.
#include <vector>

#include "island/encounters/encounters.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/screen/island_kit.h"
#include "island/screen/scene.h"
#include "island/screen/status_bar.h"
#include "island/screen/sun_heading.h"
#include "island/screen/tunes.h"

namespace island {

namespace {

// Picks one of four pool scenes from what the caller carries and from the kBubblesFound flag, the
// first match winning, then draws it and waits for a key. Only the reunion changes the record: it
// sets the flag, adds Charm and doubloons, and saves before a line is drawn. The same flag shuts
// that branch on later visits, which keeps the gifts from being paid twice.
constexpr int kReunionDoubloons = 5;

// The last line gives the number of doubloons in words, so it has to change together with
// kReunionDoubloons.
constexpr TSceneLine kReunion[] = {
    {4, kNarration, "The pool is warm as a held hand.  Steam lifts off it in the morning cold."},
    {5, kNarration, "You wade in to the ankle.  Something gold flickers against your skin."},
    {6, kNarration, "Then again.  Deliberately."},
    {8, kSpoken, "It is Bubbles."},
    {9, kNarration, "Let go on the mainland, he found the sea.  He found the current."},
    {10, kNarration, "He found this island, and this pool, and waited in it,"},
    {11, kNarration, "because he knew, the way fish know things, that you would come."},
    {12, kNarration, "He circles your ankle twice.  This is, for him, a parade."},
    {14, 13, "BUBBLES scouts for you now.  Underwater things.  He has opinions."},
    {16, kAside, "(there were five doubloons at the bottom of the pool.  he was keeping them.)"},
};

constexpr TSceneLine kBagScene[] = {
    {4, kNarration, "You lower the bag into the warm water and open it."},
    {5, kNarration, "Bubbles swims out, does three fast laps of the pool,"},
    {6, kNarration, "inspects a stone, disapproves of a crab,"},
    {7, kNarration, "and swims straight back into the bag."},
    {9, 11, "(he has been in your pocket for two seasons.  he is not leaving now.)"},
};
// Row 11 is below the last row of kBagScene, 9, so the line can simply be appended.
constexpr TSceneLine kBowlApproved = {
    11, 13, "He has inspected the grand bowl at your camp.  He approves.  Grudgingly."};

constexpr TSceneLine kBubblesHere[] = {
    {4, kNarration, "Bubbles is here.  Bubbles is always here now."},
    {5, kNarration, "He swims a tight circle over the sand where the good combing is."},
    {7, 11, "(beachcombing on this shore is better with him.  it just is.)"},
};

constexpr TSceneLine kEmptyPool[] = {
    {4, kNarration, "A small, patient pool, warmer than it has any right to be."},
    {5, kNarration, "Like a room with the light left on for somebody else."},
    {7, 11, "Nothing lives here.  Not yet.  Not for you."},
};

}  // namespace

void VisitWarmPool(TSession& s) {
  doorkit::Kit& kit = s.kit;
  TIslandPlayer& p = s.player;
  kit.KitClearScreen();
  DrawSunHeading(kit, 1, "THE WARM POOL");
  std::vector<TSceneLine> lines;
  // Tested ahead of the kBubbles branch: a caller who holds both the blessing and kBubbles gets
  // the reunion first and the bag scene on later visits.
  if (HasPocket(p, kBubblesBlessing) && !HasStory(p, kBubblesFound)) {
    SetStory(p, kBubblesFound);
    PlayTune(s, TuneSplash);
    lines.assign(std::begin(kReunion), std::end(kReunion));
    RaiseStat(p.Charm, 1);
    AddDoubloons(p, kReunionDoubloons);
    // One save takes the flag and both gifts together, so a dropped call cannot leave the flag
    // stored without them.
    SavePlayer(s);
  } else if (HasPocket(p, kBubbles)) {
    lines.assign(std::begin(kBagScene), std::end(kBagScene));
    if (HasPocket(p, kGrandBowl)) lines.push_back(kBowlApproved);
  } else if (HasStory(p, kBubblesFound)) {
    lines.assign(std::begin(kBubblesHere), std::end(kBubblesHere));
  } else {
    lines.assign(std::begin(kEmptyPool), std::end(kEmptyPool));
  }
  WriteSceneLines(kit, lines);
  DrawStatusBar(s);
  PressAnyKey(kit, 19);
}

}  // namespace island
