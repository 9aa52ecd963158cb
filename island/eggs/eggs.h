#pragma once
// The island's six easter eggs: their names, and the screen that announces one.
#include <array>
#include <string_view>

#include "island/files/player_record.h"
#include "island/session.h"

namespace island {

// Egg k's name (index k - 1).
extern const std::array<std::string_view, kEggs> kEggNames;

// Egg 1..6: when it is new, records and saves it, then shows its screen and waits for a key;
// true. An egg already found (or a number out of range) shows nothing: false.
bool FoundEasterEgg(TSession& s, int egg);

}  // namespace island
