#pragma once
// The Crab Derby's pieces, for the booth game and for one race of it anywhere else.
#include "doorkit/kit.h"

namespace island {

// The four lanes: number, dotted track, finish line and name.
void DrawLanes(doorkit::Kit& kit);
// Takes every key waiting now; true when one of them was SPACE.
bool CheerPressed(doorkit::Kit& kit);

}  // namespace island
