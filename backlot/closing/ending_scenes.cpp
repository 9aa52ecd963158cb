// The three endings' scenes and the epilogue that points to the island.
#include <string>

#include "backlot/closing/closing_scenes.h"
#include "backlot/closing/endings.h"
#include "backlot/lot/screen.h"
#include "backlot/lot/tunes.h"
#include "common/screen_kit.h"

namespace backlot {

namespace {

// One centred line of a scene. Text points at a string literal, so the tables can be constant and
// own nothing.
struct TLine {
  int Row;
  int Colour;
  const char* Text;
};

// Gaps between row numbers are the scene's blank lines. Rows must stay between the title on row 3
// and the key prompt on row 19.
constexpr TLine kLastBoat[] = {
    {6, 7, "Behind the condemned tunnel of love, one swan boat still floats."},
    {7, 7, "It has waited all season, rope slack, paint flaking, for you."},
    {9, 7, "You step in.  It does not rock."},
    {11, 3, "The water rises without a sound, over the rails, over the lot,"},
    {12, 3, "and the painted stars on the tunnel roof grow slowly accurate."},
    {14, 7, "Somewhere ahead, a shore that is on no chart."},
    {16, 8, "dark."},
};

constexpr TLine kThousand[] = {
    {6, 7, "The mirror maze at 3 AM.  A corridor that was never there before."},
    {8, 7, "A thousand of you walk it beside you, and then -"},
    {9, 7, "your reflection moves first."},
    {11, 3, "It holds out a hand.  You take it, and step through warm glass."},
    {13, 7, "On the other side the air smells of salt."},
    {15, 8, "dark."},
};

// Row 14 is left free here for the extra line that ShowEndingScene adds when the second egg was
// found.
constexpr TLine kLullaby[] = {
    {6, 7, "Callie lifts the lid of the calliope and, at last, plays the closing song."},
    {8, 7, "You know every note.  You have always known it."},
    {9, 7, "You sit on the carousel's edge while the horses slow and stop."},
    {11, 3, "The lights go out one by one along the fence,"},
    {12, 3, "and nobody hurries anyone anywhere, not tonight."},
    {16, 8, "dark."},
};

// Takes a half-open range, so tables of different lengths share it; last is one past the final
// line and is not read.
void DrawLines(TSession& s, const TLine* first, const TLine* last) {
  for (const TLine* line = first; line != last; ++line) {
    common::WriteCentered(s.kit, line->Row, line->Colour, line->Text);
  }
}

// Clears the scene before it, so the caller must have waited for a key first. The lines then build
// up on one screen, with 3.6 seconds of pauses before the season's title.
void ShowGulls(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  kit.KitDelay(900);
  common::WriteCentered(kit, 10, 8, ". . .");
  kit.KitDelay(1200);
  common::WriteCentered(kit, 12, 15, "...gulls?");
  kit.KitDelay(1500);
  common::WriteCentered(kit, 16, 13, "SEASON THREE: THE ISLAND");
  common::WriteCentered(kit, 17, 8, "when a Hero closes the jamboree.");
  common::PressAnyKey(kit, 20);
}

}  // namespace

// A number outside 1..3 draws an empty title and no lines, but still goes through the tune, the
// key wait and the gulls.
void ShowEndingScene(TSession& s, int ending) {
  s.kit.KitClearScreen();
  common::WriteCentered(s.kit, 3, 15, Titled(EndingName(ending)));
  if (ending == 1) DrawLines(s, std::begin(kLastBoat), std::end(kLastBoat));
  if (ending == 2) DrawLines(s, std::begin(kThousand), std::end(kThousand));
  if (ending == 3) {
    DrawLines(s, std::begin(kLullaby), std::end(kLullaby));
    // EggFound counts from 0, so index 1 is the second egg. Its line belongs to the third ending
    // alone.
    if (s.player.EggFound[1] != 0) {
      common::WriteCentered(s.kit, 14, 14, "She warned you she would never play it.  She lied.");
    }
  }
  // The scene is complete before the tune starts, and the key wait holds it until ShowGulls clears
  // the screen.
  PlayTune(s, TuneLullaby);
  common::PressAnyKey(s.kit, 19);
  ShowGulls(s);
}

}  // namespace backlot
