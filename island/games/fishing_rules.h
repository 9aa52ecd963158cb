#pragma once
// Bottle Fishing's rules: the drift and reel markers, how far a cast reaches, what bites, the
// green zone of a pull and what the catch scores.
#include <cstdint>
#include <optional>

#include "common/random.h"

namespace island {

inline constexpr int kDriftCentre = 12;
inline constexpr int kDriftEnd = 24;
inline constexpr int kMarkerColumn = 11;     // position p is drawn at column p + 11
inline constexpr int kDriftTickLimit = 400;  // the drift stops by itself after more ticks
inline constexpr int kReelTickLimit = 300;
inline constexpr int kPulls = 3;
inline constexpr int kBellEgg = 5;
inline constexpr int kBellScore = 120;
inline constexpr int kBottleCount = 12;

// A marker that runs 0..24 and back, one step a tick.
struct TBouncer {
  int position = 0;
  int direction = 1;
  void Step() {
    position += direction;
    if (position >= kDriftEnd) direction = -1;
    if (position <= 0) direction = 1;
  }
};

// The zone a cast reaches: power div 25 (0..4), one less when the drift is more than 8 away
// from the centre, never below 0.
int CastZone(int power, int drift);
// The column the cast lands on, row 8: power x 60 div 100 + 6.
inline constexpr int CastColumn(int power) { return power * 60 / 100 + 6; }

struct TValueRange {
  int low;
  int high;
};
// What a fish is worth in a zone; zone 4 is valued like zone 3.
TValueRange FishValueRange(int zone);

// The bottle a bite may be: none when all twelve are found; otherwise one in three times one
// of the missing bottles at random, else the lowest-numbered missing one.
std::optional<int> PickBottle(common::Random& random, uint16_t found);
// A roll of 0..99 that makes the bite a bottle.
inline constexpr bool BottleBites(int roll, int luck, int zone) {
  return roll < 3 * luck + 25 + 5 * zone;
}
// The bell can only be in range for a cast of 95 or more with the drift within 1 of centre.
inline constexpr bool BellInReach(int power, int drift) {
  return power >= 95 && drift >= kDriftCentre - 1 && drift <= kDriftCentre + 1;
}
inline constexpr bool BellBites(int roll, int luck) { return roll < 3 * luck + 12; }

// The green zone is LUCK div 2 + 5 cells wide, its first square at column 23 - width div 2.
inline constexpr int GreenWidth(int luck) { return luck / 2 + 5; }
inline constexpr int GreenColumn(int luck) { return 23 - GreenWidth(luck) / 2; }
// A pull holds when the marker stops within width div 2 of the centre.
inline constexpr bool PullHolds(int position, int luck) {
  const int off = position > kDriftCentre ? position - kDriftCentre : kDriftCentre - position;
  return off <= GreenWidth(luck) / 2;
}
// Each pull's marker runs faster: 4p + 18 + NERVE milliseconds a tick.
inline constexpr int ReelTickMs(int pull, int nerve) { return 4 * pull + 18 + nerve; }

inline constexpr int FishScore(int value, int held) { return value * held / 3; }
inline constexpr int BottleScore(int held) { return 25 * held; }

}  // namespace island
