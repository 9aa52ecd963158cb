// The Mirror Grotto (booth 6): the day's maze in a sea cave at low tide, with mirrors that
// carry you to their twins, black water, and a window into a memory room.
#include <string>

#include "common/screen_kit.h"
#include "common/text_format.h"
#include "island/booths/booth_pieces.h"
#include "island/files/player_rules.h"
#include "island/games/game_screen.h"
#include "island/games/games.h"
#include "island/games/grotto_rules.h"
#include "island/games/grotto_screens.h"
#include "island/screen/island_kit.h"
#include "island/screen/tunes.h"
#include "island/shell/calendar.h"

namespace island {
namespace {

// Leaves room for the steps line, which runs from column 4 to column 19 on the same row.
constexpr int kHintColumn = 24;
constexpr int kStatusRow = 18;

// One visit's state, held by PlayMirrorGrotto and changed by its helpers. hintShown and stepsShown
// record what is on the screen, so code that redraws the screen must reset both, or ShowSteps and
// ShowHint take a wiped line for one still there.
struct TDelve {
  int maze = 1;
  TMazePos at = kGrottoStart;
  TMazePos window;
  int radius = 2;
  int steps = 0;
  bool windowOpen = false;
  bool hintShown = false;
  int stepsShown = -1;  // -1: the steps line is not on the screen
};

// "Steps left: %-4d"; once it is on the screen only the number is written again.
void ShowSteps(doorkit::Kit& kit, TDelve& d) {
  if (d.stepsShown < 0) {
    WriteAt(kit, 4, kStatusRow, 14, FormatText("Steps left: %-4d", d.steps));
  } else if (d.stepsShown != d.steps) {
    // Column 16 is 4 plus the 12 characters of "Steps left: ". The padding of %-4d wipes old
    // digits: going from 10 to 9 blanks the second one.
    WriteAt(kit, 16, kStatusRow, 14, FormatText("%-4d", d.steps));
  }
  d.stepsShown = d.steps;
}

void DrawGrotto(TSession& s, const TDelve& d) {
  doorkit::Kit& kit = s.kit;
  DrawBoothHeader(s, "THE MIRROR GROTTO");
  WriteCentered(kit, 4, 7,
                "Find the way out.  Bright squares are MIRRORS: step on one, arrive at its twin.");
  WriteCentered(kit, 19, 7, "Some reflections show the boardwalk AS IT WAS.  [Q] gives up.");
  DrawMaze(s, d.maze);
}

void DrawCaller(TSession& s, TMazePos at, int colour) {
  WriteAt(s.kit, at.column + kGrottoScreenColumn, at.row + kGrottoScreenRow, colour, Glyph(1));
}

// Draws on a change alone: once on coming within d.radius of the window, once on leaving it.
void ShowHint(TSession& s, TDelve& d) {
  if (d.windowOpen) return;
  const bool near = NearWindow(d.at, d.window, d.radius);
  if (near && !d.hintShown) {
    WriteAt(s.kit, kHintColumn, kStatusRow, 8, "...the wall here is LIT from behind...");
  } else if (!near && d.hintShown) {
    // Forty blanks cover the 38 characters of the hint.
    WriteAt(s.kit, kHintColumn, kStatusRow, 0, std::string(40, ' '));
  }
  d.hintShown = near;
}

// Costs no step. windowOpen silences ShowHint from here on and is handed to ClassifyMove with each
// later move.
void EnterWindow(TSession& s, TDelve& d, TMazePos window) {
  d.windowOpen = true;
  ShowGrottoMessage(s, 11, "The wall isn't a wall.  It's a WINDOW, and it is open.");
  s.kit.KitDelay(900);
  ShowMemoryRoom(s, d.maze - 1);
  DrawGrotto(s, d);  // every cell drawn again puts back the caller's old cell too
  d.hintShown = false;
  // Makes ShowSteps write the label again, not just the number, after the redraw.
  d.stepsShown = -1;
  d.at = window;
}

// Takes its own step, because the loop in PlayMirrorGrotto skips the shared count after a dive.
void GoUnder(TSession& s, TDelve& d, TMazePos water) {
  doorkit::Kit& kit = s.kit;
  DrawMazeCell(s, d.maze, d.at);
  WriteAt(kit, water.column + kGrottoScreenColumn, water.row + kGrottoScreenRow, 9, Glyph(246));
  PlayTune(s, TuneEbb);
  ShowGrottoMessage(s, 11, "The floor isn't floor.  Black water.  You go UNDER -");
  kit.KitDelay(1100);
  const TMazePos surface = SurfaceCell(s.random, d.maze);
  ShowGrottoMessage(s, 11, "- and come up coughing, somewhere else entirely.");
  for (int row = 1; row <= kGrottoRows; ++row) {
    for (int column = 1; column <= kGrottoColumns; ++column) {
      if (GrottoCell(d.maze, {column, row}) == 'O') DrawMazeCell(s, d.maze, {column, row});
    }
  }
  d.at = surface;
  --d.steps;
}

int OutOfSteps(TSession& s) {
  ShowGrottoMessage(s, 12, "The water is at your knees, then your waist.  Out.  NOW.");
  PlayTune(s, TuneLose);
  s.kit.KitDelay(1400);
  return 0;
}

}  // namespace

// Returns the score: the steps left plus kGrottoExitBonus at the exit, 0 on [Q] or when the steps
// run out.
int PlayMirrorGrotto(TSession& s) {
  doorkit::Kit& kit = s.kit;
  TDelve d;
  d.maze = GrottoMazeOfDay(IslandDayNumber(s));
  d.window = FindGrottoCell(d.maze, '%');
  d.radius = GrottoHintRadius(HasPocket(s.player, kHandMirror));
  d.steps = GrottoSteps(s.player.Salt);
  DrawGrotto(s, d);
  while (true) {
    ShowSteps(kit, d);
    ShowHint(s, d);
    DrawCaller(s, d.at, 14);
    ParkCursor(kit);
    const uint8_t key = ReadDirectionKey(s);
    if (key == 'Q') return 0;
    const TGrottoMove move = ClassifyMove(d.maze, d.at, key, d.windowOpen);
    switch (move.kind) {
      case GrottoMove::Blocked:
        continue;
      case GrottoMove::Window:
        EnterWindow(s, d, move.to);
        continue;
      case GrottoMove::Water:
        GoUnder(s, d, move.to);
        // The continue below bypasses the check at the loop's end, so a dive that used the last
        // step must end the game here.
        if (d.steps <= 0) return OutOfSteps(s);
        continue;
      default:
        break;
    }
    // The old cell is drawn back while d.at still names it; moving first would leave the caller's
    // figure behind.
    DrawMazeCell(s, d.maze, d.at);
    d.at = move.to;
    --d.steps;
    if (move.kind == GrottoMove::Mirror) {
      PlayTune(s, TuneSparkle);
      // The caller shows on the mirror for 250 ms, then the mirror is drawn back and d.at becomes
      // its twin. The whole trip costs the one step already counted.
      DrawCaller(s, d.at, 15);
      ParkCursor(kit);
      kit.KitDelay(250);
      DrawMazeCell(s, d.maze, d.at);
      d.at = MirrorTwin(d.maze, d.at);
    } else if (move.kind == GrottoMove::Exit) {
      DrawCaller(s, d.at, 14);
      ShowGrottoMessage(s, 10, "Daylight, and the smell of the sea, and the tide already turning.");
      PlayTune(s, TuneWin);
      kit.KitDelay(1400);
      return d.steps + kGrottoExitBonus;
    }
    // Tested after the exit, so walking out on the last step still wins, with 0 steps plus the
    // bonus.
    if (d.steps <= 0) return OutOfSteps(s);
  }
}

}  // namespace island
