#pragma once
// Ring Toss rules: the five bottles, the ring's sweep and which bottle a ring lands on.
#include <array>

namespace midway {

struct TBottle {
  int Column;
  int Points;
};

inline constexpr std::array<TBottle, 5> kBottles = {
    {{12, 10}, {25, 25}, {38, 50}, {51, 25}, {64, 10}}};
inline constexpr int kMysteryBottle = 4;  // index of bottle 5, the one that may hide egg 3
inline constexpr int kRingLeft = 8;
inline constexpr int kRingRight = 68;

// The mystery bottle is cyan while it is in play; every other bottle is white.
inline int BottleColour(int bottle, bool mystery) {
  return mystery && bottle == kMysteryBottle ? 11 : 15;
}

// r uniform in 0-99: a fifth of the games have the mystery bottle.
inline bool MysteryRoll(int r) { return r < 20; }

// The bottle (index 0-4) whose column is within one of x, or -1.
int BottleUnder(int x);

// One frame of the sweep: a step in direction (+1 or -1), turning at either end.
void MoveRing(int& x, int& direction);

}  // namespace midway
