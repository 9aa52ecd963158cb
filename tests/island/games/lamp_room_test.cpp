#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "island/games/games.h"
#include "island/games/lamp_rules.h"
#include "tests/island/games/game_bench.h"

namespace island {
namespace {

// When the caller presses SPACE: given the ship's number (1..8), whether the beam is on it
// and how many presses came before.
using TPolicy = std::function<bool(int ship, bool beamOnShip, int presses)>;

struct TStorm {
  int saved = 0;
  int come = 0;
  int ticks = 0;
  bool luckyPress = false;  // a press with the beam elsewhere saved a ship
};

// The storm as the game plays it from a generator seeded alike, pressed by the policy.
TStorm SimulateStorm(uint64_t seed, int nerve, int luck, const TPolicy& press) {
  common::Random twin(seed);
  TStorm storm;
  int beam = 0, turn = 1, direction = 0, timer = 0, presses = 0;
  bool active = false;
  for (int tick = 0; tick < kLampTickLimit; ++tick) {
    storm.ticks = tick + 1;
    if (!active && storm.come < kShips && twin.Between(0, 3) == 0) {
      active = true;
      direction = twin.Between(0, 7);
      timer = ShipTimer(nerve);
      ++storm.come;
    }
    beam = TurnBeam(beam, turn);
    if (active && press(storm.come, beam == direction, presses)) {
      ++presses;
      const bool on = beam == direction;
      if (on || LuckyPress(twin.Between(0, 99), luck)) {
        ++storm.saved;
        storm.luckyPress = storm.luckyPress || !on;
        active = false;
      }
    }
    if (active && --timer <= 0) active = false;
    if (twin.Between(0, 8) == 0) turn = -turn;
    if (storm.come == kShips && !active) break;
  }
  return storm;
}

// The ship of this number is out there and the bright beam points at it (or, when on is
// false, somewhere else).
ScreenTest ShipInBeam(int ship, bool on) {
  const std::string count = "Ships " + std::to_string(ship) + " of 8";
  return [=](const VirtualScreen& screen) {
    if (!screen.Contains(count)) return false;
    for (int d = 0; d < 8; ++d) {
      const TDirection& dir = kDirections[static_cast<std::size_t>(d)];
      if (screen.Cp437At(dir.Column + 2, dir.Row) != 30 ||
          screen.Fg(dir.Column + 2, dir.Row) != 11) {
        continue;
      }
      // The beam's far end: no other beam passes there.
      const TCell dot = BeamDot(d, kBeamDots);
      return (screen.Fg(dot.column, dot.row) == 14) == on;
    }
    return false;
  };
}

// The first tick that shows the first ship in the beam, as the game plays it from a generator
// seeded alike with no press before it: whether there is one before the ship is lost, and
// whether the beam turns back right after it.
struct TFirstChance {
  bool found = false;
  bool turnsBack = false;
};
TFirstChance FirstChance(uint64_t seed, int nerve) {
  common::Random twin(seed);
  int beam = 0, turn = 1, direction = 0, timer = 0;
  bool active = false;
  for (int tick = 0; tick < kLampTickLimit; ++tick) {
    if (!active && twin.Between(0, 3) == 0) {
      active = true;
      direction = twin.Between(0, 7);
      timer = ShipTimer(nerve);
    }
    beam = TurnBeam(beam, turn);
    if (active && beam == direction) return {true, twin.Between(0, 8) == 0};
    if (active && --timer <= 0) return {};
    if (twin.Between(0, 8) == 0) turn = -turn;
  }
  return {};
}

class LampRoomTest : public GameBench {
 protected:
  uint64_t SeedWhere(int nerve, int luck, const TPolicy& press,
                     const std::function<bool(const TStorm&)>& want) {
    for (uint64_t seed = 1;; ++seed) {
      if (want(SimulateStorm(seed, nerve, luck, press))) return seed;
    }
  }
};

TEST_F(LampRoomTest, EightOfEightScores150AndFindsTheEgg) {
  const TPolicy always = [](int, bool on, int) { return on; };
  const uint64_t seed = SeedWhere(0, 0, always, [](const TStorm& s) { return s.saved == 8; });
  Seed(seed);
  for (int ship = 1; ship <= 8; ++ship) When(ShipInBeam(ship, true), " ");
  for (int i = 0; i < 4; ++i) WhenAsked(AnyScreen(), " ");  // the egg's screen
  EXPECT_EQ(PlayLampRoom(session), 150);
  EXPECT_EQ(session.player.Eggs[kLampEgg - 1], 1);
  EXPECT_EQ(StrayControls(), 0);
  const VirtualScreen end = ScreenAtPause(1500);
  EXPECT_EQ(end.Find("EIGHT OF EIGHT.  Not one ship lost.  The keeper says nothing, loudly."),
            (VirtualScreen::Position{6, 20}));
  EXPECT_EQ(end.Fg(6, 20), 15);
  EXPECT_EQ(end.Music().back(), "T170O3L8CEGO4L4C");
}

TEST_F(LampRoomTest, SixSavedScore90AndTheOthersGoOntoTheRocks) {
  const TPolicy six = [](int ship, bool on, int) { return on && ship <= 6; };
  const uint64_t seed = SeedWhere(0, 0, six, [](const TStorm& s) { return s.saved == 6; });
  Seed(seed);
  for (int ship = 1; ship <= 6; ++ship) When(ShipInBeam(ship, true), " ");
  EXPECT_EQ(PlayLampRoom(session), 90);
  EXPECT_EQ(session.player.Eggs[kLampEgg - 1], 0);
  const VirtualScreen end = ScreenAtPause(1500);
  EXPECT_EQ(end.Find("6 of 8 saw the light.  The storm blows out."),
            (VirtualScreen::Position{19, 20}));
  EXPECT_EQ(end.Fg(19, 20), 11);
  // Two wrecks; the second may find the line still on the screen.
  EXPECT_GE(Sent("goes onto the rocks.  Nobody drowns.  Still.  "), 1);
  // A lost ship is an x in red where she was.
  int wrecks = 0;
  for (const TDirection& d : kDirections) {
    if (end.Cp437At(d.Column + 2, d.Row) == 'x') {
      ++wrecks;
      EXPECT_EQ(end.Fg(d.Column + 2, d.Row), 12);
    }
  }
  EXPECT_GE(wrecks, 1);
}

TEST_F(LampRoomTest, TheStormTheLampTheBeamAndASavedShip) {
  const TPolicy first = [](int ship, bool on, int) { return on && ship == 1; };
  const uint64_t seed = SeedWhere(0, 0, first, [](const TStorm& s) { return s.saved >= 1; });
  Seed(seed);
  When(ShipInBeam(1, true), " ");
  When(Showing("sees the light"), "q");
  EXPECT_EQ(PlayLampRoom(session), 15);
  const VirtualScreen end = Screen();
  EXPECT_EQ(end.Find("A storm.  The beam turns.  Eight ships.  The keeper watches."),
            (VirtualScreen::Position{11, 4}));
  EXPECT_EQ(end.Find("SPACE when the beam points at a ship, before the rocks take it.  [Q] quits."),
            (VirtualScreen::Position{3, 19}));
  for (const TDirection& d : kDirections) {
    EXPECT_EQ(end.Text(d.Column - 1, d.Row, static_cast<int>(d.Name.size())), d.Name);
    EXPECT_EQ(end.Fg(d.Column - 1, d.Row), 8);
  }
  EXPECT_EQ(end.Cp437At(40, 11), 15);
  EXPECT_EQ(end.Fg(40, 11), 15);
  EXPECT_EQ(end.Music().front(), "T120O1L32CDCEL16CL8C");
  // One beam bright, the ones it has left dim (the first dots of NE and E share a cell).
  std::set<std::pair<int, int>> bright;
  for (int d = 0; d < 8; ++d) {
    for (int k = 1; k <= kBeamDots; ++k) {
      const TCell dot = BeamDot(d, k);
      if (end.Cp437At(dot.column, dot.row) == 254 && end.Fg(dot.column, dot.row) == 14) {
        bright.insert({dot.column, dot.row});
      }
    }
  }
  EXPECT_EQ(bright.size(), static_cast<std::size_t>(kBeamDots));
  const auto saved = end.Find("ship sees the light.  She turns.");
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->row, 20);
  EXPECT_EQ(end.Fg(4, 20), 10);
  EXPECT_EQ(end.Text(4, 3, 6), "Ships ");
  EXPECT_EQ(end.Fg(4, 3), 15);
  // A tick sends the two beams' ten dots and little else.
  EXPECT_LE(MaxFrameBytes(230), 120u);
}

TEST_F(LampRoomTest, SpaceWithNoShipOutDoesNothing) {
  // A seed whose first tick brings no ship.
  uint64_t seed = 1;
  while (common::Random(seed).Between(0, 3) == 0) ++seed;
  Seed(seed);
  When(Both(CellIs(40, 11, 15), [](const VirtualScreen& s) { return !s.Contains("Ships"); }), " ");
  When(Showing("Ships 1 of 8"), "q");
  EXPECT_EQ(PlayLampRoom(session), 0);
  EXPECT_EQ(Sent("Not there."), 0);
  EXPECT_EQ(Sent("sees the light"), 0);
  EXPECT_EQ(Screen().Row(20), std::string(80, ' '));
}

TEST_F(LampRoomTest, ALuckyPressSavesAShipWithTheBeamElsewhere) {
  session.player.Luck = 10;
  const TPolicy wrongBeam = [](int ship, bool on, int presses) {
    return !on && ship == 1 && presses == 0;
  };
  const uint64_t seed = SeedWhere(0, 10, wrongBeam, [](const TStorm& s) { return s.luckyPress; });
  Seed(seed);
  When(ShipInBeam(1, false), " ");
  When(Showing("sees the light"), "q");
  EXPECT_EQ(PlayLampRoom(session), 15);
  EXPECT_EQ(Sent("Not there."), 0);
}

TEST_F(LampRoomTest, AMissedPressSaysNotThere) {
  const TPolicy wrongBeam = [](int ship, bool on, int presses) {
    return !on && ship == 1 && presses == 0;
  };
  const uint64_t seed = SeedWhere(0, 0, wrongBeam, [](const TStorm& s) { return s.come >= 1; });
  Seed(seed);
  When(ShipInBeam(1, false), " ");
  When(Showing("Not there."), "q");
  EXPECT_EQ(PlayLampRoom(session), 0);
  const VirtualScreen end = Screen();
  EXPECT_EQ(end.Text(4, 20, 47), "Not there.  Keep turning.                      ");
  EXPECT_EQ(end.Fg(4, 20), 8);
}

// The rocks' line is the longest: a shorter line after it leaves none of its tail.
TEST_F(LampRoomTest, AShortMessageReplacesALongOneWhole) {
  const TPolicy second = [](int ship, bool on, int presses) {
    return !on && ship == 2 && presses == 0;
  };
  const uint64_t seed = SeedWhere(0, 0, second, [](const TStorm& s) { return s.come >= 2; });
  Seed(seed);
  When(ShipInBeam(2, false), " ");
  When(Showing("Not there."), "q");
  EXPECT_EQ(PlayLampRoom(session), 0);
  EXPECT_EQ(Sent("goes onto the rocks."), 1);
  EXPECT_EQ(Screen().Row(20), "   Not there.  Keep turning." + std::string(52, ' '));
}

// A press typed partway through the frame that shows the beam on the ship saves her, though
// the beam has moved on by the next frame: mid-turn, and where the beam turns back.
TEST_F(LampRoomTest, APressCountsForTheBeamOnScreenWhenItCame) {
  for (const bool turnsBack : {false, true}) {
    SCOPED_TRACE(turnsBack ? "the beam turns back after that frame" : "the beam turns on");
    uint64_t seed = 1;
    while (true) {
      const TFirstChance chance = FirstChance(seed, 0);
      if (chance.found && chance.turnsBack == turnsBack) break;
      ++seed;
    }
    terminal.ForgetReactions();
    Seed(seed);
    WhenAfter(ShipInBeam(1, true), 200, " ");
    When(Showing("sees the light"), "q");
    EXPECT_EQ(PlayLampRoom(session), 15);
    EXPECT_EQ(Sent("Not there."), 0);
  }
}

// The count on row 3 tells a save at once, and the beam is squares against the rays' dots.
TEST_F(LampRoomTest, TheCountTellsASaveAtOnceAndTheBeamStandsOut) {
  const TPolicy first = [](int ship, bool on, int) { return on && ship == 1; };
  Seed(SeedWhere(0, 0, first, [](const TStorm& s) { return s.saved >= 1; }));
  When(ShipInBeam(1, true), " ");
  When(Showing("sees the light"), "q");
  EXPECT_EQ(PlayLampRoom(session), 15);
  const VirtualScreen end = Screen();
  const std::string count = "Ships 1 of 8   Saved 1";
  for (int i = 0; i < static_cast<int>(count.size()); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(end.Cp437At(4 + i, 3), static_cast<unsigned char>(count[static_cast<size_t>(i)]));
    EXPECT_EQ(end.Fg(4 + i, 3), 15);
  }
  // Which beam is bright: the direction whose far end is a square.
  int lit = -1;
  for (int d = 0; d < 8; ++d) {
    const TCell far = BeamDot(d, kBeamDots);
    if (end.Cp437At(far.column, far.row) == 254) lit = d;
  }
  ASSERT_GE(lit, 0);
  for (int d = 0; d < 8; ++d) {
    for (int k = 1; k <= kBeamDots; ++k) {
      const TCell dot = BeamDot(d, k);
      bool onBeam = false;
      for (int j = 1; j <= kBeamDots; ++j) onBeam = onBeam || BeamDot(lit, j) == dot;
      SCOPED_TRACE(std::to_string(d) + "/" + std::to_string(k));
      const int glyph = end.Cp437At(dot.column, dot.row);
      if (onBeam) {
        EXPECT_EQ(glyph, 254);
        EXPECT_EQ(end.Fg(dot.column, dot.row), 14);
      } else if (glyph != ' ') {  // a ray the beam has left: a dim dot
        EXPECT_EQ(glyph, 249);
        EXPECT_EQ(end.Fg(dot.column, dot.row), 8);
      }
    }
  }
}

}  // namespace
}  // namespace island
