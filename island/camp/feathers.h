#pragma once
// Gull feathers: a byte counter that stops at 255, and the hat the seventh one makes.
#include "island/files/player_record.h"

namespace island {

inline constexpr int kHatFeathers = 7;

// Feathers + n, held at 255.
void AddFeathers(TIslandPlayer& p, int n);
// Feathers enough for the hat (7 or more) and no hat yet.
bool HatIsDue(const TIslandPlayer& p);

}  // namespace island
