/*
 * Plays whole games of FunHouseMaze with scripted keys and checks the score, the screens, the
 * tunes and the stored record. The date on the virtual clock picks one of three mazes, and a
 * search over the same maze data finds the keys to the exit, the passage or the hidden room, so
 * the walks are not written out by hand. Date and keys must be set before the game is called.
 * Screens are then looked up by the number of keys read or by the length of a pause.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "midway/games/maze_rules.h"
#include "midway/lot/booths.h"
#include "midway/lot/tunes.h"
#include "tests/midway/games/maze_search.h"
#include "tests/midway/midway_fixture.h"

namespace midway {
namespace {

// A day whose date stamp picks each maze (6 August 2026 is 20260806, a multiple of 3).
constexpr doorkit::LocalDateTime kMazeDay[] = {
    {2026, 8, 6, 20, 0, 0}, {2026, 8, 7, 20, 0, 0}, {2026, 8, 8, 20, 0, 0}};

class FunHouseGame : public MidwayTest {
 protected:
  // The mazes count from 1. Tests that leave this out but walk maze 1 rely on the fixture's own
  // date giving that maze.
  void PlayMaze(int maze) { clock.SetLocalNow(kMazeDay[maze - 1]); }
  // One key per move, each a little after the last was read.
  void Walk(const std::string& keys, int64_t gapMs = 10) {
    for (char key : keys) terminal.KeyAfter(gapMs, std::string(1, key));
  }
  std::string WalkTo(int maze, char cell, bool throughSecret, TMazeCell from = kMazeStart) {
    // throughSecret decides whether the route may use the passage. With no route the check fails
    // and an empty walk is returned, so the test still runs to its end.
    const auto walk = MazeWalk(MazeData(maze), from, FindCell(MazeData(maze), cell), throughSecret);
    EXPECT_TRUE(walk);
    return walk.value_or("");
  }
  static TMazeCell After(const std::string& walk, TMazeCell from = kMazeStart) {
    // MazeTarget is given no maze and can't see walls, so the walk may hold just moves that
    // succeed, as those from WalkTo do.
    for (char key : walk) from = MazeTarget(from, static_cast<uint8_t>(key));
    return from;
  }
};

// Every cell of the maze as drawn, the caller's glyph at their place.
void ExpectMazeWhole(const testsupport::VirtualScreen& screen, int maze, TMazeCell caller) {
  // Cells count from 1, so a caller at {0, 0} matches none and the maze is compared in full
  // without a figure in it.
  for (int row = 1; row <= kMazeRows; ++row) {
    for (int column = 1; column <= kMazeColumns; ++column) {
      const int x = MazeScreenColumn(column), y = MazeScreenRow(row);
      if (TMazeCell{row, column} == caller) {
        EXPECT_EQ(screen.Cp437At(x, y), 1);
        EXPECT_EQ(screen.Fg(x, y), 14);
        continue;
      }
      const TCellLook look = MazeCellLook(MazeCellAt(MazeData(maze), {row, column}), false);
      EXPECT_EQ(screen.Cp437At(x, y), look.Glyph) << row << "," << column;
      if (look.Glyph != ' ') {
        EXPECT_EQ(screen.Fg(x, y), look.Colour) << row << "," << column;
      }
    }
  }
}

class MazeOfTheDay : public FunHouseGame, public ::testing::WithParamInterface<int> {};

TEST_P(MazeOfTheDay, IsDrawnWholeWithTheCallerAtTheStart) {
  const int maze = GetParam();
  PlayMaze(maze);
  Walk("q");
  EXPECT_EQ(FunHouseMaze(session), 0);
  const auto screen = Screen();
  EXPECT_EQ(screen.Find("Find the way out! Arrows or WASD to move. [Q] gives up."),
            (testsupport::VirtualScreen::Position{13, 4}));
  EXPECT_TRUE(screen.Contains("FUN HOUSE MAZE"));
  EXPECT_EQ(screen.Text(4, 19, 16), "Steps left: 150 ");
  EXPECT_EQ(screen.Fg(4, 19), 14);
  ExpectMazeWhole(screen, maze, kMazeStart);
}

TEST_P(MazeOfTheDay, ShortestWayOutScoresTheStepsLeft) {
  const int maze = GetParam();
  PlayMaze(maze);
  session.MusicOn = true;
  const std::string walk = WalkTo(maze, 'X', false);
  Walk(walk);
  // The shortest way out of maze 1 takes 140 of the 150 steps, so it scores 100 + 150 - 140 = 110.
  EXPECT_EQ(FunHouseMaze(session), 100 + kMazeSteps - static_cast<int>(walk.size()));
  const auto screen = Screen();
  EXPECT_EQ(screen.Text(4, 20, 47), "You tumble out the exit into the night air!    ");
  EXPECT_EQ(screen.Fg(4, 20), 10);
  EXPECT_EQ(screen.Music(), std::vector<std::string>{TuneWin});
  EXPECT_EQ(session.player.MazeExits, 1);
  // The exit is already on file when the game returns, not just counted in the session.
  EXPECT_EQ(StoredPlayer().MazeExits, 1);
  EXPECT_TRUE(Pauses().empty());  // the result screen follows at once
}

INSTANTIATE_TEST_SUITE_P(Mazes, MazeOfTheDay, ::testing::Values(1, 2, 3));

TEST_F(FunHouseGame, TheExitCountStopsAtItsLargestNumber) {
  session.player.MazeExits = INT32_MAX;  // a damaged record
  PlayMaze(1);
  Walk(WalkTo(1, 'X', false));
  EXPECT_GT(FunHouseMaze(session), 100);
  // One more exit must not overflow the count: it stays where it is, while the score is still
  // paid.
  EXPECT_EQ(session.player.MazeExits, INT32_MAX);
  EXPECT_EQ(StoredPlayer().MazeExits, INT32_MAX);
}

TEST_F(FunHouseGame, ExitOnTheLastAllowedStepScores100) {
  // Five steps right and five back end at the start and bring the way of 140 steps to exactly 150.
  // Arriving on the last step still counts as getting out, with 100 + 0.
  const std::string walk = "DADADADADA" + WalkTo(1, 'X', false);
  // Stops the test if the maze's shortest way changes length, since the score below would then
  // prove nothing.
  ASSERT_EQ(walk.size(), size_t{kMazeSteps});
  Walk(walk);
  EXPECT_EQ(FunHouseMaze(session), 100);
  EXPECT_EQ(StoredPlayer().MazeExits, 1);
}

TEST_F(FunHouseGame, StepsRunOutWithoutTheExit) {
  session.MusicOn = true;
  std::string walk;
  for (int i = 0; i < kMazeSteps / 2; ++i) walk += "DA";
  Walk(walk + "D");  // a 151st key is never read
  EXPECT_EQ(FunHouseMaze(session), 0);
  const auto screen = Screen();
  EXPECT_EQ(screen.Text(4, 20, 47), "The attendant taps your shoulder. Time's up.   ");
  EXPECT_EQ(screen.Fg(4, 20), 8);
  // This line was last written before the 150th step, so it still says 1.
  EXPECT_EQ(screen.Text(4, 19, 16), "Steps left: 1   ");
  EXPECT_EQ(screen.Music(), std::vector<std::string>{TuneLose});
  EXPECT_TRUE(PausedFor(1200));
  EXPECT_EQ(terminal.KeysLeft(), 1u);
  EXPECT_EQ(StoredPlayer().MazeExits, 0);
}

// Walls and keys that are not moves cost nothing.
TEST_F(FunHouseGame, BumpsAndOtherKeysCostNoSteps) {
  session.MusicOn = true;
  const std::string walk = WalkTo(1, 'X', false);
  // W, W and A run into walls at the start, with one TuneMiss each; z and 1 are no moves and stay
  // silent. The walk then scores the same 110 as without them.
  Walk("WWzA1" + walk);
  EXPECT_EQ(FunHouseMaze(session), 110);
  const auto music = Screen().Music();
  EXPECT_EQ(music, (std::vector<std::string>{TuneMiss, TuneMiss, TuneMiss, TuneWin}));
  // Key 5, counted from 0, is the first of the walk, so this is the screen after the five keys in
  // front of it.
  EXPECT_EQ(ScreenAtKey(5).Text(4, 19, 16), "Steps left: 150 ");
}

TEST_F(FunHouseGame, QuitGivesZeroAndNoExit) {
  Walk("DDSq");
  EXPECT_EQ(FunHouseMaze(session), 0);
  EXPECT_EQ(StoredPlayer().MazeExits, 0);
  const auto screen = Screen();
  // Two steps right and one down from row 2, column 2; the start cell is blank again.
  EXPECT_EQ(screen.Cp437At(MazeScreenColumn(4), MazeScreenRow(3)), 1);
  EXPECT_EQ(screen.Cp437At(MazeScreenColumn(2), MazeScreenRow(2)), ' ');
  EXPECT_EQ(screen.Text(4, 19, 16), "Steps left: 147 ");
}

// Terminals send arrows in several ways; all of them walk.
TEST_F(FunHouseGame, ArrowKeysWalkOut) {
  PlayMaze(2);
  const std::string walk = WalkTo(2, 'X', false);
  const char* arrows[][3] = {
      // W, A, S, D as an ANSI arrow, an application-mode arrow and a console scan code
      {"\x1b[A", "\x1bOA", "\0H"},
      {"\x1b[D", "\x1bOD", "\0K"},
      {"\x1b[B", "\x1bOB", "\0P"},
      {"\x1b[C", "\x1bOC", "\0M"}};
  const std::string letters = "WASD";
  for (size_t i = 0; i < walk.size(); ++i) {
    // The row is picked by the letter's place in WASD and the form by turns, so a single walk
    // mixes the three forms.
    const char* form = arrows[letters.find(walk[i])][i % 3];
    // The scan code forms begin with a zero byte, at which a string made from the pointer alone
    // would end, so their length of 2 is given.
    terminal.KeyAfter(10, i % 3 == 2 ? std::string(form, 2) : std::string(form));
  }
  EXPECT_EQ(FunHouseMaze(session), 100 + kMazeSteps - static_cast<int>(walk.size()));
}

TEST_F(FunHouseGame, WalkingThroughThePassageIsToldOnce) {
  const std::string toPassage = WalkTo(1, '%', true);
  const TMazeCell passage = FindSecretPassage(MazeData(1));
  // On, off to the right and back on, then give up.
  Walk(toPassage + "DAq");
  EXPECT_EQ(FunHouseMaze(session), 0);
  const auto screen = ScreenAtKey(toPassage.size());
  EXPECT_EQ(screen.Text(4, 20, 46), "Wait... you walked straight through that wall!");
  EXPECT_EQ(screen.Fg(4, 20), 13);
  EXPECT_EQ(screen.Cp437At(MazeScreenColumn(passage.Column), MazeScreenRow(passage.Row)), 1);
  // The passage is entered twice, but the message is sent once.
  EXPECT_EQ(Count(terminal.Output(), "you walked straight through"), 1);
  // The message hides nothing of the maze, then or later.
  ExpectMazeWhole(screen, 1, passage);
  ExpectMazeWhole(Screen(), 1, After(toPassage + "DA"));
}

TEST_F(FunHouseGame, HiddenRoomGivesEggSixAndTheMazeIsDrawnAgain) {
  const std::string toRoom = WalkTo(1, 'E', true);
  // The room pauses for 400 and 1100 ms, 1500 together, so a gap of 2000 ms lets them finish
  // before the next key.
  Walk(toRoom, 2000);  // each key after the room's pauses
  Walk("kq", 2000);    // the egg screen's key, then give up
  EXPECT_EQ(FunHouseMaze(session), 0);
  EXPECT_TRUE(PausedFor(400));
  const auto room = ScreenAtPause(1100);
  EXPECT_EQ(room.Text(4, 21, 47), "A tiny hidden room. A single pedestal. A prize.");
  EXPECT_EQ(room.Fg(4, 21), 11);
  // The caller stands in the room, not drawn yet: the maze is whole around it.
  ExpectMazeWhole(room, 1, TMazeCell{0, 0});
  EXPECT_TRUE(ScreenAtKey(toRoom.size()).Contains("THE HIDDEN ROOM"));
  EXPECT_EQ(StoredPlayer().EggFound[5], 1);
  // One key after the egg screen: k has been read and q is still to come.
  const auto redrawn = ScreenAtKey(toRoom.size() + 1);
  EXPECT_TRUE(redrawn.Contains("Find the way out!"));
  EXPECT_FALSE(redrawn.Contains("hidden room"));
  const TMazeCell at = After(toRoom);
  EXPECT_EQ(redrawn.Cp437At(MazeScreenColumn(at.Column), MazeScreenRow(at.Row)), 1);
  EXPECT_EQ(redrawn.Cp437At(MazeScreenColumn(1), MazeScreenRow(1)), 178);
}

TEST_F(FunHouseGame, HiddenRoomVisitedAgainGivesNoEgg) {
  session.player.EggFound[5] = 1;
  const std::string toRoom = WalkTo(1, 'E', true);
  // There is no egg screen to leave this time, so q is read by the maze itself.
  Walk(toRoom + "q", 2000);
  EXPECT_EQ(FunHouseMaze(session), 0);
  EXPECT_EQ(Count(terminal.Output(), "EASTER EGG"), 0);
  EXPECT_EQ(Screen().Text(4, 21, 47), "A tiny hidden room. A single pedestal. A prize.");
}

TEST_F(FunHouseGame, DraftIsFeltNearThePassageUntilWalkedThrough) {
  const std::string toPassage = WalkTo(1, '%', true);
  const TMazeCell passage = FindSecretPassage(MazeData(1));
  // Becomes the number of steps after which the caller is first near the passage. The check below
  // keeps it above 0, so that there is a screen one step earlier to compare.
  size_t firstNear = 0;
  while (!NearPassage(After(toPassage.substr(0, firstNear)), passage)) ++firstNear;
  ASSERT_GT(firstNear, 0u);
  Walk(toPassage + "Dq");
  FunHouseMaze(session);
  const std::string draft = "...a cold draft brushes past you...";
  EXPECT_EQ(ScreenAtKey(firstNear - 1).Text(24, 19, 35), std::string(35, ' '));
  const auto near = ScreenAtKey(firstNear);
  EXPECT_EQ(near.Text(24, 19, 35), draft);
  EXPECT_EQ(near.Fg(24, 19), 8);
  // Once walked through, the draft is gone even right beside the passage.
  EXPECT_EQ(ScreenAtKey(toPassage.size()).Text(24, 19, 36), std::string(36, ' '));
  EXPECT_EQ(ScreenAtKey(toPassage.size() + 1).Text(24, 19, 36), std::string(36, ' '));
}

TEST_F(FunHouseGame, NoDraftOnceTheHiddenRoomIsFound) {
  session.player.EggFound[5] = 1;
  const std::string toPassage = WalkTo(1, '%', true);
  // Stops one step short, right beside the passage, where the draft would be felt if the egg were
  // not found yet.
  Walk(toPassage.substr(0, toPassage.size() - 1) + "q");
  FunHouseMaze(session);
  EXPECT_FALSE(Screen().Contains("cold draft"));
  EXPECT_EQ(Count(terminal.Output(), "cold draft"), 0);
}

TEST_F(FunHouseGame, TourModeShowsThePassage) {
  const struct {
    bool secrets;
    int glyph;
    int colour;
  } cases[] = {{false, 178, 5}, {true, '!', 12}};
  for (const auto& c : cases) {
    session.ShowMazeSecrets = c.secrets;
    // Two games share one terminal; the mark keeps the first game's output out of the second
    // screen.
    terminal.Mark();
    Walk("q");
    FunHouseMaze(session);
    const testsupport::VirtualScreen screen(terminal.SinceMark());
    const TMazeCell passage = FindSecretPassage(MazeData(1));
    const TMazeCell room = FindCell(MazeData(1), 'E');
    const int px = MazeScreenColumn(passage.Column), py = MazeScreenRow(passage.Row);
    EXPECT_EQ(screen.Cp437At(px, py), c.glyph) << c.secrets;
    EXPECT_EQ(screen.Fg(px, py), c.colour) << c.secrets;
    // The hidden room looks like a wall in both cases; tour mode gives away the passage but not
    // the room.
    EXPECT_EQ(screen.Cp437At(MazeScreenColumn(room.Column), MazeScreenRow(room.Row)), 178);
  }
}

}  // namespace
}  // namespace midway
