// GULL or GULLS called out to sea: what the gulls know, egg 2.
#include "island/camp/feathers.h"
#include "island/eggs/eggs.h"
#include "island/encounters/encounters.h"
#include "island/files/player_file.h"
#include "island/screen/island_kit.h"
#include "island/screen/scene.h"
#include "island/screen/status_bar.h"
#include "island/screen/sun_heading.h"

namespace island {

namespace {

// Draws the whole speech on each call, waits for a key, and only then tries the egg.
// FoundEasterEgg alone decides whether this is the first time, so the scene can be seen again and
// again while the feathers are paid once. The egg comes last because it puts up a screen of its
// own, which must not cut the speech short.
constexpr int kGullsEgg = 2;
constexpr int kGullsFeathers = 3;

constexpr TSceneLine kGullsSpeak[] = {
    {3, kNarration, "Every bird on the island stops.  Mid-cry.  Mid-theft.  Mid-air, somehow."},
    {4, kNarration, "The silence is enormous.  You had not known how loud they were."},
    {5, kNarration, "The nearest gull walks up to you.  It takes its time.  It has all of it."},
    {6, kNarration, "It looks at you with one eye, then the other, as if checking a figure."},
    {7, kNarration, "Then it speaks.  Of course it speaks.  It always could."},
    {8, kNarration, "It just never had anything to say to you before."},
    {10, 11, "\"WE ARE NOT CREDITORS.  WE ARE THE RECEIPT.\""},
    {12, kSpoken, "\"We counted every soul this island kept, and every one it let go.\""},
    {13, kSpoken, "\"Three hundred years of tally.  We have been waiting for an accountant.\""},
    {14, kNarration, "It looks you over.  Your boots.  Your pockets.  Your face."},
    {15, kSpoken, "\"You'll do,\" it says.  \"Probably.\""},
    {17, kNarration, "Then every gull on the island goes back to screaming at once,"},
    {18, kNarration, "and one of them steals your hat.  You weren't wearing a hat.  It found one."},
};

}  // namespace

void AnswerGulls(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  DrawSunHeading(kit, 1, "WHAT THE GULLS KNOW");
  WriteSceneLines(kit, kGullsSpeak);
  DrawStatusBar(s);
  PressAnyKey(kit, 21);
  if (FoundEasterEgg(s, kGullsEgg)) {
    AddFeathers(s.player, kGullsFeathers);
    // FoundEasterEgg has saved already, but before the feathers were added. Without this second
    // save they would rest on some later one.
    SavePlayer(s);
  }
}

}  // namespace island
