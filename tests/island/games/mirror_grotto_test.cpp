#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>

#include "island/games/games.h"
#include "island/games/grotto_rules.h"
#include "island/games/grotto_screens.h"
#include "island/shell/calendar.h"
#include "tests/island/games/game_bench.h"

namespace island {
namespace {

// The shortest walk (W, A, S, D keys) from one cell to another over floor and mirrors, never
// through black water, the window or the room behind it.
std::string Walk(int maze, TMazePos from, TMazePos to) {
  std::map<std::pair<int, int>, std::pair<TMazePos, char>> cameFrom;
  std::deque<TMazePos> open{from};
  cameFrom[{from.column, from.row}] = {from, 0};
  while (!open.empty()) {
    const TMazePos at = open.front();
    open.pop_front();
    if (at == to) break;
    for (char key : {'W', 'A', 'S', 'D'}) {
      TGrottoMove move = ClassifyMove(maze, at, static_cast<uint8_t>(key), false);
      if (move.kind == GrottoMove::Blocked || move.kind == GrottoMove::Water ||
          move.kind == GrottoMove::Window) {
        continue;
      }
      if (move.kind == GrottoMove::Mirror) move.to = MirrorTwin(maze, move.to);
      if (cameFrom.emplace(std::make_pair(move.to.column, move.to.row), std::make_pair(at, key))
              .second) {
        open.push_back(move.to);
      }
    }
  }
  std::string keys;
  for (TMazePos at = to; !(at == from);) {
    const auto& step = cameFrom.at({at.column, at.row});
    keys.insert(keys.begin(), step.second);
    at = step.first;
  }
  return keys;
}

// A floor cell beside the given one, and the key that steps from it onto that one.
std::pair<TMazePos, char> Beside(int maze, TMazePos target) {
  const std::pair<int, int> offsets[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  const char keys[] = {'W', 'S', 'A', 'D'};
  for (int i = 0; i < 4; ++i) {
    const TMazePos at{target.column + offsets[i].first, target.row + offsets[i].second};
    if (GrottoCell(maze, at) == ' ') return {at, keys[i]};
  }
  return {target, 0};
}

class MirrorGrottoTest : public GameBench {
 protected:
  int Maze() { return GrottoMazeOfDay(IslandDayNumber(session)); }
  // The maze the screen shows: the one whose rock matches every drawn cell.
  static int DrawnMaze(const VirtualScreen& screen) {
    for (int maze = 1; maze <= kGrottoMazes; ++maze) {
      bool same = true;
      for (int row = 1; row <= kGrottoRows && same; ++row) {
        for (int column = 1; column <= kGrottoColumns && same; ++column) {
          const char cell = GrottoCell(maze, {column, row});
          const bool rock = cell == '#' || cell == 'E' || cell == '%';
          same = rock == (screen.Cp437At(column + 21, row + 4) == 178);
        }
      }
      if (same) return maze;
    }
    return 0;
  }
  // Steps left as the screen shows them.
  static std::string StepsShown(const VirtualScreen& screen) { return screen.Text(4, 18, 16); }
};

TEST_F(MirrorGrottoTest, TheCaveAtSaltZeroGivesOneHundredAndFiftySteps) {
  WhenAsked(AnyScreen(), "q");
  EXPECT_EQ(PlayMirrorGrotto(session), 0);
  const VirtualScreen screen = Screen();
  EXPECT_EQ(StepsShown(screen), "Steps left: 150 ");
  EXPECT_EQ(screen.Fg(4, 18), 14);
  EXPECT_EQ(DrawnMaze(screen), Maze());
  EXPECT_TRUE(screen.Contains("THE MIRROR GROTTO"));
  EXPECT_EQ(screen.Find(
                "Find the way out.  Bright squares are MIRRORS: step on one, arrive at its twin."),
            (VirtualScreen::Position{1, 4}));
  EXPECT_EQ(screen.Find("Some reflections show the boardwalk AS IT WAS.  [Q] gives up."),
            (VirtualScreen::Position{10, 19}));
  EXPECT_EQ(screen.Cp437At(23, 6), 1);  // the caller at 2,2
  EXPECT_EQ(screen.Fg(23, 6), 14);
  const TMazePos exit{36, 12};
  EXPECT_EQ(screen.Cp437At(exit.column + 21, exit.row + 4), 16);
  EXPECT_EQ(screen.Fg(exit.column + 21, exit.row + 4), 10);
  const TMazePos mirror = FindGrottoCell(Maze(), 'A');
  EXPECT_EQ(screen.Cp437At(mirror.column + 21, mirror.row + 4), 254);
  EXPECT_EQ(screen.Fg(mirror.column + 21, mirror.row + 4), 15);
  const TMazePos water = FindGrottoCell(Maze(), 'O');
  EXPECT_EQ(screen.Cp437At(water.column + 21, water.row + 4), ' ');
  EXPECT_EQ(screen.Fg(22, 5), 3);  // rock
}

// Each of the nine low-tide days in a row brings the next maze: 1, 2, 3, 1, ...
TEST_F(MirrorGrottoTest, NineLowTideDaysBringEachMazeInTurn) {
  std::vector<int> mazes;
  for (int push = 0; mazes.size() < 9; ++push) {
    session.PushDays = push;
    if (IslandDayNumber(session) % 3 != 0) continue;  // the grotto is under water
    terminal.Mark();
    WhenAsked(AnyScreen(), "q");
    EXPECT_EQ(PlayMirrorGrotto(session), 0);
    mazes.push_back(DrawnMaze(Screen()));
  }
  const int first = mazes[0];
  for (std::size_t i = 0; i < mazes.size(); ++i) {
    EXPECT_EQ(mazes[i], static_cast<int>((first - 1 + i) % 3) + 1) << i;
  }
}

TEST_F(MirrorGrottoTest, ReachingTheWayOutWith37LeftScores137) {
  const int maze = Maze();
  std::string keys = Walk(maze, kGrottoStart, {36, 12});
  // Pad the walk with steps back and forth at the start until 37 steps are left over.
  session.player.Salt = (150 - 37 - static_cast<int>(keys.size())) % 2 == 0 ? 0 : 1;
  const int extra = GrottoSteps(session.player.Salt) - 37 - static_cast<int>(keys.size());
  ASSERT_GE(extra, 0);
  std::string pad;
  for (int i = 0; i < extra / 2; ++i) pad += "DA";
  Press(pad + keys);
  EXPECT_EQ(PlayMirrorGrotto(session), 137);
  const VirtualScreen end = ScreenAtPause(1400);
  EXPECT_EQ(end.Find("Daylight, and the smell of the sea, and the tide already turning."),
            (VirtualScreen::Position{4, 20}));
  EXPECT_EQ(end.Fg(4, 20), 10);
  EXPECT_EQ(end.Cp437At(57, 16), 1);
  EXPECT_EQ(end.Music().back(), "T170O3L8CEGO4L4C");
  EXPECT_EQ(StepsShown(end), "Steps left: 38  ");
}

TEST_F(MirrorGrottoTest, RockCostsNothingAndAStepCostsOne) {
  Press("WASWAS");  // rock to the north, west and south of the start in every maze
  WhenAsked(AnyScreen(), "q");
  EXPECT_EQ(PlayMirrorGrotto(session), 0);
  EXPECT_EQ(StepsShown(Screen()), "Steps left: 150 ");
}

TEST_F(MirrorGrottoTest, AnArrowKeyWalksLikeItsLetter) {
  Press("\x1b[C");
  WhenAsked(AnyScreen(), "q");
  EXPECT_EQ(PlayMirrorGrotto(session), 0);
  EXPECT_EQ(StepsShown(Screen()), "Steps left: 149 ");
  EXPECT_EQ(Screen().Cp437At(24, 6), 1);
}

TEST_F(MirrorGrottoTest, BlackWaterCostsAStepAndThrowsYouUpElsewhere) {
  const int maze = Maze();
  const TMazePos water = FindGrottoCell(maze, 'O');
  const auto [shore, into] = Beside(maze, water);
  ASSERT_NE(into, 0);
  const std::string walk = Walk(maze, kGrottoStart, shore);
  Seed(12);
  common::Random twin(12);
  const TMazePos surface = SurfaceCell(twin, maze);
  Press(walk + into);
  WhenAsked(Showing("somewhere else entirely"), "q");
  EXPECT_EQ(PlayMirrorGrotto(session), 0);
  const VirtualScreen under = ScreenAtPause(1100);
  EXPECT_EQ(under.Cp437At(water.column + 21, water.row + 4), 246);
  EXPECT_EQ(under.Fg(water.column + 21, water.row + 4), 9);
  EXPECT_EQ(under.Text(4, 20, 52), "The floor isn't floor.  Black water.  You go UNDER -");
  EXPECT_EQ(under.Fg(4, 20), 11);
  EXPECT_EQ(under.Cp437At(shore.column + 21, shore.row + 4), ' ');  // the caller left it
  EXPECT_EQ(under.Music().back(), "T90O2L8CL4DL8CL2P4");
  const VirtualScreen end = Screen();
  EXPECT_EQ(end.Text(4, 20, 48), "- and come up coughing, somewhere else entirely.");
  EXPECT_EQ(end.Cp437At(water.column + 21, water.row + 4), ' ');
  EXPECT_EQ(end.Cp437At(surface.column + 21, surface.row + 4), 1);
  EXPECT_EQ(StepsShown(end),
            "Steps left: " + std::to_string(150 - walk.size() - 1) +
                std::string(4 - std::to_string(150 - walk.size() - 1).size(), ' '));
}

TEST_F(MirrorGrottoTest, AMirrorCarriesYouToItsTwin) {
  const int maze = Maze();
  const TMazePos mirror = FindGrottoCell(maze, 'A');
  const TMazePos twin = MirrorTwin(maze, mirror);
  const auto [beside, onto] = Beside(maze, mirror);
  const std::string walk = Walk(maze, kGrottoStart, beside);
  Press(walk + onto);
  WhenAsked(AnyScreen(), "q");
  EXPECT_EQ(PlayMirrorGrotto(session), 0);
  const VirtualScreen flash = ScreenAtPause(250);
  EXPECT_EQ(flash.Cp437At(mirror.column + 21, mirror.row + 4), 1);
  EXPECT_EQ(flash.Fg(mirror.column + 21, mirror.row + 4), 15);
  EXPECT_EQ(flash.Music().back(), "T250O5L32CEG>CEG>C");
  const VirtualScreen end = Screen();
  EXPECT_EQ(end.Cp437At(mirror.column + 21, mirror.row + 4), 254);
  EXPECT_EQ(end.Cp437At(twin.column + 21, twin.row + 4), 1);
  const int left = 150 - static_cast<int>(walk.size()) - 1;
  EXPECT_EQ(StepsShown(end).substr(0, 15), "Steps left: " + std::to_string(left));
}

TEST_F(MirrorGrottoTest, TheWindowOpensOnAMemoryRoomThatCostsNoStep) {
  const int maze = Maze();
  const TMazePos window = FindGrottoCell(maze, '%');
  const auto [beside, into] = Beside(maze, window);
  const std::string walk = Walk(maze, kGrottoStart, beside);
  const char back = into == 'W' ? 'S' : into == 'S' ? 'W' : into == 'A' ? 'D' : 'A';
  std::size_t hint = 0, firstRoom = 0, secondRoom = 0;
  Press(walk);
  WhenAsked(
      [&](const VirtualScreen& screen) {
        hint = terminal.Output().size();
        return screen.Cp437At(beside.column + 21, beside.row + 4) == 1;
      },
      std::string(1, into));
  WhenAsked(
      [&](const VirtualScreen& screen) {
        firstRoom = terminal.Output().size();
        return screen.Contains("- press any key -");
      },
      " ");
  WhenAsked(Showing("Steps left"), std::string(1, back) + into);
  WhenAsked(
      [&](const VirtualScreen& screen) {
        secondRoom = terminal.Output().size();
        return screen.Contains("- press any key -");
      },
      " ");
  WhenAsked(Showing("Steps left"), "q");
  EXPECT_EQ(PlayMirrorGrotto(session), 0);
  EXPECT_NE(session.player.Visions & (1u << (maze - 1)), 0u);
  EXPECT_EQ(StrayControls(), 0);

  const VirtualScreen near = ScreenAfter(hint);
  EXPECT_EQ(near.Text(24, 18, 38), "...the wall here is LIT from behind...");
  EXPECT_EQ(near.Fg(24, 18), 8);
  const VirtualScreen room = ScreenAfter(firstRoom);
  const TMemoryRoom& words = kMemoryRooms[static_cast<std::size_t>(maze - 1)];
  EXPECT_EQ(room.Find("\u263C A MEMORY ROOM \u263C"), (VirtualScreen::Position{32, 1}));
  EXPECT_EQ(room.Fg(32, 1), 15);
  EXPECT_TRUE(room.Contains("You step through the false reflection and the cave is not a cave."));
  for (int i = 0; i < 4; ++i) {
    const auto at = room.Find(words.Lines[static_cast<std::size_t>(i)]);
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(at->row, 5 + i);
    EXPECT_EQ(room.Fg(at->column, at->row), 3);
  }
  EXPECT_EQ(room.Find(words.Closing)->row, 10);
  EXPECT_EQ(room.Find("And then the cave is a cave again, and you are wet to the knee.")->row, 14);
  const auto journal = room.Find("MEMORY ROOM 1 of 3 - it goes in the Journal.");
  ASSERT_TRUE(journal.has_value());
  EXPECT_EQ(journal->row, 16);
  EXPECT_EQ(room.Fg(journal->column, 16), 14);
  EXPECT_FALSE(room.Contains("Hand Mirror"));
  // The second time the room is no news.
  EXPECT_FALSE(ScreenAfter(secondRoom).Contains("it goes in the Journal"));
  EXPECT_TRUE(ScreenAfter(secondRoom).Contains("A MEMORY ROOM"));

  // Back in the cave, standing in the open window: the step into it was free, twice.
  const VirtualScreen end = Screen();
  EXPECT_EQ(end.Cp437At(window.column + 21, window.row + 4), 1);
  const int left = 150 - static_cast<int>(walk.size()) - 1;
  EXPECT_EQ(StepsShown(end).substr(0, 15), "Steps left: " + std::to_string(left));
  EXPECT_TRUE(end.Contains("[Q] gives up."));
  EXPECT_FALSE(end.Contains("LIT from behind"));  // the window is open now
}

TEST_F(MirrorGrottoTest, TheHandMirrorShowsTheWaterAndTheRoomEarly) {
  session.player.Pockets = 1u << kHandMirror;
  session.player.Visions = 0x07;
  const int maze = Maze();
  const TMazePos window = FindGrottoCell(maze, '%');
  const auto [beside, into] = Beside(maze, window);
  std::size_t room = 0;
  Press(Walk(maze, kGrottoStart, beside) + into);
  WhenAsked(
      [&](const VirtualScreen& screen) {
        room = terminal.Output().size();
        return screen.Contains("- press any key -");
      },
      " ");
  WhenAsked(Showing("Steps left"), "q");
  EXPECT_EQ(PlayMirrorGrotto(session), 0);
  const VirtualScreen shown = ScreenAfter(room);
  const auto line =
      shown.Find("(the Hand Mirror showed you this first, a half-step early.  it always does.)");
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(line->row, 12);
  EXPECT_EQ(shown.Fg(line->column, 12), 13);
  EXPECT_FALSE(shown.Contains("it goes in the Journal"));
  const TMazePos water = FindGrottoCell(maze, 'O');
  EXPECT_EQ(Screen().Cp437At(water.column + 21, water.row + 4), 250);
  EXPECT_EQ(Screen().Fg(water.column + 21, water.row + 4), 8);
}

TEST_F(MirrorGrottoTest, OnATourTheWindowShows) {
  session.TourMode = true;
  WhenAsked(AnyScreen(), "q");
  PlayMirrorGrotto(session);
  const TMazePos window = FindGrottoCell(Maze(), '%');
  EXPECT_EQ(Screen().Cp437At(window.column + 21, window.row + 4), '!');
  EXPECT_EQ(Screen().Fg(window.column + 21, window.row + 4), 12);
}

TEST_F(MirrorGrottoTest, RunningOutOfStepsScoresZero) {
  std::string keys;
  for (int i = 0; i < 75; ++i) keys += "DA";
  Press(keys);
  EXPECT_EQ(PlayMirrorGrotto(session), 0);
  const VirtualScreen end = ScreenAtPause(1400);
  EXPECT_EQ(end.Text(4, 20, 56), "The water is at your knees, then your waist.  Out.  NOW.");
  EXPECT_EQ(end.Fg(4, 20), 12);
  EXPECT_EQ(end.Music().back(), "T100O2L4ED#L2D");
  EXPECT_EQ(StepsShown(end), "Steps left: 1   ");
}

TEST_F(MirrorGrottoTest, AMoveSendsTheCellLeftAndTheCellReachedAndTheCount) {
  Press("DDDD");
  WhenAsked(AnyScreen(), "q");
  PlayMirrorGrotto(session);
  // Moves are paced by the caller's keys, not by pauses: what the four moves sent after the
  // first turn's screen, each.
  const std::string& out = terminal.Output();
  const std::size_t start = out.rfind("Steps left: 150");
  ASSERT_NE(start, std::string::npos);
  const std::size_t fourth = out.size();
  EXPECT_EQ(StepsShown(Screen()), "Steps left: 146 ");
  EXPECT_LE((fourth - start) / 4, 60u);
}

}  // namespace
}  // namespace island
