#pragma once
// Balloon Darts rules: the prizes and their shuffle, the balloon colours and the dart's drift.
#include <array>

#include "common/random.h"

namespace midway {

inline constexpr int kBalloonColumns = 5;
inline constexpr int kBalloonRows = 3;
inline constexpr int kBalloons = kBalloonColumns * kBalloonRows;
inline constexpr int kDarts = 6;

using TPrizeGrid = std::array<int, kBalloons>;  // balloon (c, r) holds element 3c + r

inline constexpr TPrizeGrid kBalloonPrizes = {50, 40, 35, 30, 30, 25, 25, 20,
                                              20, 15, 15, 10, 10, 5,  5};

// Fisher-Yates over a copy of the prizes: element j swaps with one of 0..j, j from 14 down.
TPrizeGrid ShufflePrizes(common::Random& random);
inline int PrizeAt(const TPrizeGrid& grid, int c, int r) { return grid[3 * c + r]; }
// Colour of balloon (c, r), indices from 0.
int BalloonColour(int c, int r);
// Column index the dart really reaches when aimed at c, with r uniform in 0-99.
int DriftColumn(int c, int r);

}  // namespace midway
