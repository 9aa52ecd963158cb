// The Goldfish Bowl Toss: five balls, each an ARC and a POWER meter; rims, the skip away and
// the luck that holds a ball in, egg 5, and the goldfish Bubbles (keep him or free him).
#include <cstdlib>
#include <string>

#include "backlot/files/player_file.h"
#include "backlot/games/game_keys.h"
#include "backlot/games/goldfish_rules.h"
#include "backlot/lot/awards.h"
#include "backlot/lot/booths.h"
#include "backlot/lot/rules.h"
#include "backlot/lot/screen.h"
#include "backlot/lot/tunes.h"
#include "common/screen_kit.h"
#include "common/text_format.h"

namespace backlot {

namespace {

using common::Repeat;
using common::WriteAt;
using common::WriteCentered;
namespace gf = goldfish;

// The labels "ARC   [" and "POWER [" start at column 4 and are both seven characters long, so the
// first meter cell is column 11.
constexpr int kMeterColumn = 11;
constexpr int kArcRow = 17, kPowerRow = 18;
constexpr int kMessageRow = 20;
constexpr int kTrickShotEgg = 5;

void DrawScreen(TSession& s) {
  doorkit::Kit& kit = s.kit;
  BoothHeader(s, "GOLDFISH BOWL TOSS");
  WriteCentered(kit, 4, 7, "Five balls.  SPACE locks ARC, SPACE locks POWER.  Balls bounce.");
  WriteCentered(kit, 19, 7, "The gold bowl is far, and sometimes... occupied.  [Q] quits.");
  for (int b = 1; b <= gf::kBowls; ++b) {
    const gf::TBowl& bowl = gf::Bowl(b);
    WriteAt(kit, bowl.Column, 13, b == gf::kGoldBowl ? 14 : 11, "\\___/");
    WriteAt(kit, bowl.Column, 14, 7, common::FormatText(" %2d ", bowl.Points));
  }
  WriteAt(kit, 64, 12, 14, "GOLD");
  WriteAt(kit, 6, 15, 3, Repeat(247, 68));
}

void ClearMessage(TSession& s) { ClearCells(s, 4, kMessageRow, 74); }

void Say(TSession& s, int colour, const std::string& text) {
  WriteAt(s.kit, 4, kMessageRow, colour, text);
}

// A meter on its row until SPACE (true, value locked) or Q (false).
bool RunMeter(TSession& s, int row, int colour, int& value) {
  int step = 5;
  value = 0;
  while (true) {
    // The meter moves and is drawn before the key is read, so the value a SPACE locks is the one
    // on the screen. There is no time limit: the meter runs until a key ends it.
    gf::StepMeter(value, step);
    // One cell stands for 5, so a value of 35 shows 7 filled cells and 13 dots.
    const int filled = value / 5;
    WriteAt(s.kit, kMeterColumn, row, colour,
            Repeat(219, filled) + Repeat(250, gf::kMeterCells - filled));
    ParkCursor(s);
    const char key = FrameKey(s, FramePause(s, 26), " Q");
    if (key == 'Q') return false;
    if (key == ' ') return true;
  }
}

// Bubbles in the gold bowl: keep him (keepsake 4, +50 to this game) or free him (keepsake 5,
// FishFreed, CHARM). Saved before the key wait. Returns the points it adds.
int GoldfishScene(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  WriteCentered(kit, 6, 14, "Something in the gold bowl is looking at you.");
  WriteCentered(kit, 8, 7,
                "A small orange goldfish, judging your throw.  The sign says WIN A FISH,");
  WriteCentered(kit, 9, 7, "and the paint is old, and nobody, in all those years, ever has.");
  WriteCentered(kit, 11, 11, "[1] Keep him.  (BUBBLES joins you.  +50 points.)");
  WriteCentered(kit, 12, 11, "[2] Tip him into the rain barrel.  (no points.  he's free.)");
  uint8_t key = 0;
  while (key != '1' && key != '2') {
    key = kit.KitReadKey();
    // An extended key is turned into 0, so one whose code equals '1' or '2' can't make the choice.
    // Q doesn't leave this scene.
    if (kit.LastKeyExtended) key = 0;
  }
  int points = 0;
  if (key == '1') {
    s.player.Give(kBubbles);
    points = gf::kKeepBonus;
    WriteCentered(kit, 14, 10, "BUBBLES rides in a bag in your pocket, sloshing approvingly.");
  } else {
    s.player.Give(kBubblesBlessing);
    s.player.Set(kFishFreed);
    AddStat(s.player, Stat::Charm, 1);
    WriteCentered(kit, 14, 10, "He circles the barrel once, then looks back.  +1 CHARM.");
    WriteCentered(kit, 15, 13, "(across the lot, Otto pretends he wasn't watching.)");
  }
  SaveBacklotPlayer(s);
  common::PressAnyKey(kit, 18);
  return points;
}

// While either keepsake is held the scene can't come again, so the player chooses once. In tour
// mode the first ball to land brings the fish, whichever bowl it is in. Otherwise only the gold
// bowl makes a draw: with LUCK 4 the chance is 3 x 4 + 8 = 20 in 100.
bool MeetsTheFish(TSession& s, int bowl) {
  if (s.player.Holds(kBubbles) || s.player.Holds(kBubblesBlessing)) return false;
  if (s.TourMode) return true;
  return bowl == gf::kGoldBowl && s.random.Below(100) < gf::FishChance(s.player.Luck);
}

}  // namespace

int GoldfishToss(TSession& s) {
  DrawScreen(s);
  int score = 0;
  for (int ball = 1; ball <= gf::kBalls; ++ball) {
    WriteAt(s.kit, 4, 3, 15, common::FormatText("Ball %d of 5   Score %-4d", ball, score));
    WriteAt(s.kit, 4, kArcRow, 7, "ARC   [" + Repeat(250, gf::kMeterCells) + "]");
    WriteAt(s.kit, 4, kPowerRow, 7, "POWER [" + Repeat(250, gf::kMeterCells) + "]");
    int arc = 0, power = 0;
    // Q at either meter gives back the points of the balls already thrown; the ball in hand counts
    // for nothing.
    if (!RunMeter(s, kArcRow, 13, arc)) return score;
    if (!RunMeter(s, kPowerRow, 14, power)) return score;

    int bowl = gf::AimedBowl(power);
    int bounces = 0;
    // The arc and the bounce limit are tested first, so a draw is made only while a bounce is
    // possible. For such an arc two bounces come in 0.55 x 0.55, about 30 in 100 throws.
    while (gf::ArcMayBounce(arc, s.player.Luck) && bounces < gf::kMaxBounces &&
           s.random.Below(100) < gf::kBounceChance) {
      ++bounces;
      PlayTune(s, TuneHit);
      // The message names the bowl whose rim was just struck; the ball moves on after the pause.
      Say(s, 11, common::FormatText("rim... it bounces! (bowl %d)", bowl));
      s.kit.KitDelay(650);
      bowl = gf::Rebound(bowl, s.random.Below(2) == 0 ? -1 : 1);
    }

    // A ball that touched a rim is past this risk, whatever its arc. With LUCK 10 the chance is 50
    // - 2 x 10 = 30 in 100.
    if (bounces == 0 && gf::ArcMayBeLost(arc) &&
        s.random.Below(100) < gf::LostChance(s.player.Luck)) {
      // A saved ball falls through to the splash and scores in the bowl its power aimed at, since
      // no bounce has moved it.
      if (TryLuckSave(s)) {
        Say(s, 10, "Lipping out... LUCK holds it in the glass.");
        s.kit.KitDelay(900);
      } else {
        PlayTune(s, TuneMiss);
        Say(s, 8, "It skips off the rims and away.  The water applauds politely.");
        s.kit.KitDelay(1000);
        ClearMessage(s);
        // A lost ball misses the splash, the egg and the fish. The score hasn't changed, so the
        // score line on the screen stays right.
        continue;
      }
    }

    PlayTune(s, TuneSplash);
    score += gf::Bowl(bowl).Points;
    Say(s, 10, common::FormatText("SPLASH - bowl %d, %d points!", bowl, gf::Bowl(bowl).Points));
    // The egg takes a ball that struck two rims and still landed.
    if (bounces == gf::kMaxBounces && AwardEgg(s, kTrickShotEgg)) DrawScreen(s);
    s.kit.KitDelay(900);
    if (MeetsTheFish(s, bowl)) {
      score += GoldfishScene(s);
      DrawScreen(s);
    }
    ClearMessage(s);
    // The score line counts this ball at once: after the fifth the coin may ask about it.
    WriteAt(s.kit, 4, 3, 15, common::FormatText("Ball %d of 5   Score %-4d", ball, score));
  }
  return score;
}

}  // namespace backlot
