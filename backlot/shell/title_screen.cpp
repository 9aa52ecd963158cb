// The title: night sky, the name, a string of bulbs, the dark midway, the fence and its door.
#include <string>

#include "backlot/lot/screen.h"
#include "backlot/lot/tunes.h"
#include "backlot/shell/shell.h"
#include "backlot/shell/version.h"
#include "common/build_target.h"
#include "common/glyphs.h"
#include "common/screen_kit.h"

namespace backlot {

namespace {

using common::Glyph;
using common::Repeat;
using common::WriteAt;
using common::WriteCentered;

// The door's knob is the bullet of byte 7, which a terminal would ring as its bell instead.
constexpr uint8_t kDoorKnob = common::VisibleGlyph(7);

// TitleScreen draws the sky first, so where a star and the title share a cell, the title's letter
// wins.
void DrawSky(doorkit::Kit& kit) {
  for (auto [column, row] : {std::pair{6, 1}, {30, 2}, {72, 2}, {14, 3}, {68, 4}}) {
    WriteAt(kit, column, row, 8, ".");
  }
  WriteAt(kit, 55, 1, 8, "+");
  WriteAt(kit, 40, 1, 15, ".");
}

void DrawBulbs(doorkit::Kit& kit) {
  // The 26 bulbs fill every second column from 15 to 65. Every third one is lit, at 15, 21, 27 and
  // so on to 63, which makes nine. The star at column 68 of the same row lies just past the last
  // bulb.
  for (int i = 0; i < 26; ++i) {
    if (i % 3 == 0) {
      WriteAt(kit, 15 + 2 * i, 4, 14, Glyph(15));
    } else {
      WriteAt(kit, 15 + 2 * i, 4, 8, Glyph(250));
    }
  }
}

// Raw strings let each backslash stand for itself in the drawing. All four rows start at column 6,
// so the leading blanks are part of the picture and keep the slopes lined up.
void DrawDarkMidway(doorkit::Kit& kit) {
  WriteAt(kit, 6, 7, 8, R"(   /\        .------.                 _______)");
  WriteAt(kit, 6, 8, 8, R"(  /  \       |CLOSED|   the midway,  |   |   |__)");
  WriteAt(kit, 6, 9, 8, R"( /    \      |      |   lights out   |___|___|  |)");
  WriteAt(kit, 6, 10, 8, R"(/______\     |______|                 o-------o-o)");
}

// The blocks at columns 20 and 21 stand in the middle of the six-cell bar at 18..23. Each row of
// the door is five cells wide, columns 30..34, with the knob in the middle at 32; a change to one
// row has to keep that width or the frame breaks.
void DrawFenceAndDoor(doorkit::Kit& kit) {
  for (int row = 12; row <= 14; ++row) WriteAt(kit, 20, row, 5, Repeat(178, 2));
  WriteAt(kit, 18, 15, 6, Repeat(205, 6));
  WriteAt(kit, 30, 12, 6, Glyph(218) + Repeat(196, 3) + Glyph(191));
  WriteAt(kit, 30, 13, 6, Glyph(179) + " " + Glyph(kDoorKnob) + " " + Glyph(179));
  WriteAt(kit, 30, 14, 6, Glyph(179) + "   " + Glyph(179));
  WriteAt(kit, 30, 15, 6, Glyph(193) + Repeat(196, 3) + Glyph(193));
  WriteAt(kit, 37, 13, 3, "<- painted like the fence.");
  WriteAt(kit, 37, 14, 3, "   you never saw it before.");
}

void DrawRail(doorkit::Kit& kit) {
  WriteAt(kit, 10, 17, 8, Repeat(196, 60));
  // The bulbs replace cells of the line, which runs from column 10 to 69, so they must come after
  // it. There are six, at columns 14, 24 and on to 64.
  for (int column = 14; column <= 64; column += 10) WriteAt(kit, column, 17, 14, Glyph(15));
}

}  // namespace

// Relies on MusicOn being settled already, since PlayTune goes by it. The key that ends the screen
// is read and dropped, so it does not reach the menu as a command.
void TitleScreen(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  DrawSky(kit);
  WriteCentered(kit, 2, 6, "J  A  M  B  O  R  E  E");
  WriteCentered(kit, 3, 13, "-- SEASON TWO: AFTER HOURS --");
  DrawBulbs(kit);
  DrawDarkMidway(kit);
  DrawFenceAndDoor(kit);
  DrawRail(kit);
  WriteCentered(kit, 19, 11, "The Barker's keys are still warm in your hand.  The Barker is gone.");
  WriteCentered(kit, 20, 7,
                "Somewhere behind the canvas, somebody still plays a calliope, slowly.");
  // The texts at the left have 54 cells before the prompts at column 58. On rows 22 and 23 a
  // longer one would have its end overwritten, as the prompts are written later.
  WriteAt(kit, 4, 22, 8, kCreditLine);
  WriteAt(kit, 4, 23, 8, std::string("Compiled for: ") + common::BuildTarget());
  WriteAt(kit, 4, 24, 8, "Season One saves are honored, never required.");
  // The tune goes out once the picture is complete, ahead of the prompt for a key.
  PlayTune(s, TuneLullaby);
  WriteAt(kit, 58, 22, 7, "The door is unlocked.");
  WriteAt(kit, 58, 23, 15, "[ press any key ]");
  kit.KitReadKey();
}

}  // namespace backlot
