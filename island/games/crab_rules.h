#pragma once
// The Crab Derby's rules: the four crabs, how far each scuttles a tick, the places, the
// margin and the score.
#include <array>
#include <string_view>

#include "common/random.h"

namespace island {

struct TCrab {
  std::string_view Name;
  int Colour;
  int Row;
};

inline constexpr int kCrabs = 4;
inline constexpr std::array<TCrab, kCrabs> kCrabTable = {{
    {"SIDEWAYS", 12, 9},
    {"GENERAL", 14, 11},
    {"PINCHY", 10, 13},
    {"THE SLOW ONE", 13, 15},
}};
inline constexpr int kSlowOne = 4;
inline constexpr int kCrabFinish = 58;     // the last position, at the finish line
inline constexpr int kCrabHalfway = 29;    // where the came-from-behind flag is decided
inline constexpr int kCrabLaneColumn = 8;  // position p is drawn at column p + 8
inline constexpr int kCrabTickLimit = 401;
inline constexpr int kSlowOneEgg = 4;

// One race; crabs are numbered 1..4 (lane order), index 0 is crab 1.
struct TRace {
  explicit TRace(int pickedCrab) : picked(pickedCrab) {}
  int picked;
  std::array<int, kCrabs> position{};
  std::array<int, kCrabs> place{};  // 0 while running
  int finished = 0;
  bool halfwayDecided = false;
  bool cameFromBehind = false;
  int ticks = 0;

  int Position(int crab) const { return position[crab - 1]; }
  int Place(int crab) const { return place[crab - 1]; }
};

// How far a running crab scuttles this tick, drawn as the race draws it: 0..2; THE SLOW ONE
// stalls one tick in four and finds a second wind past the half-way mark; the picked crab,
// cheered on, surges with a chance of 4 x NERVE + 35 percent.
int CrabStep(common::Random& random, const TRace& race, int crab, bool cheering, int nerve);
// Moves a crab on by step; at the finish it takes the next place.
void MoveCrab(TRace& race, int crab, int step);
// After each tick's moves: the first tick that leaves the picked crab at the half-way mark or
// beyond decides whether it came from behind (every other crab level or ahead of it).
void NoteHalfway(TRace& race);
// All four home, the tick limit run, or the picked crab home with at least two crabs home.
bool RaceOver(const TRace& race);
// Crabs still running take the places left, in lane order.
void PlaceStragglers(TRace& race);
// The sum over the other three crabs of how far the picked crab is ahead of each.
int RaceMargin(const TRace& race);
// First 100 + margin div 3, second 45, third 20, last 5.
int DerbyScore(int place, int margin);

}  // namespace island
