#pragma once
// A key for games walked with arrows or WASD.
#include <cstdint>

#include "doorkit/kit.h"

namespace common {

// Arrows in every form a terminal or console sends them (the kit's extended keys, ESC [ and
// ESC O sequences that arrive in pieces, 0-prefixed scan codes) become W, A, S, D; other keys
// come upper-cased; an unknown sequence gives 0.
uint8_t ReadArrowKey(doorkit::Kit& kit);

}  // namespace common
