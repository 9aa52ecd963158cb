#pragma once
// The Shell Game's rules: the shells' places, the swaps of a round and where the pearl goes.
#include <array>

#include "common/random.h"

namespace island {

inline constexpr int kShellRounds = 5;
inline constexpr std::array<int, 3> kShellColumns = {22, 40, 58};  // the middles of shells 1..3
inline constexpr int kPearlEgg = 3;

inline constexpr int ShellColumn(int shell) { return kShellColumns[shell - 1]; }
// Round 1 has 3 swaps, round 5 has 7.
inline constexpr int SwapCount(int round) { return round + 2; }
// One swap's time in milliseconds: 375 in round 1 down to 195 in round 5.
inline constexpr int SwapTimeMs(int round) { return 420 - 45 * round; }
inline constexpr int ShellScore(int right) { return 20 * right; }
// A glint of the pearl after the swaps: a roll of 0..99 below 5 x LUCK.
inline constexpr bool PearlGlints(int roll, int luck) { return roll < 5 * luck; }

struct TSwap {
  int a = 1;  // shells 1..3, never the same
  int b = 2;
};

// Shell a uniformly from 1..3, then b drawn again until it differs from a.
TSwap DrawSwap(common::Random& random);
// The pearl follows its shell: under a it goes to b, under b it goes to a.
int PearlAfterSwap(int pearl, TSwap swap);

}  // namespace island
