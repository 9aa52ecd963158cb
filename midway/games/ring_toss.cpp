// Ring Toss: five rings swept over five bottles; SPACE drops the ring.
#include <string>

#include "common/screen_kit.h"
#include "common/text_format.h"
#include "midway/games/booth_scenery.h"
#include "midway/games/ring_toss_rules.h"
#include "midway/lot/booths.h"
#include "midway/lot/eggs.h"
#include "midway/lot/screen.h"
#include "midway/lot/tunes.h"

namespace midway {
namespace {

using common::Glyph;
using common::WriteAt;

constexpr int kRingRow = 10;
// Directly above the bottles, whose tops are on row 13, so wiping a landed ring leaves them whole.
constexpr int kLandRow = 12;
constexpr int kMessageRow = 8;

void DrawBoard(TSession& s, bool mystery) {
  BoothHeader(s, "RING TOSS");
  common::WriteCentered(s.kit, 4, 7,
                        "Five rings. SPACE throws when the ring is over a bottle. [Q] quits.");
  DrawBottles(s, mystery);
}

void Message(TSession& s, int colour, const std::string& text) {
  WriteAt(s.kit, 4, kMessageRow, colour, text);
}

bool IsQuit(TSession& s, uint8_t key) {
  return (key == 'Q' || key == 'q') && !s.kit.LastKeyExtended;
}

}  // namespace

// Each ring sweeps until SPACE, drops straight down and is judged by the column where it was
// stopped. Q during a sweep returns the score so far.
int RingToss(TSession& s) {
  // Rolled once per game, so all five rings and any redraw of the board agree on whether the
  // mystery bottle is there.
  const bool mystery = MysteryRoll(s.random.Below(100));
  DrawBoard(s, mystery);
  int score = 0;
  for (int ring = 1; ring <= 5; ++ring) {
    WriteAt(s.kit, 4, 6, 14, common::FormatText("Ring %d of 5   Score: %-4d", ring, score));
    // A SPACE pressed during the last throw's pause would drop this ring at the left edge.
    common::DrainKeys(s.kit);
    int x = kRingLeft;
    int direction = 1;
    while (true) {
      WriteAt(s.kit, x, kRingRow, 14, "o");
      const uint8_t key = common::WaitKey(s.kit, 35);
      WriteAt(s.kit, x, kRingRow, 0, " ");
      // Leaves before MoveRing, so x is still the column where the player last saw the ring. A
      // frame with no key falls through and moves it on.
      if (key == ' ' && !s.kit.LastKeyExtended) break;
      if (IsQuit(s, key)) return score;
      MoveRing(x, direction);
    }

    for (int row = kRingRow; row <= kLandRow; ++row) {
      WriteAt(s.kit, x, row, 14, "o");
      s.kit.KitDelay(60);
      WriteAt(s.kit, x, row, 0, " ");
    }

    int hit = BottleUnder(x);
    // Comes before the ordinary hit because the mystery bottle pays a flat 10 instead of its
    // listed points.
    if (hit >= 0 && mystery && hit == kMysteryBottle) {
      WriteAt(s.kit, kBottles[hit].Column, kLandRow, 14, "O");
      score += 10;
      PlayTune(s, TuneHit);
      Message(s, 11, "It rings the mystery bottle... something stirs!");
      s.kit.KitDelay(900);
      if (AwardEgg(s, 3)) {
        DrawBoard(s, mystery);
        hit = -1;  // the board is fresh: nothing of this throw is left to clean up
      }
    } else if (hit >= 0) {
      // The ring settles on the bottle's own column, which can be one away from x.
      WriteAt(s.kit, kBottles[hit].Column, kLandRow, 14, "O");
      score += kBottles[hit].Points;
      PlayTune(s, TuneHit);
      Message(
          s, 10,
          "Ringer! +" + std::to_string(kBottles[hit].Points) + " points!                         ");
    } else {
      WriteAt(s.kit, x, kLandRow, 8, "*");
      Message(s, 8, "Clank... it bounces off the counter.        ");
      PlayTune(s, TuneMiss);
    }

    s.kit.KitDelay(650);
    // Clears the "*" of a miss; after a hit the ring may be in the next column, so the bottle's
    // column is wiped separately below.
    WriteAt(s.kit, x, kLandRow, 0, " ");
    if (hit >= 0) {
      WriteAt(s.kit, kBottles[hit].Column, kLandRow, 0, " ");
      WriteAt(s.kit, kBottles[hit].Column, 13, BottleColour(hit, mystery), Glyph(220));
    }
    Message(s, 0, std::string(60, ' '));
  }
  return score;
}

}  // namespace midway
