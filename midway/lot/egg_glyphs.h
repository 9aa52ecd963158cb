#pragma once
// How each of Season One's six eggs is drawn: its code page 437 glyph and colour.
#include <array>

#include "common/egg_shelf.h"
#include "midway/files/player_record.h"

namespace midway {

inline constexpr std::array<common::EggGlyph, kEggs> kEggGlyphTable = {
    {{3, 12}, {15, 14}, {233, 11}, {235, 13}, {21, 15}, {236, 9}}};

}  // namespace midway
