#pragma once
// Driftwood Striker's pieces, for the booth game and for one swing of it anywhere else.
#include "doorkit/kit.h"
#include "island/session.h"

namespace island {

// The bell, the cap, the rail with its height labels, the pad.
void DrawStrikerTower(doorkit::Kit& kit);
// The puck climbs the rail to the row the power reaches, one row a frame.
void RaisePuck(TSession& s, int power);
// One swing of the given power: the puck climbs, then the bell rings (98 and up) or the puck
// sighs back, with the message on row 21. Returns what the swing counts.
int StrikerSwing(TSession& s, int power);

}  // namespace island
