#include "backlot/lot/coin_flip.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "backlot/lot/rules.h"
#include "backlot/lot/screen.h"
#include "backlot/lot/tunes.h"
#include "common/screen_kit.h"
#include "common/text_format.h"

namespace backlot {

namespace {

constexpr int kSpinMs = 140;
constexpr const char kSpinner[4] = {'|', '/', '-', '\\'};  // frame k shows kSpinner[k mod 4]

char ReadYesNo(TSession& s) {
  while (true) {
    const uint8_t key = s.kit.KitReadKey();
    if (s.kit.LastKeyExtended) continue;
    const char c = static_cast<char>(std::toupper(key));
    if (c == 'Y' || c == 'N') return c;
  }
}

}  // namespace

int HeadsChance(int nerve) { return std::min(50 + 2 * nerve, 65); }

void CountFlip(TBacklotPlayer& player) {
  player.CoinFlips = CountUp(player.CoinFlips);
  if (player.CoinFlips % 2 == 0) AddStat(player, Stat::Nerve, 1);
}

int CoinFlip(TSession& s, int score) {
  using common::WriteAt;
  doorkit::Kit& kit = s.kit;
  for (int row = 17; row <= 22; ++row) ClearCells(s, 4, row, 74);
  WriteAt(kit, 4, 20, 6, "From nowhere, a coin lands spinning on the counter.  The Barker's.");
  WriteAt(kit, 4, 21, 14,
          common::FormatText("DOUBLE OR NOTHING on your %d?  [Y] flip  [N] keep", score));
  if (ReadYesNo(s) == 'N') {
    ClearCells(s, 4, 21, 74);
    WriteAt(kit, 4, 21, 8, "The coin stops spinning, almost disappointed, and is gone.");
    kit.KitDelay(1100);
    return score;
  }

  CountFlip(s.player);
  const int chance = HeadsChance(s.player.Nerve);
  PlayTune(s, TuneFlip);
  ClearCells(s, 4, 21, 74);
  const int frames = s.player.Nerve / 3 + 8;
  for (int k = 1; k <= frames; ++k) {
    WriteAt(kit, 37, 21, 14, std::string(1, kSpinner[k % 4]));
    kit.KitDelay(kSpinMs);
  }
  const int r = s.random.Below(100);
  ClearCells(s, 4, 21, 74);
  int result = 0;
  if (r < chance) {
    result = static_cast<int>(AddHeld(score, score));
    PlayTune(s, TuneBigHit);
    WriteAt(kit, 4, 21, 10,
            common::FormatText("HEADS!  The Barker's laugh, from nowhere.  %d points!", result));
  } else {
    PlayTune(s, TuneMiss);
    WriteAt(kit, 4, 21, 12, "TAILS.  The coin bites.  ...but your nerve remembers the try.");
  }
  kit.KitDelay(1600);
  return result;
}

}  // namespace backlot
