/*
 * Runs a bottle's whole life on screen, from the find to the reading of its letter. FoundBottle
 * turns away an out-of-range or already held number, writes the new one into the player record,
 * saves, and then hands over to ReadBottle, which draws the letter from a fixed table. Both draw
 * over a cleared screen and wait for a key, and neither restores what was there before, so the
 * caller has to redraw its own screen afterwards.
 */
#include "island/screen/bottle_letters.h"

#include <string>

#include "common/screen_kit.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/screen/island_kit.h"
#include "island/screen/status_bar.h"
#include "island/screen/tunes.h"

namespace island {

// The position in the table is the bottle's number, the same number HasBottle and AddBottle use in
// the player record and the journal turns into a key (0 is A, 11 is L). Reordering entries would
// therefore change which letter a bottle already found opens. Lines are drawn as they stand,
// without wrapping, from column 6 inside a box whose right edge is at column 76, so a line has
// room for 70 characters.
const std::array<TBottleLetter, 12> kBottleLetters = {{
    {"ON LEAVING",
     {"I left port in a borrowed coat, with a debt I did not mean to keep.",
      "Mother said the sea takes what you owe it.  I said I owed it nothing.",
      "She did not argue.  She packed bread and a candle and shut the door.",
      "I have thought of that door every winter since."}},
    {"ON THE CREW",
     {"A juggler, two fiddlers, a strongman afraid of crabs, a woman who",
      "read palms and was right too often, and a boy who kept the books.",
      "A crew for a fair, not a ship.  They sang the rigging up and down and",
      "never once complained of the cold.  I should have known then."}},
    {"ON SEAMANSHIP",
     {"I cannot sail.  There.  Written down, it weighs less.  I could read a",
      "chart and shout the right words, and the ship went where it liked.",
      "The juggler steered better than I did, by watching the gulls.",
      "We came here because the gulls came here.  That is the whole of it."}},
    {"ON THE ISLAND",
     {"Twelve shores, if you count the fog.  The tide here keeps its own",
      "calendar: low, slack, high, and round again, whatever the moon says.",
      "Walk it at low water and at high and it is two different islands.",
      "Learn both.  The island notices who bothers to."}},
    {"ON THE GULLS",
     {"They know your name by the second week and say it badly.  They steal",
      "bread, buttons, a pocket watch once.  But they brought us here, and",
      "when the fog came down they sat on the rocks and called until we",
      "found the shore.  Leave them the crusts."}},
    {"ON THE TUNE",
     {"There is a tune in the hollow inland, three notes and a fall.  Nobody",
      "plays it.  It plays.  The fiddlers tried to learn it and could not",
      "finish it; it always ends a note before you expect.  I hum it now",
      "without meaning to.  So will you."}},
    {"ON THE MAN ON THE HILL",
     {"He keeps the house on the hill and the accounts in it.  He lent us",
      "the winter: roof, wood, bread.  I asked his price and he laughed.",
      "It was not coin he wanted.  It was company.  A show that never",
      "leaves is still a show, he said, and he would have one."}},
    {"ON THE PRICE",
     {"Every season the crew grows a little quieter and a little more his.",
      "The strongman has stopped being afraid of crabs.  That is how I knew.",
      "The debt is not paid in doubloons.  It is paid in staying.",
      "I have paid a great deal of it."}},
    {"ON THE BOY",
     {"The boy who did the books would not stay.  He wrote letters and",
      "put them on the tide, one a week, to anyone at all.  I laughed at",
      "him.  I am writing this one the same way, so I suppose he won.",
      "If he reached the mainland, he never wrote back.  I hope he was busy."}},
    {"ON THE ROYAL JAMES",
     {"She lies in the sand on the south shore with her ribs in the air.",
      "We did not wreck her.  We brought her in gently, and the island",
      "took her anyway, plank by plank, the way it takes everything it",
      "likes.  Her bell is out there somewhere.  Listen for it."}},
    {"ON STAYING",
     {"Someone must keep the light, or the next ship comes in on the rocks",
      "as we nearly did.  The others have their booths and their bows.  I",
      "have the lamp and the stairs and the gulls for company.  It is not a",
      "bad life.  It is only a long one."}},
    {"ON WHOEVER FINDS THIS",
     {"If you are reading the last of these, you have walked every shore",
      "and learned the tide.  Then you can do what I could not: the account",
      "can be closed.  Bring him what he wants and do not give him all of",
      "it.  Come up to the light first.  I will be there.  I am always there."}},
}};

// True comes back after the caller has dismissed both the find and the letter, so by then the
// screen shows the letter. On false the screen and the record are untouched, and the calling scene
// can carry on as it was.
bool FoundBottle(TSession& s, int n) {
  // The range is tested first, so HasBottle is asked about valid numbers alone. The HasBottle test
  // makes a second find of the same bottle a quiet no.
  if (n < 0 || n >= kBottles || HasBottle(s.player, n)) return false;
  doorkit::Kit& kit = s.kit;
  // The record changes before anything is drawn: the status bar below and the count in
  // ReadBottle's heading read it and should include this bottle.
  AddBottle(s.player, n);
  // Saved ahead of the tune and the two key waits, so a call that drops while the caller is
  // reading does not cost them the bottle.
  SavePlayer(s);
  PlayTune(s, TuneBottle);
  kit.KitClearScreen();
  common::DrawBox(kit, 10, 8, 70, 15, 6, true);
  common::WriteCentered(kit, 10, 14, "A BOTTLE, CORKED, WITH A LETTER INSIDE");
  common::WriteCentered(kit, 12, 7, "The glass is green and thick and older than it should be.");
  common::WriteCentered(kit, 13, 8, "It goes in the Journal.  [J] to read it, any time.");
  DrawStatusBar(s);
  // Row 18 lies below the box, which ends at row 15, and above the status bar on rows 23 and 24.
  PressAnyKey(kit, 18);
  ReadBottle(s, n);
  return true;
}

// Does not ask whether the caller holds the bottle. FoundBottle has just added it and the journal
// checks HasBottle first; a new caller has to do the same or it will show a letter nobody has
// found.
void ReadBottle(TSession& s, int n) {
  // The bound is kBottles while the table has twelve entries, so the two have to stay equal. The
  // test also comes before the cast to size_t below, which would turn a negative number into a
  // huge index.
  if (n < 0 || n >= kBottles) return;
  doorkit::Kit& kit = s.kit;
  const TBottleLetter& letter = kBottleLetters[static_cast<size_t>(n)];
  kit.KitClearScreen();
  common::DrawBox(kit, 4, 4, 76, 17, 6, true);
  common::WriteCentered(
      kit, 2, 14, "THE BOTTLE LIBRARY   (" + std::to_string(BottleCount(s.player)) + " of 12)");
  common::WriteCentered(kit, 6, 15, letter.Heading);
  common::WriteCentered(kit, 7, 8,
                        "in a careful hand, on paper older than the paint on any wagon:");
  // The four lines take rows 9 to 12, which leaves row 13 blank above the signature on row 14; a
  // fifth line would need the rows below moved.
  for (size_t i = 0; i < letter.Lines.size(); ++i) {
    common::WriteAt(kit, 6, 9 + static_cast<int>(i), 7, letter.Lines[i]);
  }
  common::WriteCentered(kit, 14, 3, "- unsigned.  they are all unsigned. -");
  // Depends on the library being full, not on which letter is open: with 11 bottles row 16 stays
  // empty, and with all of them the line appears under whichever letter is read, also when it is
  // reopened from the journal.
  if (BottleCount(s.player) == kBottles) {
    common::WriteCentered(kit, 16, 13,
                          "That is the last of them.  He said to come up to the light.");
  }
  DrawStatusBar(s);
  PressAnyKey(kit, 19);
}

}  // namespace island
