#pragma once
// Booth scenery that Final Night's rounds draw again: the Ring Toss bottles and the Duck Shoot
// pond.
#include "midway/shell/session.h"

namespace midway {

// The five bottles (rows 13-15) with their points below (row 17; "?" for the mystery bottle)
// and the counter at row 16.
void DrawBottles(TSession& s, bool mystery);

// The pond's box (4, 9)-(77, 15), the sights at column 40 and the water on row 14.
void DrawDuckPond(TSession& s);

}  // namespace midway
