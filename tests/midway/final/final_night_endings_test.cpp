// The three endings' screens.
#include <gtest/gtest.h>

#include "midway/final/endings.h"
#include "midway/final/final_night.h"
#include "midway/lot/tunes.h"
#include "tests/midway/finale_fixture.h"

namespace midway {
namespace {

// One row per ending. The art field is a fragment of the picture that the test searches for, and
// artRow and artColour say where and how it must appear.
struct EndingCase {
  int ending;
  const char* name;
  int boxColour;
  int artRow;
  const char* art;
  int artColour;
};

class ShowEndingTest : public FinaleTest, public ::testing::WithParamInterface<EndingCase> {
 protected:
  // The one key answers the closing prompt. Music has to be on, because the test reads the last
  // tune from the terminal's output.
  ShowEndingTest() {
    session.MusicOn = true;
    terminal.Key("x");
    terminal.HangUpWhenDone(false);
  }
};

TEST_P(ShowEndingTest, ArtBoxNameAndStory) {
  const EndingCase& c = GetParam();
  ShowEnding(session, c.ending);
  const testsupport::VirtualScreen screen = Screen();
  EXPECT_EQ(std::string(EndingName(c.ending)), c.name);
  const auto name = screen.Find(c.name);
  ASSERT_TRUE(name.has_value()) << screen.Dump();
  EXPECT_EQ(name->row, 10);
  // Columns count from 1 on an 80-column screen. A 20-letter name such as THE FIREWORKS ENDING
  // starts at (80 - 20) / 2 + 1 = 31.
  EXPECT_EQ(name->column, (80 - static_cast<int>(std::string(c.name).size())) / 2 + 1);
  EXPECT_EQ(screen.Fg(name->column, 10), 15);
  // The codes are the double-line top left and bottom right corners, so the box spans columns 12
  // to 68 and rows 8 to 16.
  EXPECT_EQ(screen.Cp437At(12, 8), 201);
  EXPECT_EQ(screen.Cp437At(68, 16), 188);
  EXPECT_EQ(screen.Fg(12, 8), c.boxColour);
  const auto art = screen.Find(c.art);
  ASSERT_TRUE(art.has_value()) << screen.Dump();
  EXPECT_EQ(art->row, c.artRow);
  EXPECT_EQ(screen.Fg(art->column, art->row), c.artColour);
  for (int row = 12; row <= 14; ++row) {
    // The 55 columns from 13 to 67 are the inside of the box, without its sides.
    const std::string inside = screen.Text(13, row, 55);
    EXPECT_NE(inside, std::string(55, ' ')) << "story line on row " << row;
    const size_t first = inside.find_first_not_of(' ');
    EXPECT_EQ(screen.Fg(13 + static_cast<int>(first), row), 7);
  }
  EXPECT_EQ(screen.Find("- press any key -"), (testsupport::VirtualScreen::Position{32, 18}));
  EXPECT_EQ(screen.Music().back(), TuneEnding);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ShowEndingTest,
    ::testing::Values(EndingCase{1, "THE FIREWORKS ENDING", 14, 5,
                                 "\\ | /      * BOOM *      \\ | /", 15},
                      EndingCase{2, "THE CAROUSEL ENDING", 13, 4, "|  /\\  |  /\\  |  /\\  |", 13},
                      EndingCase{3, "THE BARKER'S SECRET", 11, 4, "|  KEYS TO THE LOT   |", 14}),
    [](const auto& param) { return "Ending" + std::to_string(param.param.ending); });

TEST_F(FinaleTest, TheFireworksEndingFillsTheSkyWithStars) {
  terminal.Key("x");
  ShowEnding(session, 1);
  const testsupport::VirtualScreen screen = Screen();
  int stars = 0;
  for (int row = 2; row <= 9; ++row) {
    for (int column = 4; column <= 75; ++column) {
      // The BOOM art is 30 characters wide, columns 26 to 55, and holds asterisks of its own that
      // must not count as stars.
      if (row == 5 && column >= 26 && column <= 55) continue;  // the BOOM line
      if (screen.Text(column, row, 1) != "*") continue;
      ++stars;
      EXPECT_GE(screen.Fg(column, row), 9);
      EXPECT_LE(screen.Fg(column, row), 14);
    }
  }
  // The sky changes with the random seed, so the test sets limits on the number and colours of the
  // stars instead of expecting one fixed picture.
  EXPECT_GT(stars, 0);
  EXPECT_LE(stars, 14);
}

// Over many skies: no star inside the box or on its frame, and the frame whole.
TEST_F(FinaleTest, NoStarFallsInsideTheFireworksBox) {
  terminal.HangUpWhenDone(false);
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    random.Seed(seed);
    // The screen below is rebuilt only from what was sent after this mark, so each seed's sky is
    // judged alone. Each pass also needs a key of its own for the prompt.
    terminal.Mark();
    terminal.Key("x");
    ShowEnding(session, 1);
    const testsupport::VirtualScreen screen(terminal.SinceMark());
    for (int row = 8; row <= 16; ++row) {
      // These limits take in the frame itself. Stars are looked for on rows 2 to 9 in the test
      // above, so rows 8 and 9 are where sky and box could meet.
      for (int column = 12; column <= 68; ++column) {
        ASSERT_NE(screen.Text(column, row, 1), "*") << column << "," << row;
      }
    }
    EXPECT_EQ(screen.Cp437At(12, 8), 201);
    EXPECT_EQ(screen.Cp437At(68, 8), 187);
    for (int column = 13; column <= 67; ++column) EXPECT_EQ(screen.Cp437At(column, 8), 205);
  }
}

TEST_F(FinaleTest, AnUnknownEndingShowsOnlyTheTuneTheShelfAndThePrompt) {
  session.MusicOn = true;
  terminal.Key("x");
  // Ending 0 lies outside 1 to 3: no art, no box and no story, yet the caller still gets a prompt
  // to leave by.
  ShowEnding(session, 0);
  const testsupport::VirtualScreen screen = Screen();
  for (int row = 1; row <= 17; ++row) EXPECT_EQ(screen.Row(row), std::string(80, ' '));
  EXPECT_EQ(screen.Find("- press any key -"), (testsupport::VirtualScreen::Position{32, 18}));
  EXPECT_TRUE(screen.Contains("secrets"));
  // Compares the whole list, so a second tune would fail the test as well as a wrong one.
  EXPECT_EQ(screen.Music(), (std::vector<std::string>{TuneEnding}));
}

}  // namespace
}  // namespace midway
