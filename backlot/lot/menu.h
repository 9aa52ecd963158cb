#pragma once
// The back lot's menu: its screen and its keys, until the caller leaves with Q.
#include <array>

#include "backlot/lot/booths.h"
#include "backlot/shell/session.h"

namespace backlot {

// The games behind booths 1..3 (tests play scripted ones).
struct TLotRoutes {
  std::array<BoothGame, 3> Games{SkeeBall, RapidDarts, PlinkoDrop};
};

void MenuLoop(TSession& s, const TLotRoutes& routes = {});
void DrawMenu(TSession& s);
// The hint line's text: the first rule that applies.
std::string LotHint(const TBacklotPlayer& player);

}  // namespace backlot
