#pragma once
// The Goldfish Bowl Toss's rules: the five bowls, the meters, which bowl a throw aims at, when a
// ball may hit a rim and when it may skip away.
namespace backlot::goldfish {

inline constexpr int kBalls = 5;
inline constexpr int kBowls = 5;
inline constexpr int kGoldBowl = 5;
inline constexpr int kMeterCells = 20;
inline constexpr int kBestArc = 57;
inline constexpr int kMaxBounces = 2;
inline constexpr int kBounceChance = 55;  // in 100, for each rim
inline constexpr int kKeepBonus = 50;     // keeping the goldfish

struct TBowl {
  int Column;
  int Points;
};
const TBowl& Bowl(int bowl);  // bowls 1..5

// One frame of the ARC or POWER meter: 0 up to 100 and back down in steps of 5.
void StepMeter(int& value, int& step);
// The bowl a locked power aims at: 0..20 -> 1, 21..41 -> 2, ..., 84..100 -> 5.
int AimedBowl(int power);
// An arc this far off its best may strike a rim (one more draw for each bounce).
bool ArcMayBounce(int arc, int luck);
// A ball that did not bounce with an arc this bad may skip away.
bool ArcMayBeLost(int arc);
// The chance in 100 that such a ball skips away: 50 - 2 x LUCK.
int LostChance(int luck);
// The chance in 100 that a gold-bowl ball meets the goldfish: 3 x LUCK + 8.
int FishChance(int luck);
// A bounce moves the ball one bowl left (-1) or right (+1), never off the counter.
int Rebound(int bowl, int direction);

}  // namespace backlot::goldfish
