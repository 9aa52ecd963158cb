/*
 * Plays one walk through the day's maze and returns 100 plus the steps left for reaching the exit,
 * or 0 for giving up or running out of steps. Each turn refreshes the step count and the draft
 * hint, draws the player, reads a key and asks the maze rules for the target cell. Only a move
 * into an open cell repaints the old cell and costs a step. The maze data stays unchanged
 * throughout, so any cell can be redrawn from it, while the egg and the exit count belong to the
 * session's player.
 */
#include "midway/games/fun_house_maze.h"

#include <string>

#include "common/date_stamp.h"
#include "common/player_rules.h"
#include "common/screen_kit.h"
#include "common/text_format.h"
#include "midway/files/player_file.h"
#include "midway/games/maze_rules.h"
#include "midway/lot/booths.h"
#include "midway/lot/eggs.h"
#include "midway/lot/screen.h"
#include "midway/lot/tunes.h"

namespace midway {
namespace {

// Eggs are numbered from 1, so the EggFound index is one less.
constexpr int kHiddenRoomEgg = 6;
// The messages go below the maze (screen rows 5-17) and the steps line (row 19), where they
// hide nothing: the first message line, and the hidden room's line under it.
constexpr int kMessageRow = 20;
constexpr int kRoomMessageRow = 21;

void DrawFunHouse(TSession& s, int maze) {
  BoothHeader(s, "FUN HOUSE MAZE");
  common::WriteCentered(s.kit, 4, 7, "Find the way out! Arrows or WASD to move. [Q] gives up.");
  for (int row = 1; row <= kMazeRows; ++row) {
    for (int column = 1; column <= kMazeColumns; ++column) DrawMazeCell(s, maze, column, row);
  }
}

}  // namespace

// Also restores the cell a player steps off. A secret passage then looks like wall again, unless
// secrets are shown.
void DrawMazeCell(TSession& s, int maze, int column, int row) {
  const TCellLook look = MazeCellLook(MazeCellAt(MazeData(maze), {row, column}), s.ShowMazeSecrets);
  common::WriteAt(s.kit, MazeScreenColumn(column), MazeScreenRow(row), look.Colour,
                  common::Glyph(look.Glyph));
}

int FunHouseMaze(TSession& s) {
  doorkit::Kit& kit = s.kit;
  const int maze = MazeOfDay(common::TodayStamp(kit.GetClock()));
  const TMaze& cells = MazeData(maze);
  const TMazeCell passage = FindSecretPassage(cells);
  DrawFunHouse(s, maze);

  TMazeCell at = kMazeStart;
  int steps = kMazeSteps;
  bool walkedThrough = false;
  bool draftShown = false;
  while (true) {
    common::WriteAt(kit, 4, 19, 14, common::FormatText("Steps left: %-4d", steps));
    // The hint stops for good once the passage has been walked through in this game or the hidden
    // room's egg is already held.
    const bool near =
        !walkedThrough && s.player.EggFound[kHiddenRoomEgg - 1] == 0 && NearPassage(at, passage);
    // draftShown remembers what is on the screen, so the text is written or wiped only when the
    // player enters or leaves the passage's range.
    if (near && !draftShown) {
      common::WriteAt(kit, 24, 19, 8, "...a cold draft brushes past you...");
      draftShown = true;
    } else if (!near && draftShown) {
      common::WriteAt(kit, 24, 19, 0, std::string(36, ' '));
      draftShown = false;
    }
    common::WriteAt(kit, MazeScreenColumn(at.Column), MazeScreenRow(at.Row), 14, common::Glyph(1));
    common::DrainKeys(kit);
    const uint8_t key = ReadMazeKey(kit);
    if (key == 'Q') return 0;
    const TMazeCell target = MazeTarget(at, key);
    // A key that moves nowhere or off the grid is ignored without a sound. Outside cells read as
    // '#', so without the InsideMaze test they would play the miss tune.
    if (target == at || !InsideMaze(target)) continue;
    const char cell = MazeCellAt(cells, target);
    // Bumping into a wall costs no step.
    if (cell == '#') {
      PlayTune(s, TuneMiss);
      continue;
    }
    // Must come before at changes, or the player's mark would stay behind in the old cell.
    DrawMazeCell(s, maze, at.Column, at.Row);
    at = target;
    --steps;
    if (cell == '%' && !walkedThrough) {
      walkedThrough = true;
      common::WriteAt(kit, 4, kMessageRow, 13, "Wait... you walked straight through that wall!");
    }
    if (cell == 'E') {
      kit.KitDelay(400);
      common::WriteAt(kit, 4, kRoomMessageRow, 11, "A tiny hidden room. A single pedestal. A prize.");
      kit.KitDelay(1100);
      // After a redraw the loop's next pass puts back the step count and the player.
      if (AwardEgg(s, kHiddenRoomEgg)) DrawFunHouse(s, maze);
    }
    // Tested before the step limit, so leaving on the very last step still wins. An exit on move
    // 60 returns 100 + 90 = 190; one on move 150 returns 100.
    if (cell == 'X') {
      PlayTune(s, TuneWin);
      common::WriteAt(kit, 4, kMessageRow, 10, "You tumble out the exit into the night air!    ");
      // Saved at once: the exits count towards Final Night even if the caller drops now.
      s.player.MazeExits = common::AddHeld(s.player.MazeExits, 1);
      SavePlayer(s);
      return 100 + steps;
    }
    if (steps == 0) {
      PlayTune(s, TuneLose);
      common::WriteAt(kit, 4, kMessageRow, 8, "The attendant taps your shoulder. Time's up.   ");
      kit.KitDelay(1200);
      return 0;
    }
  }
}

}  // namespace midway
