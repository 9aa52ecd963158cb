#include "island/games/lamp_rules.h"

#include <gtest/gtest.h>

namespace island {
namespace {

TEST(LampRules, TheBeamRunsFromTheLampTowardsEachDirectionsCell) {
  EXPECT_EQ(BeamDot(0, 1), (TCell{40, 10}));  // N: (5 - 11) / 6 = -1
  EXPECT_EQ(BeamDot(0, 5), (TCell{40, 6}));
  EXPECT_EQ(BeamDot(1, 1), (TCell{42, 11}));  // NE: -4 / 6 truncates to 0
  EXPECT_EQ(BeamDot(1, 3), (TCell{46, 9}));
  EXPECT_EQ(BeamDot(1, 5), (TCell{50, 8}));
  EXPECT_EQ(BeamDot(6, 1), (TCell{38, 11}));  // W: -16 / 6 = -2
  EXPECT_EQ(BeamDot(6, 5), (TCell{27, 11}));
  EXPECT_EQ(BeamDot(5, 2), (TCell{36, 12}));  // SW: -24 / 6, 8 / 6
  for (int d = 0; d < 8; ++d) {
    for (int k = 1; k <= kBeamDots; ++k) {
      EXPECT_NE(BeamDot(d, k), (TCell{kLampColumn, kLampRow})) << d << " " << k;
    }
  }
}

TEST(LampRules, TheBeamTurnsEitherWayRound) {
  EXPECT_EQ(TurnBeam(0, 1), 1);
  EXPECT_EQ(TurnBeam(7, 1), 0);
  EXPECT_EQ(TurnBeam(0, -1), 7);
  EXPECT_EQ(TurnBeam(4, -1), 3);
}

TEST(LampRules, ShipsTimersLuckyPressesAndTheScore) {
  EXPECT_EQ(ShipTimer(0), 14);
  EXPECT_EQ(ShipTimer(5), 16);
  EXPECT_FALSE(LuckyPress(0, 0));
  EXPECT_TRUE(LuckyPress(9, 5));
  EXPECT_FALSE(LuckyPress(10, 5));
  EXPECT_EQ(LampScore(6), 90);
  EXPECT_EQ(LampScore(7), 105);
  EXPECT_EQ(LampScore(8), 150);
  EXPECT_EQ(LampScore(0), 0);
}

}  // namespace
}  // namespace island
