#pragma once
// The midway: the main menu of Season One.
#include <array>
#include <functional>

#include "midway/lot/booth_flow.h"
#include "midway/shell/session.h"

namespace midway {

// Where the menu's commands lead. The real games by default; tests put stand-ins here.
struct TMidwayRoutes {
  std::array<BoothGame, kBooths> Booths;
  std::function<void(TSession&)> FinalNight;
  std::function<void(TSession&)> ShowBoards;
};

TMidwayRoutes DefaultRoutes();

// Runs the menu until the caller leaves.
void MenuLoop(TSession& s);
void MenuLoop(TSession& s, const TMidwayRoutes& routes);

}  // namespace midway
