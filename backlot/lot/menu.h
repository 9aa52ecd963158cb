#pragma once
// The back lot's menu: its screen and its keys, until the caller leaves with Q.
#include <array>

#include "backlot/lot/booths.h"
#include "backlot/shell/session.h"

namespace backlot {

// The games behind booths 1..5 (tests play scripted ones).
struct TLotRoutes {
  std::array<BoothGame, 5> Games{SkeeBall, RapidDarts, PlinkoDrop, GoldfishToss, MirrorMaze};
};

void MenuLoop(TSession& s, const TLotRoutes& routes = {});
void DrawMenu(TSession& s);
// The hint line's text: the first rule that applies.
std::string LotHint(const TBacklotPlayer& player);

}  // namespace backlot
