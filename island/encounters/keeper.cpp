// The lighthouse keeper, by what the caller has done: the meeting, the closed account, the
// twelve letters, tea and weather, or the bottles noticed.
#include <vector>

#include "island/encounters/encounters.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/screen/island_kit.h"
#include "island/screen/scene.h"
#include "island/screen/status_bar.h"
#include "island/screen/sun_heading.h"

namespace island {

namespace {

// Shows one of five scenes, picked from the player record by a single chain of tests in which the
// first match wins. The chosen table is copied into a list, at most one conditional line is
// appended, and the list is drawn in one go before the key wait. The record changes only at the
// first meeting, which is marked and saved; the other scenes just read it, so they can repeat
// without effect.
constexpr int kLampRoom = 5;  // booth 5

constexpr TSceneLine kMeeting[] = {
    {3, kNarration, "A man in an old good coat opens the door before you knock."},
    {4, kNarration, "He looks at you the way sailors look at weather: long, and without hurry."},
    {6, kSpoken, "\"Tea,\" he says.  Not a question.  The kettle is older than the lighthouse."},
    {7, kNarration, "It whistles in a key nobody uses anymore.  He pours two cups."},
    {9, kSpoken, "\"The light needs turning in a storm.  I'm not as quick as I was.\""},
    {10, kSpoken, "\"The LAMP ROOM is up the stairs.  Mind the ninth step.  It minds you.\""},
    {12, kNarration, "He drinks his tea and watches the sea as if it owed him money."},
    {13, kNarration, "The stairs go up into the dark.  They smell of oil and patience."},
    {17, kAside, "(he asked no name and gave none.  the bottled letters aren't signed either.)"},
};
// Row 15 lies in the gap that kMeeting leaves between rows 13 and 17. Each line carries its own
// row, so this one can be appended after the table and still appear above the closing aside.
constexpr TSceneLine kCoinNoticed = {
    15, 13, "\"That coin in your pocket.  Its owner came through here ahead of you.\""};

constexpr TSceneLine kAccountClosed[] = {
    {4, kNarration, "The kettle is already on when you come in.  He heard you on the path."},
    {5, kSpoken, "\"The account's closed,\" he says.  \"I felt it go.  Like a tide turning.\""},
    {7, kNarration, "Up the stairs the light turns easier now.  It hardly needs him."},
    {8, kSpoken, "\"Nobody's counting,\" he says, as if trying the words on for size."},
    {10, kNarration, "You stay for tea.  Then another.  The gulls don't mind."},
    {11, kAside, "(some evenings are just evenings now.  that was the whole point.)"},
};

constexpr TSceneLine kTwelveLetters[] = {
    {3, kNarration, "You lay the twelve letters on his table, one by one, in order."},
    {4, kNarration, "He reads none of them.  He doesn't have to.  He wrote them."},
    {6, kSpoken, "\"I was the captain,\" he says.  \"Of the Royal James.  Of all of it.\""},
    {7, kSpoken, "\"I signed for this island three hundred years ago, and I have been"},
    {8, kSpoken, "paying on it ever since.  One light.  One night at a time.\""},
    {10, kNarration,
     "He turns his cup in his hands.  The tea has gone cold.  He drinks it anyway."},
    {12, kSpoken, "\"The account can be closed.  Not paid - closed.  You offer the whole"},
    {13, kSpoken, "season, honestly, everything you did here, and you let it go.\""},
    {15, kNarration, "He looks up the stairs, toward the lamp."},
    {16, 13, "\"Whatever happens on the hill, ask somebody to keep the light.\""},
    {17, 13, "\"Somebody should.  Ships still come.\""},
};

// Row 11 is left empty for kLightTurnedWell or kLampLit.
constexpr TSceneLine kTeaAndWeather[] = {
    {4, kNarration, "Tea, and weather.  He talks about the wind like an old friend who owes him."},
    {5, kSpoken, "\"Wreck on the south shore,\" he says.  \"The Royal James, what's left.\""},
    {6, kSpoken, "\"Her hold gives up bottles at low tide.  Letters in them, mostly.\""},
    {7, kSpoken, "\"Read them.  Somebody ought to.\""},
    {9, kNarration, "He fills your cup again without asking.  He never asks anything."},
    {13, kAside, "(he has never once asked your name.  you notice that now.)"},
};
constexpr TSceneLine kLightTurnedWell = {
    11, 13, "\"You turned that light well.  I watched from the rocks.\""};
constexpr TSceneLine kLampLit = {11, 13, "\"The lamp is lit again.  Thank you for that.  Truly.\""};

constexpr TSceneLine kBottlesNoticed[] = {
    {4, kNarration,
     "He sees the bottles before he sees you.  His face does something complicated."},
    {5, kSpoken, "\"You've been fishing,\" he says.  \"Good.  Keep fishing.\""},
    {7, kSpoken, "\"There are twelve.  The twelfth matters most.  It always did.\""},
    {9, kNarration, "He climbs the stairs slowly and turns the lamp a quarter turn, by hand,"},
    {10, kNarration, "as if setting a clock only he can read."},
    {12, kAside, "(the beam sweeps the water once.  somewhere out there, something answers.)"},
};

}  // namespace

// The order of the tests matters. A caller who has finished the season but never came here still
// gets the meeting first, and after that a finished caller gets the closed account however many
// bottles they hold.
void VisitKeeper(TSession& s) {
  doorkit::Kit& kit = s.kit;
  TIslandPlayer& p = s.player;
  kit.KitClearScreen();
  DrawSunHeading(kit, 1, "THE KEEPER");
  const int bottles = BottleCount(p);
  // The tables are constant, so the scene is copied into a vector that can take the extra line.
  std::vector<TSceneLine> lines;
  if (!HasStory(p, kKeeperMet)) {
    // Marked and saved before any line of the scene is drawn, so a call that drops at the key
    // prompt does not bring the introduction a second time.
    SetStory(p, kKeeperMet);
    SavePlayer(s);
    lines.assign(std::begin(kMeeting), std::end(kMeeting));
    if (HasPocket(p, kBarkersCoin)) lines.push_back(kCoinNoticed);
  } else if (p.Finished != 0) {
    lines.assign(std::begin(kAccountClosed), std::end(kAccountClosed));
  } else if (bottles >= kBottles) {
    // Only an unfinished caller with the full set gets here. Below this test the count is short of
    // kBottles, so the last branch covers half the set up to one less than all of it.
    lines.assign(std::begin(kTwelveLetters), std::end(kTwelveLetters));
  } else if (bottles < kBottles / 2) {
    // For a set of twelve the half is 6: 0 to 5 bottles give tea and weather, 6 to 11 the bottles
    // noticed.
    lines.assign(std::begin(kTeaAndWeather), std::end(kTeaAndWeather));
    // Booths count from 1 and the arrays from 0, so booth 5 is at index 4. A win outranks a relit
    // lamp: the two lines share row 11, and a caller with both sees only the first.
    if (p.Wins[kLampRoom - 1] > 0) {
      lines.push_back(kLightTurnedWell);
    } else if (p.Relit[kLampRoom - 1] != 0) {
      lines.push_back(kLampLit);
    }
  } else {
    lines.assign(std::begin(kBottlesNoticed), std::end(kBottlesNoticed));
  }
  WriteSceneLines(kit, lines);
  DrawStatusBar(s);
  PressAnyKey(kit, 21);
}

}  // namespace island
