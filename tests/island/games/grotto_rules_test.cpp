/*
 * Checks the grotto's rules as plain function calls, with no terminal or session. Positions go
 * through ClassifyMove, and a step onto a mirror then goes through MirrorTwin; the search for a
 * way out chains the two as a walking player would. The other tests pin single answers, many of
 * them at fixed cells of maze 1, so a change to that map means changing those coordinates too.
 */
#include "island/games/grotto_rules.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <vector>

namespace island {
namespace {

// Island days 46269 (4 September 2026) and on: the low-tide days are those divisible by 3.
TEST(GrottoRules, EachMazeComesInTurnOnTheLowTideDays) {
  std::vector<int> mazes;
  // Stops at nine mazes, not at a set day: with every third day counted, that is 46260 to 46284,
  // three full rounds.
  for (int32_t day = 46260; mazes.size() < 9; ++day) {
    if (day % 3 == 0) mazes.push_back(GrottoMazeOfDay(day));
  }
  EXPECT_EQ(mazes, (std::vector<int>{1, 2, 3, 1, 2, 3, 1, 2, 3}));
  // The days between a low tide and the next keep its maze.
  EXPECT_EQ(GrottoMazeOfDay(46261), GrottoMazeOfDay(46260));
  EXPECT_EQ(GrottoMazeOfDay(46262), GrottoMazeOfDay(46260));
  // Mazes are numbered from 1, so day 0 must not give 0.
  for (int32_t day : {0, 1, 2, 3, 100000}) {
    EXPECT_GE(GrottoMazeOfDay(day), 1);
    EXPECT_LE(GrottoMazeOfDay(day), 3);
  }
}

// Every maze as built: walled, started at 2,2, left at 36,12, one window with its room
// behind it, two pairs of mirrors, and a way out from the start through floor and mirrors.
TEST(GrottoRules, EveryMazeIsWalledAndCanBeLeft) {
  for (int maze = 1; maze <= kGrottoMazes; ++maze) {
    SCOPED_TRACE(maze);
    std::map<char, int> count;
    for (int row = 1; row <= kGrottoRows; ++row) {
      for (int column = 1; column <= kGrottoColumns; ++column) {
        const char cell = GrottoCell(maze, {column, row});
        ++count[cell];
        if (row == 1 || row == kGrottoRows || column == 1 || column == kGrottoColumns) {
          EXPECT_EQ(cell, '#') << column << "," << row;
        }
      }
    }
    EXPECT_EQ(GrottoCell(maze, {2, 2}), 'S');
    EXPECT_EQ(GrottoCell(maze, {36, 12}), 'X');
    EXPECT_EQ(count['%'], 1);
    EXPECT_EQ(count['E'], 1);
    EXPECT_EQ(count['A'], 2);
    EXPECT_EQ(count['B'], 2);
    EXPECT_GE(count['O'], 1);

    std::set<std::pair<int, int>> seen{{2, 2}};
    // A breadth-first search from the start. It ends when an exit is found or no new cell is left
    // to try.
    std::deque<TMazePos> open{kGrottoStart};
    bool out = false;
    while (!open.empty() && !out) {
      const TMazePos at = open.front();
      open.pop_front();
      for (uint8_t key : {'W', 'A', 'S', 'D'}) {
        // The window's room stays shut throughout, so the way out may not depend on opening it.
        TGrottoMove move = ClassifyMove(maze, at, key, false);
        if (move.kind == GrottoMove::Exit) out = true;
        // The cell remembered is the twin, where the player comes out, not the mirror stepped on.
        if (move.kind == GrottoMove::Mirror) move.to = MirrorTwin(maze, move.to);
        // Water counts as a wall here, since it throws the player up at a random cell and a sure
        // way out cannot rest on that.
        if (move.kind == GrottoMove::Blocked || move.kind == GrottoMove::Water) continue;
        // A cell is queued only the first time it is reached, which keeps loops in the maze from
        // running forever.
        if (seen.insert({move.to.column, move.to.row}).second) open.push_back(move.to);
      }
    }
    EXPECT_TRUE(out);
  }
}

TEST(GrottoRules, RockAndTheShutRoomBlockTheOpenRoomDoesNot) {
  // Maze 1: the window at 12,9 with the room above it at 12,8.
  const TMazePos window = FindGrottoCell(1, '%');
  EXPECT_EQ(window, (TMazePos{12, 9}));
  EXPECT_EQ(ClassifyMove(1, {2, 2}, 'W', false).kind, GrottoMove::Blocked);
  EXPECT_EQ(ClassifyMove(1, {2, 2}, 'A', false).kind, GrottoMove::Blocked);
  EXPECT_EQ(ClassifyMove(1, {2, 2}, 'Q', false).kind, GrottoMove::Blocked);
  EXPECT_EQ(ClassifyMove(1, {2, 2}, 'D', false).kind, GrottoMove::Floor);
  EXPECT_EQ(ClassifyMove(1, {2, 2}, 'D', false).to, (TMazePos{3, 2}));
  // The same step twice: only the flag for the open room turns rock into floor.
  EXPECT_EQ(ClassifyMove(1, window, 'W', false).kind, GrottoMove::Blocked);
  EXPECT_EQ(ClassifyMove(1, window, 'W', true).kind, GrottoMove::Floor);
  EXPECT_EQ(ClassifyMove(1, {12, 10}, 'W', false).kind, GrottoMove::Window);
  EXPECT_EQ(ClassifyMove(1, {35, 12}, 'D', false).kind, GrottoMove::Exit);
  EXPECT_EQ(ClassifyMove(1, {20, 4}, 'D', false).kind, GrottoMove::Water);
}

TEST(GrottoRules, MirrorsLeadToTheirTwins) {
  EXPECT_EQ(MirrorTwin(1, {16, 4}), (TMazePos{36, 10}));
  EXPECT_EQ(MirrorTwin(1, {36, 10}), (TMazePos{16, 4}));
  EXPECT_EQ(MirrorTwin(1, {5, 4}), (TMazePos{30, 9}));
}

TEST(GrottoRules, TheHintReachesTwoCellsOrThreeWithTheHandMirror) {
  const TMazePos window{12, 9};
  EXPECT_TRUE(NearWindow({12, 11}, window, GrottoHintRadius(false)));
  EXPECT_TRUE(NearWindow({11, 10}, window, GrottoHintRadius(false)));
  // Distance is columns plus rows: 10,10 lies 2 + 1 = 3 from the window, out of reach at radius 2
  // but within 3. Taking the larger of the two instead would give 2 and let it pass.
  EXPECT_FALSE(NearWindow({10, 10}, window, GrottoHintRadius(false)));
  EXPECT_TRUE(NearWindow({10, 10}, window, GrottoHintRadius(true)));
  EXPECT_EQ(GrottoSteps(0), 150);
  EXPECT_EQ(GrottoSteps(10), 200);
}

TEST(GrottoRules, BlackWaterThrowsYouUpOnPlainFloor) {
  common::Random random(9);
  for (int maze = 1; maze <= kGrottoMazes; ++maze) {
    for (int i = 0; i < 200; ++i) {
      const TMazePos at = SurfaceCell(random, maze);
      // A blank is plain floor, so this also rules out the start, exit, mirrors, window and its
      // room, which have characters of their own. The fixed seed makes the 200 draws for each maze
      // repeat from run to run.
      ASSERT_EQ(GrottoCell(maze, at), ' ');
      ASSERT_GE(at.column, 2);
      ASSERT_LE(at.column, 36);
      ASSERT_GE(at.row, 2);
      ASSERT_LE(at.row, 12);
    }
  }
}

}  // namespace
}  // namespace island
