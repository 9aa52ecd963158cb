/*
 * Checks the built-in maze data and the rules that work on it, without a screen or a game session.
 * The data tests go over the mazes cell by cell and use the breadth-first MazeWalk to prove what
 * can be reached with and without the secret passage. The rule tests call small functions directly
 * with fixed inputs. Rows and columns count from 1, so a row's text sits at index row - 1.
 */
#include "midway/games/maze_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/midway/games/maze_search.h"

namespace midway {
namespace {

struct SpecialRow {
  int maze;
  int row;
  const char* text;
};

// The rows holding the start, the passage, the hidden room and the exit, as the mazes are built.
constexpr SpecialRow kSpecialRows[] = {
    {1, 2, "#S  #       #             #   #     #"},
    {1, 12, "#       #         #E%   #   #      X#"},
    {2, 2, "#S      #       #     #     #   #   #"},
    {2, 10, "# # #   %E# # # # # #   # #         #"},
    {2, 12, "# #         #   #     #            X#"},
    {3, 2, "#S  #           #   #         %E#   #"},
    {3, 12, "#           #           #     #    X#"},
};

TEST(MazeData, SpecialRowsAreAsBuilt) {
  for (const auto& r : kSpecialRows) {
    EXPECT_EQ(MazeData(r.maze)[static_cast<size_t>(r.row - 1)], r.text) << r.maze << "/" << r.row;
  }
}

TEST(MazeData, EveryMazeIsWalledWithOneOfEachSpecialCell) {
  for (int maze = 1; maze <= kMazeCount; ++maze) {
    const TMaze& cells = MazeData(maze);
    std::string all;
    for (int row = 1; row <= kMazeRows; ++row) {
      ASSERT_EQ(cells[static_cast<size_t>(row - 1)].size(), size_t{kMazeColumns});
      for (int column = 1; column <= kMazeColumns; ++column) {
        const char c = MazeCellAt(cells, {row, column});
        all += c;
        const bool edge = row == 1 || row == kMazeRows || column == 1 || column == kMazeColumns;
        if (edge) {
          EXPECT_EQ(c, '#') << maze << " " << row << "," << column;
        }
      }
    }
    // FindCell returns the first match in row-major order and FindSecretPassage the last, so with
    // a single % in the maze the two cannot disagree.
    for (char special : std::string("SX%E")) {
      EXPECT_EQ(std::count(all.begin(), all.end(), special), 1) << maze << " " << special;
    }
    EXPECT_EQ(all.find_first_not_of("# SX%E"), std::string::npos) << maze;
    EXPECT_EQ(FindCell(cells, 'S'), kMazeStart) << maze;
  }
}

// The hidden room can only be found by walking through the secret passage.
TEST(MazeData, HiddenRoomIsReachedOnlyThroughThePassage) {
  // The first walk treats % as wall, so its failure proves there is no other way in. The second
  // proves the room is not simply sealed off.
  for (int maze = 1; maze <= kMazeCount; ++maze) {
    const TMaze& cells = MazeData(maze);
    const TMazeCell room = FindCell(cells, 'E');
    EXPECT_FALSE(MazeWalk(cells, kMazeStart, room, false)) << maze;
    EXPECT_TRUE(MazeWalk(cells, kMazeStart, room, true)) << maze;
  }
}

// Every maze can be walked out of within the 150 steps, without the passage.
TEST(MazeData, ExitIsWithinTheSteps) {
  // Indexed by maze - 1, so another maze needs another entry here. Maze 1 is the tightest: its 140
  // steps out of 150 leave ten for wrong turns.
  const size_t shortest[] = {140, 56, 124};
  for (int maze = 1; maze <= kMazeCount; ++maze) {
    const TMaze& cells = MazeData(maze);
    const auto walk = MazeWalk(cells, kMazeStart, FindCell(cells, 'X'), false);
    ASSERT_TRUE(walk) << maze;
    EXPECT_EQ(walk->size(), shortest[maze - 1]) << maze;
    EXPECT_LE(walk->size(), size_t{kMazeSteps});
  }
}

// The cases fit the stamp modulo 3, plus 1: 20260930 leaves 1 and gives maze 2, while 20261001
// divides evenly and gives maze 1. Stamps jump at a month's end, which is what breaks the daily
// rotation.
TEST(MazeRules, MazeOfDayFollowsTheDateStamp) {
  const struct {
    int32_t stamp;
    int maze;
  } cases[] = {
      {20260806, 1},
      {20260807, 2},
      {20260808, 3},
      {20260809, 1},
      // Across a month's end the order 1, 2, 3 need not hold.
      {20260930, 2},
      {20261001, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(MazeOfDay(c.stamp), c.maze) << c.stamp;
}

TEST(MazeRules, SecretPassageIsTheLastPercentCell) {
  EXPECT_EQ(FindSecretPassage(MazeData(1)), (TMazeCell{12, 21}));
  EXPECT_EQ(FindSecretPassage(MazeData(2)), (TMazeCell{10, 9}));
  EXPECT_EQ(FindSecretPassage(MazeData(3)), (TMazeCell{2, 31}));
  TMaze two = MazeData(1);
  two[1] = "#S% #       #             #   #     #";
  two[2] = "### ##### ### ######### # # # # # #%#";
  EXPECT_EQ(FindSecretPassage(two), (TMazeCell{12, 21}));
  // With the % of row 12 gone, the later of the two added ones wins: row 3, column 36, not row 2,
  // column 3.
  two[11] = "#       #         #E    #   #      X#";
  EXPECT_EQ(FindSecretPassage(two), (TMazeCell{3, 36}));
  TMaze none = MazeData(1);
  none[11] = "#       #         #E    #   #      X#";
  EXPECT_EQ(FindSecretPassage(none).Row, 0);
  // Row 0 means no passage. Cell 1,1 is the inside cell closest to row 0, so a plain distance
  // check could report a draft here.
  EXPECT_FALSE(NearPassage({1, 1}, FindSecretPassage(none)));
}

// Distance is rows plus columns, not a square around the passage: 11,8 is 1 + 2 = 3 away and near,
// while 12,12 is 2 + 2 = 4 away and not.
TEST(MazeRules, DraftIsFeltWithinThreeCells) {
  const TMazeCell passage{10, 10};
  const struct {
    TMazeCell at;
    bool near;
  } cases[] = {
      {{10, 10}, true},  {{10, 13}, true},  {{7, 10}, true},  {{11, 8}, true},
      {{10, 14}, false}, {{12, 12}, false}, {{6, 10}, false}, {{8, 9}, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NearPassage(c.at, passage), c.near) << c.at.Row << "," << c.at.Column;
  }
}

TEST(MazeRules, MovesAndCellsOutside) {
  const TMazeCell at{5, 5};
  EXPECT_EQ(MazeTarget(at, 'W'), (TMazeCell{4, 5}));
  EXPECT_EQ(MazeTarget(at, 'S'), (TMazeCell{6, 5}));
  EXPECT_EQ(MazeTarget(at, 'A'), (TMazeCell{5, 4}));
  EXPECT_EQ(MazeTarget(at, 'D'), (TMazeCell{5, 6}));
  EXPECT_EQ(MazeTarget(at, 'w'), at);
  EXPECT_EQ(MazeTarget(at, 0), at);
  // One step past each side of the 13 by 37 grid. Reading these as wall lets MazeWalk look up any
  // target without a bounds check of its own.
  for (TMazeCell outside : {TMazeCell{0, 5}, TMazeCell{14, 5}, TMazeCell{5, 0}, TMazeCell{5, 38}}) {
    EXPECT_FALSE(InsideMaze(outside));
    EXPECT_EQ(MazeCellAt(MazeData(1), outside), '#');
  }
  EXPECT_TRUE(InsideMaze({13, 37}));
  EXPECT_EQ(MazeCellAt(MazeData(1), {12, 36}), 'X');
}

TEST(MazeRules, CellLooks) {
  // The hidden room keeps the look of a wall even when secrets are shown; only the passage
  // changes, from wall to a red exclamation mark.
  const struct {
    char cell;
    bool secrets;
    int glyph;
    int colour;
  } cases[] = {
      {'#', false, 178, 5}, {'#', true, 178, 5},  {'E', false, 178, 5},
      {'E', true, 178, 5},  {'%', false, 178, 5}, {'%', true, '!', 12},
      {'X', false, 16, 10}, {' ', false, ' ', 0}, {'S', true, ' ', 0},
  };
  for (const auto& c : cases) {
    const TCellLook look = MazeCellLook(c.cell, c.secrets);
    EXPECT_EQ(look.Glyph, c.glyph) << c.cell << c.secrets;
    EXPECT_EQ(look.Colour, c.colour) << c.cell << c.secrets;
  }
  EXPECT_EQ(MazeScreenColumn(1), 22);
  EXPECT_EQ(MazeScreenRow(13), 17);
}

}  // namespace
}  // namespace midway
