#pragma once
// The back lot's six booths and the games behind them.
#include <array>
#include <functional>

#include "backlot/shell/session.h"

namespace backlot {

struct TBoothInfo {
  const char* MenuName;
  const char* ResultName;
  int Tickets;
  int WinScore;  // a win needs at least this score (none for the Sideshow)
};

inline constexpr std::array<TBoothInfo, 6> kBoothTable = {{
    {"Skee Ball", "SKEE BALL", 1, 250},
    {"Rapid Darts", "RAPID DARTS", 2, 90},
    {"Plinko", "PLINKO", 2, 150},
    {"Goldfish Toss", "GOLDFISH BOWL TOSS", 2, 120},
    {"Mirror Maze", "THE MIRROR MAZE", 3, 1},
    {"Sideshow Alley", "SIDESHOW ALLEY", 3, 0},
}};

inline const TBoothInfo& BoothInfo(int booth) {
  return kBoothTable.at(static_cast<size_t>(booth - 1));
}

// One game of a booth: plays it and returns the score.
using BoothGame = std::function<int(TSession&)>;

// Booths 1..5 (games/).
int SkeeBall(TSession& s);
int RapidDarts(TSession& s);
int PlinkoDrop(TSession& s);
int GoldfishToss(TSession& s);
int MirrorMaze(TSession& s);

}  // namespace backlot
