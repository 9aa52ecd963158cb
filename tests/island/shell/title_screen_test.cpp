// The title screen, cell by cell.
#include "island/shell/title_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "common/build_target.h"
#include "tests/island/island_bench.h"

namespace island {
namespace {

using testsupport::VirtualScreen;

// The class adds nothing of its own: it gives the test a suite name and inherits session, Press
// and ScreenAtKey from CallerTest.
class TitleScreen : public CallerTest {};

TEST_F(TitleScreen, CellByCell) {
  // The last check takes back() of the captured music, which needs at least one tune, so music is
  // on before the title is shown.
  session.MusicOn = true;
  // The key is supplied before the call, because ShowTitle runs to its end in this thread and the
  // screen asks for a key.
  Press(" ");
  ShowTitle(session);
  const VirtualScreen s = ScreenAtKey(0);
  const struct {
    // Colour is kept per gull because they differ: five have 8, the one at 57,1 has 7 and the one
    // at 44,1 has 15.
    int column, row, colour;
  } gulls[] = {{8, 1, 8}, {31, 2, 8}, {70, 2, 8}, {20, 3, 8}, {66, 4, 8}, {57, 1, 7}, {44, 1, 15}};
  for (const auto& gull : gulls) {
    EXPECT_EQ(s.Char(gull.column, gull.row), U'v') << gull.column << "," << gull.row;
    EXPECT_EQ(s.Fg(gull.column, gull.row), gull.colour) << gull.column << "," << gull.row;
  }
  // The title, with the gull at 31,2 in the gap between its J and A.
  EXPECT_EQ(s.Find("Jv A  M  B  O  R  E  E"), (VirtualScreen::Position{30, 2}));
  // The text found at column 30 is 22 cells long and so ends at column 51. These checks take the J
  // and the last E, and leave out the gull between them, which has its own colour.
  EXPECT_EQ(s.Fg(30, 2), 6);
  EXPECT_EQ(s.Fg(51, 2), 6);
  EXPECT_EQ(s.Find("-- SEASON THREE: THE ISLAND --"), (VirtualScreen::Position{26, 3}));
  EXPECT_EQ(s.Fg(26, 3), 11);
  for (int column = 15; column < 65; ++column) {
    EXPECT_EQ(s.Cp437At(column, 4), 196) << column;
    EXPECT_EQ(s.Fg(column, 4), 8) << column;
  }
  // The rule is exactly 50 cells, columns 15 to 64. The blank at 65 also keeps it apart from the
  // gull at 66,4.
  EXPECT_EQ(s.Char(14, 4), U' ');
  EXPECT_EQ(s.Char(65, 4), U' ');
  // The drawing: the lamp row in white, the rest mostly grey, the sea and the wreck in brown,
  // the strand in yellow.
  EXPECT_TRUE(s.Find("the light,"));
  EXPECT_EQ(s.Find("the light,")->row, 6);
  EXPECT_EQ(s.Fg(s.Find("the light,")->column, 6), 15);
  EXPECT_EQ(s.Find("kept")->row, 7);
  EXPECT_EQ(s.Find("MANOR")->row, 8);
  EXPECT_EQ(s.Find("the hill")->row, 10);
  EXPECT_EQ(s.Fg(s.Find("MANOR")->column, 8), 7);
  EXPECT_EQ(s.Char(6, 11), U'~');
  EXPECT_EQ(s.Fg(6, 11), 6);
  EXPECT_EQ(s.Fg(s.Find("ribs in the sand")->column, 13), 6);
  EXPECT_EQ(s.Find("ROYAL JAMES, once")->row, 14);
  const auto strand = s.Find("the strand");
  // ASSERT ends the test here when the text is missing, so strand is not dereferenced empty below.
  ASSERT_TRUE(strand);
  EXPECT_EQ(strand->row, 16);
  EXPECT_EQ(s.Char(10, 16), U'~');
  EXPECT_EQ(s.Fg(10, 16), 14);
  for (int column = 52; column <= 72; column += 4) {
    EXPECT_EQ(s.Cp437At(column, 15), 250) << column;
    EXPECT_EQ(s.Fg(column, 15), 8) << column;
  }
  // Code 1 in CP437 is the smiling face. It stands at column 50, and the caption starts two cells
  // to its right at 52.
  EXPECT_EQ(s.Cp437At(50, 14), 1);
  EXPECT_EQ(s.Fg(50, 14), 14);
  EXPECT_EQ(s.Find("<- you.  awake.  eventually."), (VirtualScreen::Position{52, 14}));
  EXPECT_EQ(s.Fg(52, 14), 7);
  EXPECT_EQ(s.Find("You closed the show, went under, and woke to gulls.")->row, 18);
  EXPECT_EQ(s.Fg(s.Find("You closed the show")->column, 18), 11);
  EXPECT_EQ(s.Find("This is where the show winters.  And where the debt lives.")->row, 19);
  EXPECT_EQ(s.Fg(s.Find("This is where")->column, 19), 7);
  EXPECT_EQ(s.Fg(4, 22), 8);
  // The wording here is left open: the ten cells only must not all be blank.
  EXPECT_NE(s.Text(4, 22, 10), std::string(10, ' '));
  // The build target differs between builds, so the expected text and its width are put together
  // at run time.
  const std::string compiled = std::string("Compiled for: ") + common::BuildTarget();
  EXPECT_EQ(s.Text(4, 23, static_cast<int>(compiled.size())), compiled);
  EXPECT_EQ(s.Fg(4, 23), 8);
  EXPECT_EQ(s.Text(4, 24, 48), "Seasons One and Two are honored, never required.");
  EXPECT_EQ(s.Fg(4, 24), 8);
  EXPECT_EQ(s.Text(58, 22, 16), "The tide is out.");
  EXPECT_EQ(s.Fg(58, 22), 7);
  EXPECT_EQ(s.Text(58, 23, 17), "[ press any key ]");
  EXPECT_EQ(s.Fg(58, 23), 15);
  EXPECT_EQ(s.Music().back(), "T90O2L8CL4DL8CL2P4");
}

}  // namespace
}  // namespace island
