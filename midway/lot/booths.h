#pragma once
// The six booth games of the midway. Each plays one game and returns its score; tickets,
// wins and saving stay in the booth flow of the menu.
#include <array>

#include "midway/shell/session.h"

namespace midway {

struct TBoothInfo {
  const char* Header;  // title on booth screens and boards
  const char* Label;   // menu text
  int Tickets;
  int WinScore;
};

inline constexpr std::array<TBoothInfo, kBooths> kBoothTable = {{
    {"RING TOSS", "Ring Toss", 1, 60},
    {"DUCK SHOOT GALLERY", "Duck Shoot", 1, 40},
    {"BALLOON DARTS", "Balloon Darts", 2, 100},
    {"HIGH STRIKER", "High Striker", 1, 85},
    {"WHACK-A-MOLE", "Whack-A-Mole", 2, 60},
    {"FUN HOUSE MAZE", "Fun House Maze", 2, 1},
}};

int RingToss(TSession& s);
int DuckShoot(TSession& s);
int BalloonDarts(TSession& s);
int HighStriker(TSession& s);
int WhackAMole(TSession& s);
int FunHouseMaze(TSession& s);

}  // namespace midway
