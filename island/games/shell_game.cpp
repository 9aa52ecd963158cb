// The Shell Game (booth 2): five rounds of one pearl under three shells, swapped ever faster.
#include "island/games/shell_game.h"

#include "common/screen_kit.h"
#include "common/text_format.h"
#include "island/booths/booth_pieces.h"
#include "island/eggs/eggs.h"
#include "island/games/game_screen.h"
#include "island/games/games.h"
#include "island/games/shell_rules.h"
#include "island/screen/island_kit.h"
#include "island/screen/tunes.h"

namespace island {
namespace {

constexpr int kShowPearlMs = 1100;
constexpr int kSettleMs = 300;
constexpr int kGlintMs = 140;
constexpr int kVerdictMs = 1200;
constexpr uint8_t kPearl = 248;

}  // namespace

// Both states write the same five columns of rows 9 to 12, so drawing one wipes the other with no
// clearing between. Shell 1, with its middle at 22, covers columns 20 to 24.
void DrawShell(doorkit::Kit& kit, int shell, bool lifted, bool pearl) {
  const int x = ShellColumn(shell);
  if (lifted) {
    WriteAt(kit, x - 2, 9, 6, " /^\\ ");
    WriteAt(kit, x - 2, 10, 6, "/___\\");
    // The blanks must come before the pearl, which sits in the middle of this row.
    WriteAt(kit, x - 2, 11, 0, "     ");
    if (pearl) WriteAt(kit, x, 11, 15, Glyph(kPearl));
  } else {
    WriteAt(kit, x - 2, 9, 6, "     ");
    WriteAt(kit, x - 2, 10, 6, " /^\\ ");
    WriteAt(kit, x - 2, 11, 6, "/___\\");
  }
  WriteAt(kit, x - 2, 12, 8, common::Repeat(196, 5));
}

// One swap: the two shells' tops flash as arrows three times. Only the three middle cells
// of each top change, so only they are drawn.
void FlashSwap(TSession& s, TSwap swap, int swapMs) {
  doorkit::Kit& kit = s.kit;
  const int xa = ShellColumn(swap.a);
  const int xb = ShellColumn(swap.b);
  for (int flash = 0; flash < 3; ++flash) {
    WriteAt(kit, xa - 1, 10, 14, " < ");
    WriteAt(kit, xb - 1, 10, 14, " > ");
    ParkCursor(kit);
    // Half of swapMs for the arrows and half for the plain tops, in whole milliseconds: 375 gives
    // 187 + 187, so the three flashes of a round 1 swap last 1122 ms.
    kit.KitDelay(swapMs / 2);
    WriteAt(kit, xa - 1, 10, 6, "/^\\");
    WriteAt(kit, xb - 1, 10, 6, "/^\\");
    ParkCursor(kit);
    kit.KitDelay(swapMs / 2);
  }
}

namespace {

// Shows the pearl where it lies after the last swap. With LUCK 4 the rolls 0..19 succeed, one
// round in five on average.
void MaybeGlint(TSession& s, int pearl) {
  doorkit::Kit& kit = s.kit;
  if (!PearlGlints(s.random.Between(0, 99), s.player.Luck)) return;
  const int x = ShellColumn(pearl);
  WriteAt(kit, x, 11, 15, Glyph(kPearl));
  ParkCursor(kit);
  kit.KitDelay(kGlintMs);
  // Puts back the middle character of the shell's base "/___\" in the shell's own colour.
  WriteAt(kit, x, 11, 6, "_");
  WriteCentered(kit, 15, 8, "(a glint, for a moment.  LUCK.)");
}

}  // namespace

int PlayShellGame(TSession& s) {
  doorkit::Kit& kit = s.kit;
  DrawBoothHeader(s, "THE SHELL GAME");
  DrawBoothLegacyLine(s, 2);
  WriteCentered(kit, 4, 7, "Three shells, one pearl.  Watch the swaps.  Call it.  Five rounds.");
  WriteCentered(kit, 19, 7, "The Proprietor's own con.  LUCK glints.  [Q] quits.");
  int right = 0;
  for (int round = 1; round <= kShellRounds; ++round) {
    WriteAt(kit, 4, 3, 15, FormatText("Round %d of 5   Right %d", round, right));
    // The pearl's place lives in this variable alone. FlashSwap only draws, so each swap must also
    // go through PearlAfterSwap or the verdict will not match what was shown.
    int pearl = s.random.Between(1, 3);
    for (int shell = 1; shell <= 3; ++shell) DrawShell(kit, shell, true, shell == pearl);
    ClearRows(kit, 14, 16);
    WriteCentered(kit, 14, 7, "The pearl goes under...");
    kit.KitDelay(kShowPearlMs);
    // Lowering the shells writes their bases over row 11, which hides the pearl.
    for (int shell = 1; shell <= 3; ++shell) DrawShell(kit, shell, false, false);
    kit.KitDelay(kSettleMs);
    for (int n = 0; n < SwapCount(round); ++n) {
      const TSwap swap = DrawSwap(s.random);
      FlashSwap(s, swap, SwapTimeMs(round));
      pearl = PearlAfterSwap(pearl, swap);
    }
    ClearRows(kit, 14, 16);
    // Comes after the rows are cleared, so that the glint's line on row 15 stays up beside the
    // question.
    MaybeGlint(s, pearl);
    // Keys typed during the swaps are dropped before the question shows, so that none typed
    // once it shows is lost.
    common::DrainKeys(kit);
    WriteCentered(kit, 14, 14, "Which shell?  [1] [2] [3]");
    const char key = ReadOneOf(kit, "123Q");
    // Quitting keeps what was won: two right calls pay 40. It also passes over the egg below.
    if (key == 'Q') return ShellScore(right);
    const int called = key - '0';
    for (int shell = 1; shell <= 3; ++shell) {
      // The pearl is drawn only under a rightly called shell. After a wrong call the pearl's own
      // shell is lifted as well, further down, so two stand open.
      DrawShell(kit, shell, shell == called, shell == called && shell == pearl);
    }
    ClearRows(kit, 14, 16);
    if (called == pearl) {
      ++right;
      PlayTune(s, TuneHit);
      WriteCentered(kit, 14, 10, "THE PEARL.  Called it.");
    } else {
      PlayTune(s, TuneMiss);
      DrawShell(kit, pearl, true, true);
      WriteCentered(kit, 14, 12, FormatText("Empty.  It was under %d.", pearl));
    }
    kit.KitDelay(kVerdictMs);
  }
  // Takes all five calls right, which also makes the score 100.
  if (right == kShellRounds) FoundEasterEgg(s, kPearlEgg);
  return ShellScore(right);
}

}  // namespace island
