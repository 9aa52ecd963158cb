// Rapid Darts: five darts; the crowd calls the arrow's sweep, the bullseye drifts between darts.
#include <cstdlib>
#include <string>

#include "backlot/games/darts_rules.h"
#include "backlot/games/game_keys.h"
#include "backlot/lot/booths.h"
#include "backlot/lot/rules.h"
#include "backlot/lot/screen.h"
#include "backlot/lot/tunes.h"
#include "common/screen_kit.h"
#include "common/text_format.h"

namespace backlot {

namespace {

using common::Glyph;
using common::Repeat;
using common::WriteAt;
namespace dt = darts;

constexpr int kArrowColumn = 50;
// The frame is nine characters wide, columns 56 to 64: a side, seven columns inside and the other
// side.
constexpr int kFrameColumn = 56;

void DrawScreen(TSession& s) {
  doorkit::Kit& kit = s.kit;
  BoothHeader(s, "RAPID DARTS");
  common::WriteCentered(kit, 4, 7,
                        "Five darts.  SPACE throws when the arrow lines up with your ring.");
  WriteAt(kit, 6, 8, 8, "the crowd calls the sweep:");
  WriteAt(kit, 6, 9, 7, "STEADY  - one even speed");
  WriteAt(kit, 6, 10, 7, "STUTTER - moves in hitches");
  WriteAt(kit, 6, 11, 7, "RUSH    - starts lazy, ends wild");
  WriteAt(kit, 6, 13, 8, "the bullseye drifts between");
  WriteAt(kit, 6, 14, 8, "darts.  [Q] quits.");
  WriteAt(kit, kFrameColumn, 5, 6, Glyph(201) + Repeat(205, 7) + Glyph(187));
  WriteAt(kit, kFrameColumn, 19, 6, Glyph(200) + Repeat(205, 7) + Glyph(188));
}

void DrawRings(TSession& s, int bullseye) {
  for (int row = dt::kTopRow; row <= dt::kBottomRow; ++row) {
    WriteAt(s.kit, kFrameColumn, row, 6, Glyph(186));
    WriteAt(s.kit, kFrameColumn + 8, row, 6, Glyph(186));
    // A row's ring depends only on its distance from the bullseye row, so drawing the rows again
    // moves the whole target with the bullseye.
    const dt::Ring ring = dt::RingAt(std::abs(row - bullseye));
    WriteAt(s.kit, kFrameColumn + 2, row, ring.Colour, ring.Text);
  }
}

// Thrown also covers a sweep that ran out of frames.
enum class Throw { Thrown, Quit };

// The arrow sweeps until SPACE, Q or 500 frames; row is where it stands.
Throw Sweep(TSession& s, dt::Sweep sweep, int& row) {
  int direction = 1;
  for (int frames = 0; frames < dt::kAutoThrowFrames; ++frames) {
    // The old arrow is wiped before StepArrow changes row; after that its place would be lost and
    // it would stay on the screen.
    WriteAt(s.kit, kArrowColumn, row, 0, "    ");
    // The frame count goes into the pause, which lets a sweep change its pace on the way.
    const int pause = dt::SweepPause(sweep, frames, s.player.Nerve);
    dt::StepArrow(row, direction);
    WriteAt(s.kit, kArrowColumn, row, 15, "--->");
    ParkCursor(s);
    const char key = FrameKey(s, pause, " Q");
    if (key == 'Q') return Throw::Quit;
    if (key == ' ') return Throw::Thrown;
  }
  // The dart flies from where the arrow stands, so a player who presses nothing still uses up the
  // dart.
  return Throw::Thrown;
}

}  // namespace

int RapidDarts(TSession& s) {
  DrawScreen(s);
  int total = 0;
  int bullseye = dt::kFirstBullseye;
  for (int dart = 1; dart <= dt::kDarts; ++dart) {
    DrawRings(s, bullseye);
    // The cast turns a draw of 0, 1 or 2 straight into a sweep, so this 3 and the enum's values
    // must stay in step.
    const auto sweep = static_cast<dt::Sweep>(s.random.Below(3));
    WriteAt(s.kit, 4, 3, 15, common::FormatText("Dart %d of 5   Score %-4d", dart, total));
    // The five blanks wipe the tail of a longer call left from the dart before.
    WriteAt(s.kit, 6, 16, 13,
            std::string("CROWD: \"") + dt::SweepCall(sweep) + "\"" + std::string(5, ' '));
    // Sweep moves this row in place, and where it stops is where the dart lands.
    int row = s.random.Between(dt::kTopRow, dt::kBottomRow);
    if (Sweep(s, sweep, row) == Throw::Quit) return total;

    int points = dt::DartPoints(row, bullseye);
    ClearCells(s, 4, 20, 74);
    // Only a 5-point dart asks for luck; the && keeps TryLuckSave from being called for better
    // ones. A save triples the dart to 15 before it is added to the total.
    if (points == 5 && TryLuckSave(s)) {
      points = 15;
      WriteAt(s.kit, 4, 20, 10, "Wide... but LUCK: the dart wobbles inward.  15.");
    } else if (points == 50) {
      PlayTune(s, TuneBigHit);
      WriteAt(s.kit, 4, 20, 12, "BULLSEYE!");
    } else {
      PlayTune(s, TuneHit);
      WriteAt(s.kit, 4, 20, 7, common::FormatText("%d points.", points));
    }
    total += points;
    // The score line counts this dart at once: after the fifth the coin may ask about it.
    WriteAt(s.kit, 4, 3, 15, common::FormatText("Dart %d of 5   Score %-4d", dart, total));
    s.kit.KitDelay(950);
    ClearCells(s, 4, 20, 70);
    WriteAt(s.kit, kArrowColumn, row, 0, "    ");
    // The bullseye moves only after the dart is scored, so the points are counted against the
    // target the player saw.
    bullseye = s.random.Between(8, 16);
  }
  return total;
}

}  // namespace backlot
