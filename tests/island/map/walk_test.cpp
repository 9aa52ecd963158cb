// Walking the island: steps, edges, the tide-bound passages, the fog, first visits, salvage,
// the music key, and a walk over every edge of the island.
#include "island/map/walk.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "doorkit/session_end.h"
#include "island/files/player_rules.h"
#include "island/map/passage.h"
#include "island/map/regions.h"
#include "island/map/walk_screen.h"
#include "island/shell/calendar.h"
#include "tests/island/island_bench.h"

namespace island {
namespace {

class Walk : public CallerTest {
 protected:
  void Place(int region, int column, int row) {
    TIslandPlayer& p = session.player;
    p.RegionX = static_cast<uint8_t>(region % 4);
    p.RegionY = static_cast<uint8_t>(region / 4);
    p.PosX = static_cast<uint8_t>(column);
    p.PosY = static_cast<uint8_t>(row);
    p.Visited |= 1u << region;
    p.Charted = static_cast<uint16_t>(p.Charted | (1u << region));
    DrawWalkScreen(session);
  }
  int Region() const { return CurrentRegion(session.player); }
  TPlace Where() const { return {Region(), session.player.PosX, session.player.PosY}; }
  const std::string& Line1() const { return session.Walk.MessageLine1; }
  const std::string& Line2() const { return session.Walk.MessageLine2; }
  // Runs the loop until Q or the end of the scripted keys.
  void RunWalk() {
    try {
      WalkIsland(session);
    } catch (const doorkit::SessionEnd&) {
    }
  }
};

TEST_F(Walk, ThePlankFloatsOnlyAtHighTide) {
  for (int day : {4, 5}) {
    SetDate(2026, 9, day);
    Place(kBoardwalk, 19, 1);
    WalkOneCell(session, 'W');
    EXPECT_EQ(Where(), (TPlace{kBoardwalk, 19, 1})) << "day " << day;
    EXPECT_EQ(Line1(), "No way through, that way.");
  }
  SetDate(2026, 9, 6);
  Place(kBoardwalk, 19, 1);
  WalkOneCell(session, 'W');
  EXPECT_EQ(Where(), (TPlace{kFogBank, 19, 13}));
  EXPECT_EQ(Screen().Text(4, 19, 30), "You set foot on THE FOG BANK f");
}

TEST_F(Walk, TheCaveMouthOpensOnlyAtLowTide) {
  SetDate(2026, 9, 5);
  Place(kMirrorGrotto, 12, 7);
  WalkOneCell(session, 'D');
  EXPECT_EQ(Where(), (TPlace{kMirrorGrotto, 12, 7}));
  EXPECT_EQ(Line1(), "The cave mouth is under water.  LOW tide.");
  SetDate(2026, 9, 4);
  WalkOneCell(session, 'D');
  EXPECT_EQ(Where(), (TPlace{kMirrorGrotto, 13, 7}));
  WalkOneCell(session, 'D');
  WalkOneCell(session, 'D');
  EXPECT_EQ(Where(), (TPlace{kMirrorGrotto, 15, 7})) << "the booth lies behind it";
  EXPECT_EQ(CellAt(kMirrorGrotto, 16, 7), 'B');
}

// A booth or a scene that takes the screen hands back a map without the old message; what the
// scene itself says stays.
TEST_F(Walk, AMessageIsOldNewsAfterASceneButAScenesOwnMessageStays) {
  const struct {
    const char* what;
    int region, column, row;
    uint8_t step;
    const char* keys;
    const char* stays;  // the message the step leaves, if any
  } cases[] = {
      {"the camp", kStrand, 18, 8, 'D', "x", ""},
      {"relighting the Striker", kStrand, 16, 9, 'S', "  ", ""},
      {"the finished Manor's door", kManor, 24, 4, 'W', "",
       "The Manor.  The fire is out.  The chair is empty.  The door is yours."},
  };
  session.player.Finished = 1;
  for (const auto& c : cases) {
    Place(c.region, c.column, c.row);
    SetMessage(session, "You comb the wrack line.  10 doubloons, sand-dulled and real.",
               "You set foot on THE MANOR for the first time.");
    Press(c.keys);
    WalkOneCell(session, c.step);
    const auto s = Screen();
    EXPECT_EQ(Line1(), c.stays) << c.what;
    EXPECT_EQ(Line2(), c.what == std::string("the finished Manor's door") ? "(the sea keeps.)" : "")
        << c.what;
    EXPECT_EQ(s.Text(4, 19, 74), (std::string(c.stays) + std::string(74, ' ')).substr(0, 74))
        << c.what << "\n"
        << s.Dump();
    EXPECT_FALSE(s.Contains("wrack line")) << c.what;
    EXPECT_FALSE(s.Contains("THE MANOR for the first time")) << c.what;
  }
}

TEST_F(Walk, BlockedCellsSayWhyOrNothing) {
  Place(kLighthouse, 19, 12);
  WalkOneCell(session, 'S');
  EXPECT_EQ(Line1(), "A rockslide.  Three good strikes might shift it, Otto would say.");
  EXPECT_EQ(Line2(), "");
  Place(kBoardwalk, 19, 11);
  SetMessage(session, "", "");
  WalkOneCell(session, 'A');  // water
  WalkOneCell(session, 'D');  // water
  EXPECT_EQ(Where(), (TPlace{kBoardwalk, 19, 11}));
  EXPECT_EQ(Line1(), "");
  Place(kOrchard, 19, 1);
  SetDate(2026, 9, 4);
  WalkOneCell(session, 'W');
  EXPECT_EQ(Line1(), "No way through, that way.") << "the rockslide from the other side";
}

TEST_F(Walk, OpenSeaAndTheSurfOnGullRocks) {
  Place(kManor, 37, 7);
  WalkOneCell(session, 'D');
  EXPECT_EQ(Line1(), "Open sea.  Not today.");
  EXPECT_EQ(Screen().Text(4, 19, 21), "Open sea.  Not today.");
  SetDate(2026, 9, 6);
  Place(kStrand, 19, 1);
  WalkOneCell(session, 'W');
  EXPECT_EQ(Where(), (TPlace{kStrand, 19, 1}));
  EXPECT_EQ(Line1(), "Gull Rocks are under surf at HIGH tide.  The birds are elsewhere.");
  EXPECT_EQ(Line2(), "So are you.");
  session.TourMode = true;
  WalkOneCell(session, 'W');
  EXPECT_EQ(Where(), (TPlace{kGullRocks, 19, 13})) << "a tour walks the surf";
}

// Leaving the fog eastward at low tide without the roost: half the time the fog turns the
// caller around onto THE BOARDWALK.
TEST_F(Walk, TheFogTurnsCallersAroundHalfTheTime) {
  int turned = 0, through = 0;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    random.Seed(seed);
    Place(kFogBank, 37, 7);
    WalkOneCell(session, 'D');
    if (Where() == (TPlace{kBoardwalk, 19, 1})) {
      ++turned;
      EXPECT_EQ(Line1(), "The fog turns you around, gently, like a hand on the shoulder.");
    } else {
      ++through;
      EXPECT_EQ(Where(), (TPlace{kGullRocks, 1, 7}));
    }
  }
  EXPECT_GT(turned, 10);
  EXPECT_GT(through, 10);

  session.player.RoostFound = 1;
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    random.Seed(seed);
    Place(kFogBank, 37, 7);
    WalkOneCell(session, 'D');
    EXPECT_EQ(Where(), (TPlace{kGullRocks, 1, 7})) << "the roost found, the fog lets you go";
  }
}

TEST_F(Walk, AFogCrossingCountsAndPaysSaltOnceADay) {
  session.player.RoostFound = 1;  // no turning around
  SetDate(2026, 9, 6);            // the plank floats
  Place(kGullRocks, 1, 7);
  WalkOneCell(session, 'A');  // into the fog from GULL ROCKS
  EXPECT_EQ(Region(), kFogBank);
  Place(kFogBank, 37, 7);
  session.Walk.FogFrom = kGullRocks;
  session.player.Visited = 0xFFF;
  const uint8_t salt = session.player.Salt;
  WalkOneCell(session, 'D');  // back where they came from: no crossing
  EXPECT_EQ(session.player.FogCrossings, 0);

  WalkOneCell(session, 'A');  // into the fog again
  Place(kFogBank, 19, 13);
  WalkOneCell(session, 'S');  // out onto THE BOARDWALK: a crossing
  EXPECT_EQ(Region(), kBoardwalk);
  EXPECT_EQ(session.player.FogCrossings, 1);
  EXPECT_EQ(session.player.Salt, salt + 1);
  EXPECT_EQ(Line2(), "You crossed the fog and came out somewhere.  +1 SALT.");
  EXPECT_EQ(StoredPlayers()[0].FogCrossings, 1) << "saved on entering the region";

  WalkOneCell(session, 'W');  // back into the fog from THE BOARDWALK
  SetDate(2026, 9, 4);        // low tide: GULL ROCKS are out of the surf
  Place(kFogBank, 37, 7);
  WalkOneCell(session, 'D');  // out to GULL ROCKS: a second crossing, no more SALT today
  EXPECT_EQ(session.player.FogCrossings, 2);
  EXPECT_EQ(session.player.Salt, salt + 1);
  EXPECT_EQ(Line2(), "");
}

TEST_F(Walk, FogCrossingsStopAt255) {
  session.player.RoostFound = 1;
  session.player.FogCrossings = 255;
  Place(kFogBank, 37, 7);
  session.Walk.FogFrom = kBoardwalk;
  WalkOneCell(session, 'D');
  EXPECT_EQ(session.player.FogCrossings, 255);
}

TEST_F(Walk, TheFogCriesTowardTheRoost) {
  session.player.Charm = 10;
  session.player.Salt = 10;  // 145 %: always cries
  Place(kFogBank, 17, 7);
  WalkOneCell(session, 'D');
  EXPECT_EQ(Line1(), "A gull cries somewhere to the WEST.  Follow it.");
  Place(kFogBank, 13, 3);
  WalkOneCell(session, 'D');
  EXPECT_EQ(Line1(), "A gull cries somewhere to the SOUTH.  Follow it.") << "dx 1, dy 4";
}

TEST_F(Walk, FirstVisitsChartTheRegionAndPayANewShore) {
  SetDate(2026, 9, 6);
  Place(kStrand, 1, 7);
  session.player.Visited = 1u << kStrand;
  session.player.Charted = 1u << kStrand;
  WalkOneCell(session, 'A');
  EXPECT_EQ(Region(), kBoardwalk);
  EXPECT_EQ(Line1(), "You set foot on THE BOARDWALK for the first time.");
  EXPECT_EQ(Line2(), "A new shore.  +1 SALT.");
  EXPECT_TRUE(IsCharted(session.player, kBoardwalk));
  EXPECT_EQ(StoredPlayers()[0].Visited, (1u << kStrand) | (1u << kBoardwalk));
  WalkOneCell(session, 'D');
  EXPECT_EQ(Line1(), "") << "THE STRAND again: nothing to say";
  Place(kBoardwalk, 19, 1);
  WalkOneCell(session, 'W');
  EXPECT_EQ(Line1(), "You set foot on THE FOG BANK for the first time.");
  WalkOneCell(session, 'S');
  WalkOneCell(session, 'W');
  EXPECT_EQ(Line1(), "White.  All of it.  The gulls know the way; do you?");

  session.player.Salt = 10;
  AddPocket(session.player, kTideChart);  // its milestone long past
  Place(kStrand, 37, 7);
  session.player.Visited = 1u << kStrand;
  WalkOneCell(session, 'D');
  EXPECT_EQ(Line1(), "You set foot on THE ORCHARD for the first time.");
  EXPECT_EQ(Line2(), "") << "no SALT past 10, no note";
}

TEST_F(Walk, SalvageIsPickedUpOnce) {
  Place(kOrchard, 27, 9);
  WalkOneCell(session, 'D');
  EXPECT_TRUE(HasPocket(session.player, kDriftwoodPole));
  EXPECT_EQ(Line1(), "A branch, long and straight and already thinking about being a pole.");
  EXPECT_EQ(Line2(), "A DRIFTWOOD POLE.  The wreck is where the fishing is.");
  EXPECT_TRUE(HasPocket(StoredPlayers()[0], kDriftwoodPole));
  EXPECT_EQ(Screen().Char(28 + 21, 9 + 4), U' ') << "picked up";
  SetMessage(session, "", "");
  WalkOneCell(session, 'A');
  WalkOneCell(session, 'D');
  EXPECT_EQ(Line1(), "") << "nothing the second time";
}

// An ordinary step puts back the old cell and draws the face on the new one; the whole screen
// (some 2000 bytes) is drawn only on entering a region and after the things that ask for it.
TEST_F(Walk, AnOrdinaryStepRedrawsOnlyItsTwoCells) {
  session.player.TodayFlags = 0xFFF;
  Place(kStrand, 2, 7);
  DrawPlayer(session);
  for (int step = 0; step < 34; ++step) {
    const auto before = Screen();
    terminal.Mark();
    HandleWalkKey(session, 'D');
    DrawPlayer(session);
    EXPECT_LT(terminal.SinceMark().size(), 60u) << "step " << step;
    const auto after = Screen();
    int changed = 0;
    for (int row = 1; row <= 24; ++row) {
      for (int column = 1; column <= 80; ++column) {
        changed += before.Char(column, row) != after.Char(column, row) ||
                   before.Fg(column, row) != after.Fg(column, row);
      }
    }
    EXPECT_EQ(changed, 2) << "step " << step;
  }
  EXPECT_EQ(Where(), (TPlace{kStrand, 36, 7}));
}

TEST_F(Walk, TheMusicKey) {
  session.config.MusicAllowed = true;
  DrawWalkScreen(session);
  HandleWalkKey(session, 'X');
  EXPECT_TRUE(session.MusicOn);
  EXPECT_EQ(session.player.MusicPref, 1);
  EXPECT_EQ(StoredPlayers()[0].MusicPref, 1);
  EXPECT_EQ(Screen().Text(2, 11, 14), "[X] tunes: ON ");
  EXPECT_EQ(Music(), (std::vector<std::string>{"T180O3L16CDEFGAB O4C"}));
  HandleWalkKey(session, 'X');
  EXPECT_FALSE(session.MusicOn);
  EXPECT_EQ(StoredPlayers()[0].MusicPref, 0);
  EXPECT_EQ(Screen().Text(2, 11, 14), "[X] tunes: off");
  EXPECT_EQ(Music().size(), 1u);
}

TEST_F(Walk, TheMusicKeyDoesNothingWithMusicZero) {
  session.config.MusicAllowed = false;
  DrawWalkScreen(session);
  terminal.Mark();
  HandleWalkKey(session, 'X');
  EXPECT_FALSE(session.MusicOn);
  EXPECT_EQ(session.player.MusicPref, 0);
  EXPECT_TRUE(terminal.SinceMark().empty());
}

TEST_F(Walk, KeysInEveryFormAndQLeaves) {
  session.player.Visited = 1u << kStrand;
  session.player.PosX = 20;  // clear of the camp's door at 19,8
  session.player.PosY = 6;
  // Right, right (ESC O form), down (ESC [ form), left (d), up (w), then Q.
  terminal.KeyAfter(kKeyGapMs, "\x1b[C");
  terminal.KeyAfter(kKeyGapMs, "\x1bOC");
  terminal.KeyAfter(kKeyGapMs, "\x1b[B");
  Press("aWq");
  RunWalk();
  EXPECT_EQ(Where(), (TPlace{kStrand, 21, 6}));
  EXPECT_TRUE(session.Walk.Quit);
  EXPECT_EQ(StoredPlayers()[0].PosX, 21) << "saved on leaving";
}

TEST_F(Walk, AStoredPlaceThatIsClosedOrOffTheMapPutsTheCallerOnTheStrand) {
  const struct {
    uint8_t regionX, regionY, x, y;
  } cases[] = {{0, 0, 19, 13},  // the plank at low tide
               {3, 2, 1, 1},    // rock
               {7, 1, 18, 8},   // no such region
               {1, 9, 18, 8},  {1, 1, 0, 8}, {1, 1, 38, 8}, {1, 1, 18, 200}};
  for (const auto& c : cases) {
    TIslandPlayer& p = session.player;
    p.RegionX = c.regionX;
    p.RegionY = c.regionY;
    p.PosX = c.x;
    p.PosY = c.y;
    SettleOnOpenCell(session);
    EXPECT_EQ(Where(), (TPlace{kStrand, 18, 8})) << int{c.regionX} << "," << int{c.regionY};
  }
}

TEST_F(Walk, TheFirstWalkWakesOnTheStrand) {
  Press("q");
  RunWalk();
  EXPECT_EQ(Line1(), "The Strand.  Home, apparently.");
  EXPECT_EQ(Line2(), "You woke up here.  +1 SALT.");
  const TIslandPlayer stored = StoredPlayers()[0];
  EXPECT_EQ(stored.Salt, 1);
  EXPECT_EQ(stored.Visited, 1u << kStrand);
  EXPECT_TRUE(IsCharted(stored, kStrand));
  const auto s = ScreenAtKey(0);
  EXPECT_EQ(s.Text(4, 19, 30), "The Strand.  Home, apparently.");
  EXPECT_EQ(s.Text(4, 20, 27), "You woke up here.  +1 SALT.");
}

// Directions in the order W, A, S, D.
constexpr char kKeys[] = {'W', 'A', 'S', 'D'};
constexpr int kDx[] = {0, -1, 0, 1};
constexpr int kDy[] = {-1, 0, 1, 0};

// Cells a walk may use without stopping anywhere: open ground, the plank, the cleared slide.
bool Plain(int region, int x, int y) {
  const char cell = CellAt(region, x, y);
  return cell == ' ' || cell == '=' || cell == 'R' || cell == '*' || cell == 'X';
}

// Keys from (x, y) to (tx, ty) inside one region over plain cells, by breadth-first search.
std::optional<std::string> PathInside(int region, int tide, int x, int y, int tx, int ty) {
  std::map<std::pair<int, int>, std::pair<std::pair<int, int>, char>> came;
  std::deque<std::pair<int, int>> open{{x, y}};
  came[{x, y}] = {{x, y}, 0};
  while (!open.empty()) {
    const auto [cx, cy] = open.front();
    open.pop_front();
    if (cx == tx && cy == ty) {
      std::string keys;
      for (std::pair<int, int> at{tx, ty}; at != std::pair<int, int>{x, y}; at = came[at].first) {
        keys.insert(keys.begin(), came[at].second);
      }
      return keys;
    }
    for (int d = 0; d < 4; ++d) {
      const int nx = cx + kDx[d], ny = cy + kDy[d];
      if (!IsPassable(region, nx, ny, tide, true) || !Plain(region, nx, ny)) continue;
      if (came.count({nx, ny})) continue;
      came[{nx, ny}] = {{cx, cy}, kKeys[d]};
      open.push_back({nx, ny});
    }
  }
  return std::nullopt;
}

// Every passage of the island walked both ways through the walking loop's own keys: at high
// tide for the plank, at low tide for GULL ROCKS (the roost found, so the fog lets callers
// through).
TEST_F(Walk, AWalkOverEveryEdgeOfTheIsland) {
  TIslandPlayer& p = session.player;
  p.RockslideShifted = 1;
  p.RoostFound = 1;
  p.Visited = 0xFFF;
  p.Charted = 0xFFF;
  p.TodayFlags = 0xFFF;
  struct TEdge {
    int region;
    char key;
    int x, y;
  };
  std::vector<TEdge> edges;
  for (int region = 0; region < kRegions; ++region) {
    for (int i = 1; i <= 37; ++i) {
      const TEdge candidates[] = {
          {region, 'W', i, 1}, {region, 'S', i, 13}, {region, 'A', 1, i}, {region, 'D', 37, i}};
      for (const TEdge& e : candidates) {
        if (e.y > 13 || CellAt(region, e.x, e.y) == '#' || CellAt(region, e.x, e.y) == '~')
          continue;
        if (EdgeTarget(region, e.key, e.x, e.y)) edges.push_back(e);
      }
    }
  }
  ASSERT_EQ(edges.size(), 30u);
  int crossed = 0;
  for (const TEdge& e : edges) {
    const auto target = EdgeTarget(e.region, e.key, e.x, e.y);
    const bool gullRocks = e.region == kGullRocks || target->Region == kGullRocks;
    SetDate(2026, 9, gullRocks ? 4 : 6);
    const int tide = gullRocks ? 0 : 2;
    // Start on some open cell of the region and walk to the edge cell.
    TPlace start{e.region, 0, 0};
    for (int y = 1; y <= 13 && start.Column == 0; ++y) {
      for (int x = 1; x <= 37 && start.Column == 0; ++x) {
        if (Plain(e.region, x, y) && PathInside(e.region, tide, x, y, e.x, e.y))
          start = {e.region, x, y};
      }
    }
    ASSERT_NE(start.Column, 0) << RegionName(e.region);
    Place(start.Region, start.Column, start.Row);
    const std::string path = *PathInside(e.region, tide, start.Column, start.Row, e.x, e.y);
    for (char key : path) HandleWalkKey(session, static_cast<uint8_t>(key));
    ASSERT_EQ(Where(), (TPlace{e.region, e.x, e.y}))
        << RegionName(e.region) << " from " << start.Column << "," << start.Row << " by " << path;
    HandleWalkKey(session, static_cast<uint8_t>(e.key));
    EXPECT_EQ(Where(), *target) << RegionName(e.region) << " " << e.key << " at " << e.x << ","
                                << e.y;
    crossed += Where() == *target;
  }
  EXPECT_EQ(crossed, 30);
}

}  // namespace
}  // namespace island
