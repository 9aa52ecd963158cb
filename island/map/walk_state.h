#pragma once
// What the walking map keeps for one visit besides the record: the two message lines (shown
// again by a full redraw), where the caller came into the fog from, and whether to leave.
#include <string>

namespace island {

struct TWalkState {
  bool Quit = false;
  std::string MessageLine1;
  std::string MessageLine2;
  int FogFrom = -1;  // the region the caller entered THE FOG BANK from; -1: none
};

}  // namespace island
