/*
 * Draws the grotto from the maze table and the player's state: what the pockets hold and whether
 * tour mode is on decide how much a cell gives away. Cells are drawn one at a time, so a single
 * cell can be put back without redrawing the maze. A memory room takes over the whole screen and
 * may change and save the player.
 */
#include "island/games/grotto_screens.h"

#include "common/arrow_keys.h"
#include "common/screen_kit.h"
#include "common/text_format.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/games/game_screen.h"
#include "island/screen/island_kit.h"
#include "island/screen/status_bar.h"
#include "island/screen/tunes.h"

namespace island {

// A const at namespace scope is private to its file by default; the extern declaration in the
// header is what lets other files link to this table.
const std::array<TMemoryRoom, kGrottoMazes> kMemoryRooms = {{
    {"THE BOARDWALK, LIT",
     {"The boardwalk runs out over the water, every plank new, every bulb lit.",
      "A band plays.  Children run the rail.  Somebody is frying dough.",
      "At the gate a happy man in a good coat cuts the ribbon and laughs out loud,",
      "as if he cannot believe his luck.  A hundred and fifty years ago, tonight."},
     "He was glad here, once.  The island remembers it for him."},
    {"THE WINTER QUARTERS",
     {"Snow on the wagons.  The troupe has gone south without him.",
      "A boy of nine sits on a trunk in the empty quarters, not crying, nearly.",
      "A tall man comes down from the hill with a lantern and a second coat.",
      "He says nothing about the troupe.  He says: \"There's soup.  Stay.\""},
     "The boy stayed.  He wrote his letters on the tide for years."},
    {"THE LIGHTHOUSE",
     {"A captain who never learned to sail climbs the lighthouse stair with oil.",
      "Below, a small boat rides the swell: planks of the Royal James, made new.",
      "Every night he keeps the light for her, so she can always find the way in.",
      "He is no sailor.  He is a keeper.  He decided that was enough."},
     "The light is still turning.  Somebody still keeps it."},
}};

void DrawMazeCell(TSession& s, int maze, TMazePos at) {
  doorkit::Kit& kit = s.kit;
  // Cells count from 1, so the maze fills columns 22 to 58 and rows 5 to 17, clear of the message
  // on row 20.
  const int column = at.column + kGrottoScreenColumn;
  const int row = at.row + kGrottoScreenRow;
  switch (GrottoCell(maze, at)) {
    case '#':
    // The memory room's inside looks like rock at all times, even while ClassifyMove lets the
    // caller walk in it.
    case 'E':
      WriteAt(kit, column, row, 3, Glyph(178));
      break;
    case '%':
      if (s.TourMode) {
        WriteAt(kit, column, row, 12, "!");
      } else {
        // Same glyph and colour as rock, so outside tour mode the window cannot be told from the
        // wall by sight.
        WriteAt(kit, column, row, 3, Glyph(178));
      }
      break;
    case 'A':
    case 'B':
      WriteAt(kit, column, row, 15, Glyph(254));
      break;
    case 'X':
      WriteAt(kit, column, row, 10, Glyph(16));
      break;
    case 'O':
      if (HasPocket(s.player, kHandMirror)) {
        WriteAt(kit, column, row, 8, Glyph(250));
      } else {
        // Without the Hand Mirror black water looks just like floor; with it, a dim dot gives the
        // water away.
        WriteAt(kit, column, row, 0, " ");
      }
      break;
    default:
      WriteAt(kit, column, row, 0, " ");
      break;
  }
}

void DrawMaze(TSession& s, int maze) {
  for (int row = 1; row <= kGrottoRows; ++row) {
    for (int column = 1; column <= kGrottoColumns; ++column) DrawMazeCell(s, maze, {column, row});
  }
}

void ShowGrottoMessage(TSession& s, int colour, std::string_view text) {
  BlankGameRow(s.kit, 20);
  WriteAt(s.kit, 4, 20, colour, text);
}

// The number is used as an index unchecked, so it must be 0 to 2: one less than the maze number.
// The screen is cleared and not restored, so the caller has to draw the maze again afterwards.
void ShowMemoryRoom(TSession& s, int n) {
  doorkit::Kit& kit = s.kit;
  const TMemoryRoom& room = kMemoryRooms[static_cast<size_t>(n)];
  kit.KitClearScreen();
  PlayTune(s, TuneSparkle);
  WriteCentered(kit, 1, 15, Glyph(15) + " A MEMORY ROOM " + Glyph(15));
  WriteCentered(kit, 3, 7, "You step through the false reflection and the cave is not a cave.");
  for (int i = 0; i < 4; ++i) WriteCentered(kit, 5 + i, 3, room.Lines[static_cast<size_t>(i)]);
  WriteCentered(kit, 10, 11, room.Closing);
  if (HasPocket(s.player, kHandMirror)) {
    WriteCentered(kit, 12, 13,
                  "(the Hand Mirror showed you this first, a half-step early.  it always does.)");
  }
  WriteCentered(kit, 14, 7, "And then the cave is a cave again, and you are wet to the knee.");
  // Only a first visit changes and saves the player. The vision is added before the count is
  // taken, so the line shown includes this room.
  if (!HasVision(s.player, n)) {
    AddVision(s.player, n);
    WriteCentered(kit, 16, 14,
                  FormatText("MEMORY ROOM %d of %d - it goes in the Journal.",
                             VisionCount(s.player), kVisions));
    SavePlayer(s);
  }
  DrawStatusBar(s);
  PressAnyKey(kit, 19);
}

// The letters match those ClassifyMove takes, and a 0 falls into its default case and counts as
// blocked.
uint8_t ReadDirectionKey(TSession& s) { return common::ReadArrowKey(s.kit); }

}  // namespace island
