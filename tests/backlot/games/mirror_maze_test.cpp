// The Mirror Maze: faces, mirrors and twins, and whole walks with scripted keys.
#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <string>

#include "backlot/files/player_file.h"
#include "backlot/games/mirror_rules.h"
#include "backlot/lot/booths.h"
#include "backlot/lot/tunes.h"
#include "doorkit/session_end.h"
#include "tests/backlot/backlot_fixture.h"

namespace backlot {
namespace {

using namespace mirror;

// Walks each face by coordinates that start at 1. The start is looked up through kStart, while the
// exit is written out as (36,12), so a face that moves its exit fails here and also breaks the
// walks below that aim for that cell.
TEST(MirrorRules, FacesAreWholeAndEachHasItsSecrets) {
  for (int face = 1; face <= kFaces; ++face) {
    for (int y = 1; y <= kHeight; ++y) EXPECT_EQ(FaceRow(face, y).size(), 37u) << face << y;
    EXPECT_EQ(CellAt(face, kStart), 'S');
    EXPECT_EQ(CellAt(face, {36, 12}), 'X');
    const TCell room = FindLast(face, 'E');
    // The hidden room touches only walls and the false mirror.
    int mirrors = 0;
    for (char key : std::string("WASD")) {
      const char next = CellAt(face, Target(room, key));
      EXPECT_TRUE(next == '#' || next == '%') << face << key;
      mirrors += next == '%';
    }
    // Exactly one neighbour of the room is the false mirror and the other three are wall. A second
    // opening would let a caller reach the room without passing through the mirror.
    EXPECT_EQ(mirrors, 1);
    for (char letter : std::string("AB")) {
      const TCell a = FindLast(face, letter);
      // Twins must pair up: going through twice leads back to the first mirror, and no mirror is
      // its own twin. WalkKeys relies on this when it replaces a mirror by its arrival cell.
      EXPECT_EQ(Twin(face, Twin(face, a)), a);
      EXPECT_FALSE(Twin(face, a) == a);
    }
  }
  EXPECT_EQ(FalseMirror(1), (TCell{12, 9}));
  EXPECT_EQ(Twin(1, {5, 4}), (TCell{30, 9}));
  // Columns 0 and 38 lie just outside the 37 characters of a row and still read as wall, so a look
  // past the edge needs no bounds check by the caller.
  EXPECT_EQ(CellAt(1, {0, 2}), '#');
  EXPECT_EQ(CellAt(1, {38, 2}), '#');
}

TEST(MirrorRules, TheFaceOfTheDayAndHowCellsLook) {
  // The face follows the remainder of the date by 3, plus one: 20260806 leaves 0 and gives face 1,
  // 20260807 leaves 1 and gives face 2, and 20260809 is back at face 1.
  EXPECT_EQ(FaceOfDay(20260806), 1) << "a date divisible by 3";
  EXPECT_EQ(FaceOfDay(20260807), 2);
  EXPECT_EQ(FaceOfDay(20260808), 3);
  EXPECT_EQ(FaceOfDay(20260809), 1);
  // With false, the false mirror has the same glyph as a wall. With true it turns into a red
  // exclamation mark, but the hidden room keeps the wall's glyph either way.
  EXPECT_EQ(LookOf('#', false).Glyph, 178);
  EXPECT_EQ(LookOf('%', false).Glyph, 178);
  EXPECT_EQ(LookOf('E', true).Glyph, 178);
  EXPECT_EQ(LookOf('%', true).Glyph, '!');
  EXPECT_EQ(LookOf('%', true).Colour, 12);
  EXPECT_EQ(LookOf('A', false).Glyph, 254);
  EXPECT_EQ(LookOf('X', false).Glyph, 16);
  EXPECT_EQ(LookOf('S', false).Glyph, ' ');
}

// The shortest keys from one cell to another, through mirrors (a jump is one move); the false
// mirror and the hidden room are walls unless they are the goal.
std::string WalkKeys(int face, TCell from, TCell to) {
  // Holds, for each cell reached, the cell before it and the key pressed there, and doubles as the
  // visited set. The queue is first in, first out, so the first way found to a cell is also a
  // shortest one.
  std::map<std::pair<int, int>, std::pair<TCell, char>> came;
  std::queue<TCell> todo;
  todo.push(from);
  came[{from.X, from.Y}] = {from, 0};
  while (!todo.empty() && !came.count({to.X, to.Y})) {
    const TCell at = todo.front();
    todo.pop();
    for (char key : std::string("WASD")) {
      TCell next = Target(at, key);
      const char kind = CellAt(face, next);
      if (kind == '#' || ((kind == '%' || kind == 'E') && !(next == to))) continue;
      // The arrival cell is what gets recorded and searched from, so a step onto (5,4) of face 1
      // is stored under (30,9) with one key, just as the game charges one step.
      if (kind == 'A' || kind == 'B') next = Twin(face, next);
      if (came.count({next.X, next.Y})) continue;
      came[{next.X, next.Y}] = {at, key};
      todo.push(next);
    }
  }
  std::string keys;
  // Follows the records back from the goal, so keys go in at the front. Equal ends give an empty
  // string, and a goal that was never reached makes at() throw, which fails the test instead of
  // returning a wrong walk.
  for (TCell at = to; !(at == from);) {
    const auto& [prev, key] = came.at({at.X, at.Y});
    keys.insert(keys.begin(), key);
    at = prev;
  }
  return keys;
}

// Play runs one walk and returns its score. A test may call it twice on one session: the player's
// belongings and the count of keys read carry over to the second walk.
class MirrorMazeGame : public BacklotTest {
 protected:
  int Play() { return MirrorMaze(session); }
  // The test clock's first day, 2026-08-06, brings face 1.
  static constexpr int kFace = 1;
};

TEST_F(MirrorMazeGame, TheShortestWalkOnFaceOneEndsWellAboveAWin) {
  // WalkKeys gives capital letters while the scripts written by hand use small ones, so the game
  // has to take both.
  const std::string keys = WalkKeys(kFace, kStart, {36, 12});
  terminal.Key(keys);  // every key waiting: nobody stands still
  const int score = Play();
  // The step onto the exit is not charged, hence the plus one: a walk of 40 keys would score
  // kSteps - 39 + kExitBonus.
  EXPECT_EQ(score, kSteps - static_cast<int>(keys.size()) + 1 + kExitBonus);
  EXPECT_GE(score, 101);
  EXPECT_LE(score, 249);
  EXPECT_TRUE(terminal.ScriptDone());
  // Moments are found by the length of their pause, here 1200 ms at the exit, so a changed pause
  // in the game needs the same change in this test.
  const VirtualScreen s = ScreenAtPause(1200);
  EXPECT_EQ(s.Text(4, 20, 51), "The exit!  The night air tastes like earned things.");
  EXPECT_EQ(s.Fg(4, 20), 10);
  EXPECT_EQ(Music().back(), TuneWin);
  EXPECT_EQ(session.player.EggFound[5], 0);
}

TEST_F(MirrorMazeGame, TheScreenCellByCell) {
  session.player.Keepsakes = 0;
  terminal.Key("d");
  Press("q");
  EXPECT_EQ(Play(), 0);
  // Keys count from 0: the d is key 0 and the q is key 1, so this is the screen after one step
  // right, with the caller on (3,2).
  const VirtualScreen s = ScreenAtKey(1);
  EXPECT_EQ(s.Text(31, 1, 19), "\u263C THE MIRROR MAZE \u263C");
  EXPECT_EQ(s.Fg(31, 1), 14);
  // Each sentence whole in one place, not split around the maze.
  EXPECT_EQ(s.Text(8, 4, 65), "The bright squares are MIRRORS - step on one, arrive at its twin.");
  EXPECT_EQ(s.Fg(8, 4), 7);
  EXPECT_EQ(s.Text(18, 19, 46), "Find the exit.  Arrows or WASD.  [Q] gives up.");
  EXPECT_EQ(s.Fg(18, 19), 7);
  for (int y = 1; y <= kHeight; ++y) {
    for (int x = 1; x <= kWidth; ++x) {
      const char kind = CellAt(kFace, {x, y});
      const int col = ScreenColumn(x), row = ScreenRow(y);
      if (x == 3 && y == 2) {
        EXPECT_EQ(s.Cp437At(col, row), 1) << "the caller";
        EXPECT_EQ(s.Fg(col, row), 14);
        continue;
      }
      const TLook look = LookOf(kind, false);
      EXPECT_EQ(s.Cp437At(col, row), look.Glyph) << x << "," << y;
      // A blank shows no foreground, so its colour is not compared.
      if (look.Glyph != ' ') {
        EXPECT_EQ(s.Fg(col, row), look.Colour) << x << "," << y;
      }
    }
  }
  // The loop takes its positions from ScreenColumn and ScreenRow, so these two fixed positions pin
  // the layout itself: the exit at (36,12) must land on column 57, row 16, which is 21 columns and
  // 4 rows further on.
  EXPECT_EQ(s.Cp437At(22, 5), 178);
  EXPECT_EQ(s.Cp437At(57, 16), 16);
  EXPECT_EQ(s.Text(4, 18, 16), "Steps left: 149 ");
  EXPECT_EQ(s.Fg(4, 18), 14);
}

TEST_F(MirrorMazeGame, QGivesUpWithNothingAndSoDoes150Steps) {
  terminal.Key("ddq");
  EXPECT_EQ(Play(), 0);
  terminal.Mark();
  std::string pacing;
  // Each pair steps right and back, so 75 pairs make exactly 150 steps, and the d added afterwards
  // is one more than the walk allows.
  for (int i = 0; i < 75; ++i) pacing += "da";
  terminal.Key(pacing + "d");
  EXPECT_EQ(Play(), 0);
  const VirtualScreen s = ScreenAtPause(1400);
  EXPECT_EQ(s.Text(4, 18, 16), "Steps left: 1   ") << "the 150th step ends the walk";
  EXPECT_EQ(s.Text(4, 20, 59), "The maze declares you a permanent resident.  (it's joking.)");
  EXPECT_EQ(s.Fg(4, 20), 8);
  EXPECT_EQ(Music().back(), TuneLose);
}

TEST_F(MirrorMazeGame, WallsAndOtherKeysCostNoStepAMirrorJumpCostsOne) {
  // Up, left and the start's other walls, then keys that are no move.
  terminal.Key("wwwaaaS1 \x1b[Z");
  // From (2,2), six steps right reach (8,2), two down (8,4) and three left (5,4). That is 11
  // steps, and 150 - 11 leaves the 139 checked below; the bumps and other keys before them cost
  // nothing.
  terminal.Key(
      "dddddd"
      "ss"
      "aaa");  // to the B mirror at (5,4), which sends to (30,9)
  Press("q");
  Play();
  const VirtualScreen s = Screen();
  EXPECT_EQ(s.Text(4, 18, 16), "Steps left: 139 ");
  EXPECT_EQ(s.Cp437At(ScreenColumn(30), ScreenRow(9)), 1);
  EXPECT_EQ(s.Cp437At(ScreenColumn(5), ScreenRow(4)), 254) << "the mirror drawn again";
  EXPECT_EQ(s.Fg(ScreenColumn(5), ScreenRow(4)), 15);
  EXPECT_EQ(PausesOf(450).size(), 1u);
  EXPECT_EQ(ScreenAtPause(450).Text(4, 20, 23), "The mirror takes you...");
  EXPECT_EQ(ScreenAtPause(450).Fg(4, 20), 11);
  EXPECT_EQ(s.Char(4, 20), U' ') << "row 20 cleared after the jump";
  EXPECT_EQ(Music().back(), TuneMirror);
}

TEST_F(MirrorMazeGame, StandingStillBesideTheFalseMirrorAfterPassingThroughFindsEggSix) {
  const TCell below{12, 10};
  // Walk below the false mirror without stopping, through it and back down.
  terminal.Key(WalkKeys(kFace, kStart, below) + "ws");
  // Then ten seconds of stillness: the reflection blinks first.
  terminal.KeyAfter(30'000, "e");  // the egg screen
  terminal.KeyAfter(1'000, "q");
  Play();
  EXPECT_EQ(session.player.EggFound[5], 1);
  EXPECT_EQ(StoredPlayer().EggFound[5], 1);
  // Forty waits of 250 ms make the ten seconds of stillness.
  EXPECT_EQ(PausesOf(250).size(), 40u);
  EXPECT_EQ(PausesOf(1100).size(), 1u);
  const VirtualScreen through = ScreenAtPause(1100);
  EXPECT_EQ(through.Text(4, 20, 66),
            "You walk STRAIGHT THROUGH the mirror.  It ripples shut behind you.");
  EXPECT_EQ(through.Fg(4, 20), 15);
  // Wait 25, counted from 0, starts after 25 x 250 = 6250 ms of standing still, when the warning
  // is already up but the egg has not come.
  const VirtualScreen still = ScreenDuring(PausesOf(250)[25]);
  EXPECT_EQ(still.Text(24, 18, 40), "...it is looking back at you...         ");
  EXPECT_EQ(still.Fg(24, 18), 8);
  EXPECT_EQ(KeyWaitsShowing("...your reflection lags a half-step..."), 0)
      << "no hint after passing through";
  // Counted back from the end because the length of the walk depends on the maze: the last key is
  // the q, and the one before it is the e that leaves the egg screen.
  EXPECT_TRUE(ScreenAtKey(KeysRead() - 2).Contains("YOUR REFLECTION BLINKS FIRST"));
  EXPECT_TRUE(Screen().Contains("Find the exit.")) << "the maze drawn again";
}

TEST_F(MirrorMazeGame, TheHalfStepHintNearTheFalseMirrorBeforePassing) {
  // Stops on (12,10), right under the false mirror at (12,9), without ever stepping into it. That
  // is the difference from the walk before, where the hint must stay away.
  const std::string keys = WalkKeys(kFace, kStart, {12, 10});
  terminal.Key(keys + "q");  // every key waiting: no stillness
  Play();
  const VirtualScreen s = Screen();
  EXPECT_EQ(s.Text(24, 18, 38), "...your reflection lags a half-step...");
  EXPECT_EQ(s.Fg(24, 18), 8);
}

TEST_F(MirrorMazeGame, TheHiddenRoomGivesTheShardThePageAndWithAllThreeTheHandMirror) {
  session.player.EggFound[5] = 1;
  session.player.Give(kMirrorShard2);
  session.player.Give(kMirrorShard3);
  // The first w steps onto the false mirror at (12,9), the second into the room at (12,8). Shards
  // two and three are already held, so the shard found here completes the set.
  terminal.Key(WalkKeys(kFace, kStart, {12, 10}) + "ww");
  Press("kkpq");  // the room, the page's line, the page screen, then give up
  EXPECT_EQ(Play(), 0);
  const TBacklotPlayer stored = StoredPlayer();
  EXPECT_TRUE(stored.Holds(kMirrorShard1));
  EXPECT_TRUE(stored.Holds(kHandMirror));
  EXPECT_EQ(stored.LogPages, 0x02);
  // The last four keys each end one screen: 4 back is the room, 3 the line about the page, 2 the
  // page itself and 1 the maze again.
  const VirtualScreen room = ScreenAtKey(KeysRead() - 4);
  EXPECT_EQ(room.Text(26, 8, 30), "A room the maze denies having.");
  EXPECT_EQ(room.Fg(26, 8), 15);
  EXPECT_TRUE(room.Contains("On a velvet stool: MIRROR SHARD I.  It shows you from an"));
  EXPECT_EQ(room.Text(13, 13, 56), "Three shards... they pull together into THE HAND MIRROR.");
  EXPECT_EQ(room.Fg(13, 13), 14);
  EXPECT_EQ(room.Text(15, 14, 52), "(Closing Night gate: open, if your wins are earned.)");
  EXPECT_EQ(room.CursorRow(), 17);
  const VirtualScreen page = ScreenAtKey(KeysRead() - 3);
  EXPECT_EQ(page.Text(16, 16, 49), "Under the stool, folded small: a page of the log.");
  EXPECT_EQ(page.Fg(16, 16), 6);
  // One prompt on the screen: the first one gives way to the second.
  EXPECT_EQ(page.Text(32, 18, 17), "- press any key -");
  // The room's prompt stood on row 17, so that row must be blank once the second prompt is on row
  // 18.
  EXPECT_EQ(page.Text(1, 17, 80), std::string(80, ' '));
  EXPECT_TRUE(ScreenAtKey(KeysRead() - 2).Contains("A PAGE OF THE RINGMASTER'S LOG"));
  const VirtualScreen back = ScreenAtKey(KeysRead() - 1);
  EXPECT_EQ(back.Cp437At(ScreenColumn(12), ScreenRow(8)), 1) << "the walk goes on from the room";
  // Both steps through the mirror are charged, but the keys pressed on the room's screens are not:
  // a walk of 30 keys would leave 150 - 32 = 118.
  EXPECT_EQ(
      back.Text(4, 18, 16),
      "Steps left: " +
          std::to_string(kSteps - 2 - static_cast<int>(WalkKeys(kFace, kStart, {12, 10}).size())) +
          " ");
}

TEST_F(MirrorMazeGame, ACallerWhoDropsInTheHiddenRoomKeepsTheShardTheMirrorAndThePage) {
  session.player.EggFound[5] = 1;
  session.player.Give(kMirrorShard2);
  session.player.Give(kMirrorShard3);
  // Starts with another page's bit set, so the 0x03 at the end shows that the new page, 0x02, is
  // added to the old one and does not replace it.
  session.player.LogPages = 0x01;
  SaveBacklotPlayer(session);
  terminal.Key(WalkKeys(kFace, kStart, {12, 10}) + "ww");  // then the line drops
  // The script holds no key for the room's prompt, so the wait there ends the session by an
  // exception. What the record holds afterwards must have been saved before that wait.
  EXPECT_THROW(Play(), doorkit::SessionEnd);
  const TBacklotPlayer stored = StoredPlayer();
  EXPECT_TRUE(stored.Holds(kMirrorShard1));
  EXPECT_TRUE(stored.Holds(kHandMirror));
  EXPECT_EQ(stored.LogPages, 0x03) << "the page is not left for after a key";
}

TEST_F(MirrorMazeGame, AHeldShardsRoomIsJustFloorAndTheOtherShardsWait) {
  session.player.EggFound[5] = 1;
  session.player.LogPages = 0x02;
  session.player.Give(kMirrorShard1);
  terminal.Key(WalkKeys(kFace, kStart, {12, 10}) + "ww");
  Press("q");
  Play();
  // Checked between the two walks, since the second one does show this line.
  EXPECT_EQ(TimesShown("A room the maze denies having."), 0);
  // Takes the shard away again but leaves the page's bit set, so the second visit gives the shard
  // without the page and needs one key instead of two.
  session.player.Keepsakes = 0;
  terminal.Key(WalkKeys(kFace, kStart, {12, 10}) + "ww");
  Press("kq");
  Play();
  const VirtualScreen room = ScreenAtKey(KeysRead() - 2);
  EXPECT_EQ(room.Text(12, 13, 57), "(the maze rearranges daily - the other shards hide in its");
  EXPECT_EQ(room.Fg(12, 13), 8);
  EXPECT_EQ(room.Text(14, 14, 54), " other faces.  come back tomorrow, and the day after.)");
  EXPECT_EQ(room.CursorRow(), 17) << "the page was found before: one key";
  EXPECT_FALSE(StoredPlayer().Holds(kHandMirror));
}

TEST_F(MirrorMazeGame, OnADateDivisibleByThreeInTourModeFaceOneShowsItsFalseMirrorRed) {
  clock.SetLocalNow({2026, 8, 9, 21, 0, 0});  // 20260809 = 3 x 6753603
  session.TourMode = true;
  session.PlayerSlot = -1;
  Press("q");
  Play();
  const VirtualScreen s = ScreenAtKey(0);
  EXPECT_EQ(s.Char(ScreenColumn(12), ScreenRow(9)), U'!');
  EXPECT_EQ(s.Fg(ScreenColumn(12), ScreenRow(9)), 12);
  EXPECT_EQ(s.Cp437At(ScreenColumn(12), ScreenRow(8)), 178) << "the hidden room looks like wall";
  clock.SetLocalNow({2026, 8, 10, 21, 0, 0});
  Press("q");
  Play();
  // The key count runs on across both walks, so the second q is key 1. 20260810 leaves 1 when
  // divided by 3, which brings face 2 with its false mirror in column 22.
  EXPECT_EQ(ScreenAtKey(1).Char(ScreenColumn(22), ScreenRow(9)), U'!') << "face 2's";
}

}  // namespace
}  // namespace backlot
