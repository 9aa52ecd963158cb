#pragma once
// The island's main loop: the caller walks a face over the map and uses things by walking
// onto them, until Q or sleep.
#include <cstdint>

#include "island/session.h"

namespace island {

// The loop; returns once the caller leaves (the record saved).
void WalkIsland(TSession& s);
// One key, upper-cased; arrows (in every form) and WASD both as W, A, S, D.
uint8_t ReadWalkKey(TSession& s);
// One key of the loop: a step, a screen, the music toggle or leaving.
void HandleWalkKey(TSession& s, uint8_t key);
// One step W, A, S or D: over an edge, against something closed, or onto a cell.
void WalkOneCell(TSession& s, uint8_t key);
// Walking off the edge of the current region.
void CrossEdge(TSession& s, uint8_t key);
// Puts the caller at the cell of region n: the fog's crossings, first visits, the region's
// greeting, the record saved, the milestones, the screen drawn.
void EnterRegion(TSession& s, int region, int column, int row);
// What the cell the caller just stepped onto does.
void StepOn(TSession& s, int region, int column, int row);
// Whether the caller may stand there now (the tide, the rockslide).
bool IsPassable(TSession& s, int region, int column, int row);
// A stored place that is off the map or closed now becomes THE STRAND at 18,8.
void SettleOnOpenCell(TSession& s);

}  // namespace island
