// The Crab Derby (booth 3): pick one of four crabs, cheer it on with SPACE, win by claws.
#include "island/games/crab_derby.h"

#include <string>

#include "common/screen_kit.h"
#include "common/text_format.h"
#include "island/booths/booth_pieces.h"
#include "island/eggs/eggs.h"
#include "island/games/crab_rules.h"
#include "island/games/game_screen.h"
#include "island/games/games.h"
#include "island/screen/island_kit.h"
#include "island/screen/tunes.h"

namespace island {
namespace {

constexpr int kTickMs = 180;
constexpr int kResultMs = 1400;
constexpr int kCheerRow = 20;
constexpr uint8_t kCrabGlyph = 234;
constexpr uint8_t kDot = 250;

const TCrab& Crab(int crab) { return kCrabTable[static_cast<size_t>(crab - 1)]; }

}  // namespace

void DrawLanes(doorkit::Kit& kit) {
  for (int crab = 1; crab <= kCrabs; ++crab) {
    const TCrab& c = Crab(crab);
    WriteAt(kit, 2, c.Row, c.Colour, std::to_string(crab));
    WriteAt(kit, kCrabLaneColumn, c.Row, 8, common::Repeat(kDot, kCrabFinish));
    WriteAt(kit, 66, c.Row, 15, "|");
    WriteAt(kit, 68, c.Row, c.Colour, c.Name);
  }
}

bool CheerPressed(doorkit::Kit& kit) {
  bool cheering = false;
  while (const char key = WaitingKey(kit)) {
    if (key == ' ') cheering = true;
  }
  return cheering;
}

namespace {

// One tick of the race. A crab that moves leaves dots behind it; a crab is drawn only when it
// has moved or was never drawn, so a tick sends only what changed.
void RaceTick(TSession& s, TRace& race, bool cheering, std::array<bool, kCrabs>& drawn) {
  doorkit::Kit& kit = s.kit;
  for (int crab = 1; crab <= kCrabs; ++crab) {
    if (race.Place(crab) != 0) continue;
    const TCrab& c = Crab(crab);
    const int step = CrabStep(s.random, race, crab, cheering, s.player.Nerve);
    if (step > 0) {
      WriteAt(kit, race.Position(crab) + kCrabLaneColumn, c.Row, 8, common::Repeat(kDot, step));
      MoveCrab(race, crab, step);
    }
    if (step > 0 || !drawn[static_cast<size_t>(crab - 1)]) {
      WriteAt(kit, race.Position(crab) + kCrabLaneColumn, c.Row, c.Colour, Glyph(kCrabGlyph));
      drawn[static_cast<size_t>(crab - 1)] = true;
    }
  }
  ++race.ticks;
  NoteHalfway(race);
}

int ShowResult(TSession& s, const TRace& race) {
  doorkit::Kit& kit = s.kit;
  const int place = race.Place(race.picked);
  const int margin = RaceMargin(race);
  const int score = DerbyScore(place, margin);
  ClearRows(kit, 20, 22);
  switch (place) {
    case 1:
      PlayTune(s, TuneWin);
      WriteCentered(kit, 20, 10,
                    FormatText("%s WINS!  By %d claws, all told.",
                               std::string(Crab(race.picked).Name).c_str(), margin));
      break;
    case 2:
      PlayTune(s, TuneHit);
      WriteCentered(kit, 20, 14, "Second.  Photo finish, if anyone had a camera.");
      break;
    case 3:
      PlayTune(s, TuneMiss);
      WriteCentered(kit, 20, 7, "Third.  A respectable scuttle.");
      break;
    default:
      PlayTune(s, TuneMiss);
      WriteCentered(kit, 20, 8, "Last.  He looked at the sea for a while.  Same.");
      break;
  }
  return score;
}

}  // namespace

int PlayCrabDerby(TSession& s) {
  doorkit::Kit& kit = s.kit;
  // Keys typed before the lanes show are dropped; one typed once the pick is asked counts.
  common::DrainKeys(kit);
  DrawBoothHeader(s, "CRAB DERBY");
  DrawBoothLegacyLine(s, 3);
  WriteCentered(kit, 4, 7, "Pick your crab [1-4].  Then SPACE to CHEER - nerve-weighted surges.");
  WriteCentered(kit, 19, 7, "The island's own chaos.  [Q] quits before the gun.");
  DrawLanes(kit);
  const char key = ReadOneOf(kit, "1234Q");
  if (key == 'Q') return 0;
  TRace race(key - '0');
  WriteAt(kit, 4, 3, 15, FormatText("You: %s", std::string(Crab(race.picked).Name).c_str()));
  PlayTune(s, TuneGun);
  std::array<bool, kCrabs> drawn{};
  bool cheerShown = false;  // row 20 starts blank
  do {
    const bool cheering = CheerPressed(kit);
    RaceTick(s, race, cheering, drawn);
    if (cheering != cheerShown) {
      WriteAt(kit, 4, kCheerRow, cheering ? 11 : 0,
              cheering ? "GO GO GO GO GO      " : std::string(20, ' '));
      cheerShown = cheering;
    }
    ParkCursor(kit);
    kit.KitDelay(kTickMs);
  } while (!RaceOver(race));
  PlaceStragglers(race);
  const int score = ShowResult(s, race);
  kit.KitDelay(kResultMs);
  // The egg's screen comes after the pause, so that the result is read first.
  if (race.Place(race.picked) == 1 && race.picked == kSlowOne && race.cameFromBehind) {
    FoundEasterEgg(s, kSlowOneEgg);
  }
  return score;
}

}  // namespace island
