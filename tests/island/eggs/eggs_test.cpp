#include "island/eggs/eggs.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/island/island_bench.h"

namespace island {
namespace {

class EggScreen : public IslandTest {
 protected:
  EggScreen() {
    AttachCaller();
    session.MusicOn = true;
  }
};

TEST_F(EggScreen, ANewEggIsRecordedAndAnnounced) {
  Press(" ");
  EXPECT_TRUE(FoundEasterEgg(session, 4));
  EXPECT_EQ(session.player.Eggs[3], 1);
  const testsupport::VirtualScreen screen = ScreenAtKey(0);
  EXPECT_EQ(screen.Cp437At(10, 7), 201);  // a double box
  EXPECT_EQ(screen.Cp437At(70, 16), 188);
  EXPECT_EQ(screen.Fg(10, 7), 13);
  EXPECT_EQ(screen.Find("* EASTER EGG FOUND! *"), (testsupport::VirtualScreen::Position{30, 9}));
  EXPECT_EQ(screen.Fg(30, 9), 15);
  // "THE SLOW ONE" is 12 long: its glyph at (78 - 12) div 2 = 33, the name two further on.
  EXPECT_EQ(screen.Cp437At(33, 11), 234);
  EXPECT_EQ(screen.Fg(33, 11), 12);
  EXPECT_EQ(screen.Text(35, 11, 12), "THE SLOW ONE");
  EXPECT_EQ(screen.Fg(35, 11), 11);
  EXPECT_EQ(screen.Find("+1 egg point - it takes its place on your shelf."),
            (testsupport::VirtualScreen::Position{17, 13}));
  EXPECT_EQ(screen.Fg(17, 13), 10);
  EXPECT_TRUE(screen.Contains("- press any key -"));
  EXPECT_EQ(screen.Cp437At(31, 23), 234);  // the egg on its shelf in the status bar
  EXPECT_EQ(Music().back(), "T200O5L16EGO6CEGL8O6C");
}

TEST_F(EggScreen, TheTabEggIsDrawnVisibly) {
  Press(" ");
  EXPECT_TRUE(FoundEasterEgg(session, 3));
  // Byte 9 would move a terminal's cursor: its circle is drawn with a visible stand-in.
  EXPECT_EQ(terminal.Output().find('\t'), std::string::npos);
  const testsupport::VirtualScreen screen = ScreenAtKey(0);
  const int column = (78 - 22) / 2;
  EXPECT_EQ(screen.Cp437At(column, 11), 'o');
  EXPECT_EQ(screen.Fg(column, 11), 14);
  EXPECT_EQ(screen.Text(column + 2, 11, 22), "THE HOUSE NEVER BLINKS");
}

TEST_F(EggScreen, AnEggAlreadyFoundShowsNothing) {
  session.player.Eggs[5] = 1;
  EXPECT_FALSE(FoundEasterEgg(session, 6));
  EXPECT_FALSE(FoundEasterEgg(session, 0));
  EXPECT_FALSE(FoundEasterEgg(session, 7));
  EXPECT_TRUE(terminal.Output().empty());
}

}  // namespace
}  // namespace island
