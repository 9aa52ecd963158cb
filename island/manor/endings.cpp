// The three endings, the quiet after, and the troupe's departure at dawn.
#include <array>

#include "common/screen_kit.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/files/record_names.h"
#include "island/manor/manor.h"
#include "island/manor/manor_screens.h"
#include "island/screen/island_kit.h"
#include "island/screen/status_bar.h"
#include "island/screen/tunes.h"

namespace island {
namespace {

// Colours for the scene lines below: one for telling, one mostly for spoken words.
constexpr int kNarration = 7;
constexpr int kSpeech = 3;

// Each scene's lines (rows 4 to 17, or 19), then its closing line.
struct TEnding {
  // The array has a fixed size of eleven, so shorter scenes are filled up with lines at row 0,
  // which ShowEnding skips. The first scene has nine real lines and two fillers, the others ten
  // and one.
  std::array<TSceneLine, 11> Lines;
  // Only the first scene uses this, at row 18. The other two carry their closing line at row 19
  // among Lines and set row 0 here.
  TSceneLine Closing;
};

// The order is the ending's number less one, so moving a scene would show it under another
// ending's title. The doubled braces are for std::array, which wraps a plain array.
const std::array<TEnding, 3> kEndings = {{
    {{{{4, kNarration, "You lay it all on the table.  The stats, the keepsakes, the camp,"},
       {5, kNarration, "every win and every ticket.  Freely.  He did not have to ask twice."},
       {7, kSpeech, "\"And then I'm going,\" you say.  \"A home is a place people come"},
       {8, kSpeech, "back to.  I'll come back.  That's how you'll know it was one.\""},
       {10, kNarration, "He laughs.  Not the Barker's laugh - his own, for the first time"},
       {11, kNarration, "in a long time.  The fire goes out on its own.  The books balance."},
       {13, kNarration, "Outside, all at once, the gulls start singing."},
       {15, kSpeech, "\"Paid in full,\" he says, and tears the page out of the ledger."},
       {17, kNarration, "The fair goes free.  The island keeps its songs."},
       {0, 0, ""},
       {0, 0, ""}}},
     {18, 11, "THE ACCOUNT CLOSED.  Nobody owes the season anything now."}},
    {{{{4, kNarration, "\"Double or nothing,\" you say, and slide three walnut shells across"},
       {5, kNarration, "his good table.  His own game.  His own pearl."},
       {7, kSpeech, "\"Call it,\" you say.  He watches your hands.  He is very good."},
       {9, kNarration, "You palmed the pearl before the first swap."},
       {11, kNarration, "He picks the left.  Empty.  The middle.  Empty.  The right."},
       {12, kNarration, "Empty.  He sits back, and looks at you as if for the first time."},
       {14, kSpeech, "\"Nobody,\" he says, \"has ever done that to me.\"  He is smiling."},
       {15, kSpeech, "\"Take it.  The season.  The whole show.  You earned the con.\""},
       {17, kNarration, "The troupe's contracts burn in his fire, one by one."},
       {19, 11, "THE LONG CON.  The house finally blinked."},
       {0, 0, ""}}},
     {0, 0, ""}},
    {{{{4, kNarration, "\"Retire,\" you tell him, gently.  \"You're tired.  It shows.\""},
       {5, kNarration, "\"I'll keep the winter place.  Kindly.  The island and I get on.\""},
       {7, kSpeech, "He looks at you for a long time.  Then he takes off the good coat"},
       {8, kSpeech, "and folds it over the chair.  \"It chose you,\" he says.  \"I felt it.\""},
       {10, kNarration, "He walks out of the Manor, down the hill, across the strand,"},
       {11, kNarration, "and into the sea.  It takes him gently, like it was expecting him."},
       {13, kNarration, "The clock ticks at the right speed again."},
       {15, kSpeech, "The coat fits.  Of course it fits."},
       {17, kNarration, "The winter place gets kind.  The troupe stays because it wants to."},
       {19, 11, "THE NEW MANAGEMENT.  You're in charge now.  No hurry."},
       {0, 0, ""}}},
     {0, 0, ""}},
}};

}  // namespace

void ShowEnding(TSession& s, int ending) {
  // The number indexes two tables, so anything outside 1 to 3 must stop here, before the screen is
  // touched.
  if (ending < 1 || ending > 3) return;
  doorkit::Kit& kit = s.kit;
  NewManorScreen(kit, 2, kEndingNames[static_cast<size_t>(ending)]);
  // kEndingNames is indexed by the ending itself, but kEndings starts at 0: ending 3 takes name 3
  // and scene 2.
  const TEnding& scene = kEndings[static_cast<size_t>(ending - 1)];
  for (const TSceneLine& line : scene.Lines) {
    // Row 0 marks a filler, not a place on the screen. A real line must therefore have a row of 1
    // or more, or it is silently left out.
    if (line.Row != 0) common::WriteCentered(kit, line.Row, line.Colour, line.Text);
  }
  if (scene.Closing.Row != 0) {
    common::WriteCentered(kit, scene.Closing.Row, scene.Closing.Colour, scene.Closing.Text);
  }
  PlayTune(s, TuneWaltz);
  // The status bar is drawn before the wait, so that the screen is whole while the caller reads
  // it.
  DrawStatusBar(s);
  PressAnyKey(kit, 21);
}

// Unlike the other scenes here, this one has no heading, tune or status bar. The pauses come
// between the writes, so each line appears alone on a bare screen, and the key prompt comes only
// after the last pause.
void ShowGulls(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  kit.KitDelay(900);
  common::WriteCentered(kit, 10, 8, ". . .");
  kit.KitDelay(1200);
  common::WriteCentered(kit, 12, 15, "gulls.  singing.");
  kit.KitDelay(1500);
  PressAnyKey(kit, 16);
}

// The one scene here that changes the player: it hands over the keys the text speaks of, and it
// can be shown again without adding them twice.
void ShowDeparture(TSession& s) {
  doorkit::Kit& kit = s.kit;
  TIslandPlayer& p = s.player;
  NewManorScreen(kit, 2, "DAWN, THE DOCK");
  WriteScene(kit, {{4, 7, "First light.  The troupe's boats ride low with wagons and wardrobes,"},
                   {5, 7, "Otto at the oars, Marguerite at the bow, Callie playing them out."},
                   {6, 7, "The Barker is last down the dock.  He stops beside you."},
                   {8, 3, "He presses a ring of keys into your hand: the Manor, the booths,"},
                   {9, 3, "the lighthouse, a dozen doors you haven't found yet."},
                   {11, 11, "\"Shows need running,\" he says.  \"No hurry.  The sea keeps.\""},
                   {13, 7, "Then the boats are a line on the water, and then the fog has them."}});
  // The pocket is tested first, so a caller with both the fish in the pocket and the story mark
  // gets the pocket line. With neither, row 15 stays empty.
  if (HasPocket(p, kBubbles)) {
    common::WriteCentered(kit, 15, 13,
                          "Bubbles, in your pocket, does not watch it go.  He watches YOU.");
  } else if (HasStory(p, kBubblesFound)) {
    common::WriteCentered(
        kit, 15, 13, "In the shallows, a gold flicker keeps pace with the boat.  Then turns back.");
  }
  // The test keeps a second visit from adding another set of keys or writing the record again. The
  // save comes before the tune and the key prompt, so a caller who drops off at the prompt already
  // has the keys on file.
  if (!HasPocket(p, kBarkersKeys)) {
    AddPocket(p, kBarkersKeys);
    SavePlayer(s);
  }
  PlayTune(s, TuneEbb);
  DrawStatusBar(s);
  PressAnyKey(kit, 19);
}

}  // namespace island
