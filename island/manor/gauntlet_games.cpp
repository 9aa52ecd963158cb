// The Gauntlet's three games: one strike, one shell, one race, each on the Manor's own terms.
// None is a booth game: no tickets of their own, nothing recorded per booth, no coin.
#include <array>
#include <string>

#include "common/screen_kit.h"
#include "common/text_format.h"
#include "island/booths/booth_pieces.h"
#include "island/games/crab_derby.h"
#include "island/games/crab_rules.h"
#include "island/games/driftwood_striker.h"
#include "island/games/game_screen.h"
#include "island/games/shell_game.h"
#include "island/games/shell_rules.h"
#include "island/games/striker_rules.h"
#include "island/manor/manor.h"
#include "island/manor/manor_rules.h"
#include "island/manor/manor_screens.h"
#include "island/screen/island_kit.h"
#include "island/screen/tunes.h"

namespace island {
namespace {

// Plays the strike, the shell and the race, each on a freshly cleared screen, and turns each
// outcome into points for the caller to add up. The games share nothing but the session, from
// which they take the terminal, the random source and the player's stats, and none of them saves
// the record. Each holds its verdict on screen for a moment before returning, because the next
// screen wipes it.
constexpr int kStrikeMeterRow = 20;
constexpr int kStrikeMeterDelayMs = 30;
constexpr int kStrikeVerdictMs = 1300;
constexpr int kShowPearlMs = 1100;
constexpr int kShellSwaps = 7;
constexpr int kShellSwapMs = 170;
constexpr int kGlintMs = 120;
constexpr int kVerdictMs = 1500;
constexpr int kRaceTickMs = 180;
// Ends a race that no crab finishes: 301 ticks of 180 ms are about 54 seconds.
constexpr int kRaceTickLimit = 301;
constexpr uint8_t kPearl = 248;
constexpr uint8_t kCrabGlyph = 234;
constexpr uint8_t kDot = 250;

}  // namespace

int GauntletStrike(TSession& s) {
  doorkit::Kit& kit = s.kit;
  NewManorScreen(kit, 1, "THE GAUNTLET - ONE STRIKE");
  WriteCentered(kit, 3, 7, "A striker in the Manor's hall, ivory and rosewood.  One swing.");
  DrawStrikerTower(kit);
  bool quit = false;
  // This one power value drives the puck, the bell test and the score, so what the player sees
  // agrees with what is counted.
  const int power = RunPowerMeter(s, kStrikeMeterRow, kStrikeMeterDelayMs, false, quit);
  RaisePuck(s, power);
  if (RingsBell(power)) {
    PlayTune(s, TuneBell);
    WriteCentered(kit, 21, 14, "THE BELL.  Even here.");
  } else {
    // This is the raw power, which can differ from the points returned: a shown 3 still earns at
    // least 10.
    WriteCentered(kit, 21, 7, FormatText("%d.", power));
  }
  kit.KitDelay(kStrikeVerdictMs);
  return GauntletStrikeScore(power);
}

int GauntletShell(TSession& s) {
  doorkit::Kit& kit = s.kit;
  NewManorScreen(kit, 1, "THE GAUNTLET - ONE SHELL");
  WriteCentered(kit, 3, 7, "His hands.  Your eyes.  One call.  Right: 100.  Wrong: 25.");
  // The pearl's place is kept only in this number, 1 to 3; the drawn shells hold no state, so each
  // redraw has to be told where the pearl is.
  int pearl = s.random.Between(1, 3);
  for (int shell = 1; shell <= 3; ++shell) DrawShell(kit, shell, true, shell == pearl);
  kit.KitDelay(kShowPearlMs);
  for (int shell = 1; shell <= 3; ++shell) DrawShell(kit, shell, false, false);
  for (int n = 0; n < kShellSwaps; ++n) {
    // The swap that is flashed and the swap applied to the pearl must be the same one, or the
    // player would be shown a false trail.
    const TSwap swap = DrawSwap(s.random);
    FlashSwap(s, swap, kShellSwapMs);
    pearl = PearlAfterSwap(pearl, swap);
  }
  // Rolled only after the last swap, so a glint gives away the final place. The pearl shows for
  // 120 ms and is then overwritten in the same cell.
  if (PearlGlints(s.random.Between(0, 99), s.player.Luck)) {
    WriteAt(kit, ShellColumn(pearl), 11, 15, Glyph(kPearl));
    ParkCursor(kit);
    kit.KitDelay(kGlintMs);
    WriteAt(kit, ShellColumn(pearl), 11, 6, "_");
  }
  // Keys pressed during the swaps are dropped before the question shows, so that none pressed
  // after it is lost.
  common::DrainKeys(kit);
  WriteCentered(kit, 14, 14, "Which shell?  [1] [2] [3]");
  // Taking '0' from the key gives the shell's number, so '2' becomes 2 and can be compared with
  // the pearl directly.
  const int called = ReadOneOf(kit, "123") - '0';
  for (int shell = 1; shell <= 3; ++shell) DrawShell(kit, shell, true, shell == pearl);
  int score = 25;
  if (called == pearl) {
    PlayTune(s, TuneHit);
    WriteCentered(kit, 16, 10, "The pearl.  He blinks.");
    score = 100;
  } else {
    PlayTune(s, TuneMiss);
    WriteCentered(kit, 16, 12, "Empty.  \"The house never blinks.\"");
  }
  kit.KitDelay(kVerdictMs);
  return score;
}

int GauntletRace(TSession& s) {
  doorkit::Kit& kit = s.kit;
  // Drops keys left over from the game before, which could otherwise pick a crab before the lanes
  // are seen. Keys pressed from here on are kept.
  common::DrainKeys(kit);
  NewManorScreen(kit, 1, "THE GAUNTLET - ONE RACE");
  WriteCentered(kit, 3, 7, "Four crabs on his good carpet.  Pick [1-4], then CHEER with SPACE.");
  DrawLanes(kit);
  const int picked = ReadOneOf(kit, "1234") - '0';
  PlayTune(s, TuneGun);
  std::array<int, kCrabs> position{};
  int winner = 0;
  bool cheerShown = false;
  // Leaves at the first winner or at the tick limit. A winner does not cut its tick short: the
  // crabs in later lanes still take their step.
  for (int tick = 0; tick < kRaceTickLimit && winner == 0; ++tick) {
    const bool cheering = CheerPressed(kit);
    // Written only when cheering starts or stops, not on each tick. Both strings are 20 characters
    // long, so the blanks cover the whole shout.
    if (cheering != cheerShown) {
      WriteAt(kit, 4, 20, cheering ? 11 : 0,
              cheering ? "GO GO GO GO GO      " : std::string(20, ' '));
      cheerShown = cheering;
    }
    for (int crab = 1; crab <= kCrabs; ++crab) {
      const TCrab& c = kCrabTable[static_cast<size_t>(crab - 1)];
      int& at = position[static_cast<size_t>(crab - 1)];
      // Puts a dot on the old place first, leaving a trail; when the step is 0 the crab is simply
      // drawn back over it.
      WriteAt(kit, at + kCrabLaneColumn, c.Row, 8, Glyph(kDot));
      int step = s.random.Between(0, 2);
      // Cheering can lift a step of 0 to 2 by one for the picked crab alone. With Nerve 5 the roll
      // must be under 4 * 5 + 35 = 55, so 55 of the 100 values pass.
      if (crab == picked && cheering && s.random.Between(0, 99) < 4 * s.player.Nerve + 35) ++step;
      at += step;
      if (at >= kCrabFinish) {
        // Held at the finish so the glyph stays in its lane and two crabs that cross in one tick
        // count as level.
        at = kCrabFinish;
        // The first to cross in lane order wins the tick: if crabs 2 and 4 both arrive, crab 2
        // takes it.
        if (winner == 0) winner = crab;
      }
      WriteAt(kit, at + kCrabLaneColumn, c.Row, c.Colour, Glyph(kCrabGlyph));
    }
    ParkCursor(kit);
    kit.KitDelay(kRaceTickMs);
  }
  const int score = GauntletRaceScore(picked, position, winner);
  ClearRows(kit, 20, 20);
  if (winner == picked) {
    PlayTune(s, TuneWin);
    WriteCentered(kit, 20, 10, "YOURS.  The carpet will never recover.");
  } else {
    PlayTune(s, TuneMiss);
    // Zero has to be caught before the table is read, since winner - 1 would then be -1, a huge
    // index once cast to size_t.
    const std::string name =
        winner == 0 ? "Nobody" : std::string(kCrabTable[static_cast<size_t>(winner - 1)].Name);
    WriteCentered(kit, 20, 7, FormatText("%s takes it.  %d for the effort.", name.c_str(), score));
  }
  kit.KitDelay(kVerdictMs);
  return score;
}

}  // namespace island
