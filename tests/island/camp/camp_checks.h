#pragma once
// What the camp and encounter tests share: a generator seed whose first draws are the ones a
// test needs (so a rule that rolls dice is played on the branch under test), and checks of
// texts where the screens put them.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string_view>

#include "common/random.h"
#include "common/screen_kit.h"
#include "tests/support/virtual_screen.h"

namespace island {

// The first seed from 1 whose generator passes the check (the check makes the draws the game
// will make, in its order).
inline uint64_t SeedWhere(const std::function<bool(common::Random&)>& check) {
  for (uint64_t seed = 1; seed < 100'000; ++seed) {
    common::Random random(seed);
    if (check(random)) return seed;
  }
  ADD_FAILURE() << "no seed passes the check";
  return 1;
}

// The text centred on the row, in the colour, as the caller sees it.
inline void ExpectCentered(const testsupport::VirtualScreen& screen, int row, int colour,
                           std::string_view text) {
  const int column = common::CenteredColumn(text);
  EXPECT_EQ(screen.Text(column, row, static_cast<int>(text.size())), text) << "row " << row;
  EXPECT_EQ(screen.Fg(column, row), colour) << "row " << row << ": " << text;
}

// The text at (column, row) in the colour.
inline void ExpectAt(const testsupport::VirtualScreen& screen, int column, int row, int colour,
                     std::string_view text) {
  EXPECT_EQ(screen.Text(column, row, static_cast<int>(text.size())), text) << "row " << row;
  EXPECT_EQ(screen.Fg(column, row), colour) << "row " << row << ": " << text;
}

// The heading between two sun characters, centred on row 1 in the colour.
inline void ExpectHeading(const testsupport::VirtualScreen& screen, int colour,
                          std::string_view text) {
  const int column = (80 - static_cast<int>(text.size()) - 4) / 2 + 1;
  EXPECT_EQ(screen.Cp437At(column, 1), 15);
  EXPECT_EQ(screen.Cp437At(column + static_cast<int>(text.size()) + 3, 1), 15);
  ExpectAt(screen, column + 2, 1, colour, text);
}

}  // namespace island
