// LIZARD called out to sea: the Pickle's letter, the third poem and egg 1; and, once all three
// seasons' poems are found, the whole poem.
#include "common/screen_kit.h"
#include "island/eggs/eggs.h"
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

// Holds two full-screen scenes that each end on a key wait. The first shows the letter, then tries
// egg 1 and, when it is new, adds a point of Charm below the cap. The second shows the joined poem
// with the waltz and changes nothing in the record. Neither calls the other: whoever shows the
// second must decide that it is due and keep it from coming again.
constexpr int kPickleEgg = 1;

constexpr TSceneLine kLetter[] = {
    {2, kAside, "(the third poem.  she insisted on going last.  she usually does.)"},
    {4, kNarration, "Dear Lizard,"},
    {5, kNarration, "You ran away with a show.  I let you."},
    {6, kNarration, "You ran away with a show again.  I let you again."},
    {7, kNarration, "I am very good at letting you.  Ask anyone."},
    {9, kNarration, "So this is to the island, not to you:"},
    {10, kNarration, "let him finish the work.  Let him finish it QUICKLY."},
    {11, kNarration, "Whatever he owes, whoever is counting,"},
    {12, kNarration, "take it in one payment and send him home."},
    {14, kNarration, "Because the fast part of life was his idea,"},
    {15, kNarration, "and I went along, and it was wonderful,"},
    {16, kNarration, "but I want the slow part now.  With him."},
    {17, kNarration, "The porch.  The kettle.  The long, slow, ordinary rest of it."},
};

constexpr const char* kWholePoem[] = {
    "A lizard on a midway rail sat watching lights go by;",
    "a pickle in a jar of brine said, \"Sir, you're going to fry.\"",
    "He said, \"I'm cold of blood, my love; the sun is all I need.\"",
    "She said, \"Then you'll want shade as well.  I'll grow you some.\"",
    "He ran off with the travelling show the first time that it came;",
    "she kept the jar, she kept the porch, she kept his stupid name.",
    "He ran off with it after dark, the back lot and its glass;",
    "she wrote him letters, every one, and let the seasons pass.",
    "The show went to an island then, to pay what it had bought;",
    "he went along to pay his share, and worked, and was not caught.",
    "She wrote the island, not the man: \"Be quick with him.  Be kind.\"",
    "The island, which collects such things, did not appear to mind.",
    "He came home on a Tuesday with the salt still in his skin;",
    "she had the kettle on by then.  He said, \"May I come in?\"",
    "They're old now, on the porch at night.  The lights go by, and still",
    "he says, \"Let's run off again.\"  She says, \"We might.\"  They will.",
};

}  // namespace

void ShowPicklesLastWord(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  DrawSunHeading(kit, 1, "THE PICKLE'S LAST WORD", 10);
  WriteSceneLines(kit, kLetter);
  // The signature is kept out of kLetter because it has its own column, 66, on row 19, two rows
  // below the letter's last line.
  common::WriteAt(kit, 66, 19, 10, "- Pickle");
  DrawStatusBar(s);
  PressAnyKey(kit, 21);
  TIslandPlayer& p = s.player;
  // The egg test has to stand first. The && stops at the first false, so with the Charm test in
  // front a caller already at kStatCap would never have the egg recorded. As it stands, the egg
  // still counts at the cap, and only the point and the second save are left out.
  if (FoundEasterEgg(s, kPickleEgg) && p.Charm < kStatCap) {
    RaiseStat(p.Charm, 1);
    // The egg was saved before Charm went up, so the new point needs a save of its own.
    SavePlayer(s);
  }
}

void ShowPoemTrilogy(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  DrawSunHeading(kit, 1, "THE LIZARD AND THE PICKLE", 13);
  common::WriteCentered(kit, 2, 8,
                        "You have completed the love-poem trilogy of the Lizard and the Pickle.");
  common::WriteCentered(kit, 3, 8, "(the whole poem, at last)");
  // Sixteen lines from row 5 end on row 20; a line added to the poem moves that end down by one.
  int row = 5;
  for (const char* line : kWholePoem) common::WriteAt(kit, 13, row++, 7, line);
  PlayTune(s, TuneWaltz);
  DrawStatusBar(s);
  PressAnyKey(kit, 22);
}

}  // namespace island
