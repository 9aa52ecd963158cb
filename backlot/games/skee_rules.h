#pragma once
// Skee Ball's rules: the power meter, the drift marker, what a roll scores, where it lands, and
// the board it rolls up.
#include <cstdint>

namespace backlot::skee {

inline constexpr int kBalls = 9;
inline constexpr int kBoardColumn = 24;  // the board's left wall
inline constexpr int kBoardTop = 5;      // screen rows 5..14
inline constexpr int kBoardWidth = 32;
inline constexpr int kDriftCenter = 12;
inline constexpr int kDriftFrames = 400;  // the drift marker locks by itself after these
inline constexpr int kLeftCup = 27, kRightCup = 48;

// One frame of the power meter: 0 up to 100 and back down in steps of 4.
void StepPower(int& power, int& step);
// One frame of the drift marker: 0..24 and back, one step a frame.
void StepDrift(int& drift, int& step);
// The ball's score from the locked power and drift: the power table, a 100 off the center line
// (more than 1 off) becomes 50, a 1..99 far off (more than 7) is halved.
int RollScore(int power, int drift);
// The row a roll of that score climbs to.
int TargetRow(int score);
// The board's character at a screen cell (0 outside the board).
uint8_t BoardChar(int column, int row);

}  // namespace backlot::skee
