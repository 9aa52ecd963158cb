#pragma once
// The high-score, heroes and egg-hunter boards.
#include "midway/session.h"

namespace midway {

void ShowBoards(TSession& s);

}  // namespace midway
