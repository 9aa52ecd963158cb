/*
 * Plays one game of moles: each round shows a mole in a random hole, waits a limited time for its
 * digit and scores the answer. The time starts at kFirstMoleMs, and NextMoleMs sets it anew after
 * each round. PlayBooth has already taken the tickets when it calls WhackAMole, and it passes the
 * returned score on to be recorded.
 */
#include <string>

#include "common/screen_kit.h"
#include "common/text_format.h"
#include "midway/games/mole_rules.h"
#include "midway/lot/booths.h"
#include "midway/lot/screen.h"
#include "midway/lot/tunes.h"

namespace midway {
namespace {

void DrawHole(TSession& s, int hole) {
  common::WriteAt(s.kit, HoleColumn(hole), HoleRow(hole), 8, "(_)");
}

}  // namespace

int WhackAMole(TSession& s) {
  doorkit::Kit& kit = s.kit;
  BoothHeader(s, "WHACK-A-MOLE");
  common::WriteCentered(kit, 4, 7, "Moles pop from nine holes. Hit their number before they hide!");
  common::WriteCentered(kit, 5, 8, "The keypad matches the grid.  [Q] quits.");
  for (int hole = 0; hole < kMoleHoles; ++hole) {
    DrawHole(s, hole);
    common::WriteAt(kit, HoleColumn(hole) + 1, HoleRow(hole) + 1, 7,
                    std::to_string(HoleDigit(hole)));
  }
  int ms = kFirstMoleMs;
  int score = 0;
  for (int mole = 1; mole <= kMoles; ++mole) {
    common::WriteAt(kit, 4, 6, 14, common::FormatText("Mole %2d of 20   Score: %-4d", mole, score));
    const int hole = s.random.Below(kMoleHoles);
    // Rolls 0-7 out of 0-99 are golden, 8 in 100.
    const bool golden = s.random.Below(100) < 8;
    // Keys pressed before the mole showed do not count; one pressed as it shows does.
    common::DrainKeys(kit);
    common::WriteAt(kit, HoleColumn(hole), HoleRow(hole), golden ? 14 : 6, golden ? "($)" : "(@)");
    const uint8_t key = common::WaitKey(kit, ms);
    // The hole is redrawn before the key is judged, so quitting, a hit and a miss leave no mole
    // behind.
    DrawHole(s, hole);
    if (key == 'Q' || key == 'q') return score;
    if (key == '0' + HoleDigit(hole)) {
      PlayTune(s, TuneHit);
      if (golden) {
        score += 15;
        // The three messages are padded to the same width so that each wipes out the one before.
        common::WriteAt(kit, 4, 8, 11, "BONK! A golden mole! +15        ");
      } else {
        score += 5;
        common::WriteAt(kit, 4, 8, 10, "BONK! +5                        ");
      }
    } else {
      PlayTune(s, TuneMiss);
      common::WriteAt(kit, 4, 8, 8, "It ducks back down, giggling.   ");
    }
    ms = NextMoleMs(ms);
  }
  return score;
}

}  // namespace midway
