// Duck Shoot Gallery: ten ducks cross the pond, eight shots to bring them down.
#include <string>

#include "common/screen_kit.h"
#include "common/text_format.h"
#include "midway/games/booth_scenery.h"
#include "midway/games/duck_rules.h"
#include "midway/lot/booths.h"
#include "midway/lot/eggs.h"
#include "midway/lot/screen.h"
#include "midway/lot/tunes.h"

namespace midway {
namespace {

using common::Glyph;
using common::WriteAt;

// The gap between the "+" on row 11 and the lower sight bar on row 13, so erasing a duck never
// damages the sights.
constexpr int kDuckRow = 12;
constexpr int kMessageRow = 8;

void DrawGallery(TSession& s) {
  BoothHeader(s, "DUCK SHOOT GALLERY");
  common::WriteCentered(s.kit, 4, 7,
                        "Ducks cross the pond. SPACE fires when one is in your sights. [Q] quits.");
  DrawDuckPond(s);
}

void Message(TSession& s, int colour, const std::string& text) {
  WriteAt(s.kit, 4, kMessageRow, colour, text);
}

// A hit's burst, tune and message; the lucky duck also brings egg 4 and a fresh gallery
// (redrawn even when the egg was found before, so every lucky hit looks the same).
void ShowHit(TSession& s, DuckKind kind) {
  // Three characters from column 38; DuckShoot wipes the same three afterwards.
  WriteAt(s.kit, 38, kDuckRow, 15, "*" + Glyph(15) + "*");
  switch (kind) {
    case DuckKind::Golden:
      PlayTune(s, TuneHit);
      Message(s, 11, "GOLDEN DUCK! +30                              ");
      return;
    case DuckKind::Lucky:
      PlayTune(s, TuneEgg);
      Message(s, 13, "The lucky duck sings as it tumbles... +20     ");
      // The message needs its pause here, because the redraw below clears the way for a fresh
      // gallery.
      s.kit.KitDelay(900);
      AwardEgg(s, 4);
      DrawGallery(s);
      return;
    case DuckKind::Plain:
      break;
  }
  PlayTune(s, TuneHit);
  Message(s, 10, "QUACK! Down it goes. +10                      ");
}

}  // namespace

// Sends the ducks across one at a time, a column per frame, and adds up the points. A miss leaves
// the duck flying, so several shots can go at the same one. The game ends when the ducks or the
// shots run out, or on Q, which keeps the score so far.
int DuckShoot(TSession& s) {
  DrawGallery(s);
  int shots = kDuckShots;
  int score = 0;
  // Running out of shots only stops the next duck; the one in flight still finishes its crossing.
  for (int n = 1; n <= kDucks && shots > 0; ++n) {
    WriteAt(s.kit, 4, 6, 14,
            common::FormatText("Duck %2d of 10   Shots: %d   Score: %-4d", n, shots, score));
    const DuckKind kind = DuckKindFor(s.random.Below(100));
    const TDuckLook look = DuckLook(kind);
    // The pace is per column: 68 columns at 92 ms take the first duck about 6.3 seconds, and at 65
    // ms the tenth about 4.4.
    const int frameMs = DuckFrameMs(n);
    common::DrainKeys(s.kit);
    bool hit = false;
    for (int x = kDuckStart; x <= kDuckEnd && !hit; ++x) {
      WriteAt(s.kit, x, kDuckRow, look.Colour, look.Glyphs);
      const uint8_t key = common::WaitKey(s.kit, frameMs);
      // Erased before the key is looked at, so no path below, whether continue, return or hit,
      // leaves a duck behind.
      WriteAt(s.kit, x, kDuckRow, 0, "  ");
      if (key == 0 || s.kit.LastKeyExtended) continue;
      if (key == 'Q' || key == 'q') return score;
      // The last shot can miss while this duck still flies; without the test for 0 a further SPACE
      // would take the count to -1.
      if (key != ' ' || shots == 0) continue;
      --shots;
      if (DuckInSights(x)) {
        score += look.Points;
        ShowHit(s, kind);
        s.kit.KitDelay(500);
        WriteAt(s.kit, 38, kDuckRow, 0, "   ");
        hit = true;
      } else {
        // A miss means column 36 or less, or 42 or more, so the dot and its erasing never touch
        // the "+" at column 40.
        WriteAt(s.kit, x, 11, 8, ".");
        PlayTune(s, TuneMiss);
        s.kit.KitDelay(80);
        WriteAt(s.kit, x, 11, 0, " ");
      }
    }
    // Reached without a hit only once the duck has passed its last column, whether or not shots
    // were fired at it.
    if (!hit) Message(s, 8, "It waddles off stage left, unbothered.        ");
    s.kit.KitDelay(250);
    Message(s, 0, std::string(60, ' '));
  }
  return score;
}

}  // namespace midway
