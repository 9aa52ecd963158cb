#pragma once
// The bottle library: the twelve letters of the captain who wintered on the island, and the
// screens that find and read them.
#include <array>
#include <string_view>

#include "island/session.h"

namespace island {

struct TBottleLetter {
  std::string_view Heading;
  std::array<std::string_view, 4> Lines;
};

extern const std::array<TBottleLetter, 12> kBottleLetters;

// When bottle n (0..11) is new: records and saves it, shows the find, then the letter; true.
// False, and nothing shown, when it was found before.
bool FoundBottle(TSession& s, int n);
// Shows letter n (0..11).
void ReadBottle(TSession& s, int n);

}  // namespace island
