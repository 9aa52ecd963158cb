/*
 * Checks that command-line letters only record a choice in the session: a tour with an optional
 * tide, or a push whose argument stays as text to be parsed later.
 */
#include "island/shell/options.h"

#include <gtest/gtest.h>

#include "tests/island/island_bench.h"

namespace island {
namespace {

class OptionsTest : public IslandTest {};

TEST_F(OptionsTest, TourLettersChooseTheTide) {
  const struct {
    const char* argument;
    int tide;
  } cases[] = {{"", -1}, {"H", 2}, {"h", 2}, {"L", 0}, {"m", 1}, {"X", -1}, {"High", 2}};
  for (const auto& c : cases) {
    // Both fields are reset for each case, so a tide left by the previous letter cannot pass for
    // this one's. Only the first letter counts, in either case, and -1 means no tide chosen.
    session.TourMode = false;
    session.TideOverride = -1;
    IslandOptionHook(session, 't', c.argument);
    EXPECT_TRUE(session.TourMode) << c.argument;
    EXPECT_EQ(session.TideOverride, c.tide) << c.argument;
  }
}

TEST_F(OptionsTest, PushKeepsItsArgumentAndOtherLettersAreIgnored) {
  IslandOptionHook(session, 'p', "12");
  EXPECT_TRUE(session.PushRequested);
  EXPECT_EQ(session.PushArgument, "12");
  IslandOptionHook(session, 'Z', "1");
  EXPECT_FALSE(session.TourMode);
}

}  // namespace
}  // namespace island
