// The Lamp Room (booth 5): a storm, a turning beam and eight ships; SPACE when the beam is on
// a ship turns her from the rocks.
#include <string>

#include "common/screen_kit.h"
#include "common/text_format.h"
#include "island/booths/booth_pieces.h"
#include "island/eggs/eggs.h"
#include "island/games/game_screen.h"
#include "island/games/games.h"
#include "island/games/lamp_rules.h"
#include "island/screen/island_kit.h"
#include "island/screen/tunes.h"

namespace island {
namespace {

constexpr uint8_t kShipGlyph = 30;
constexpr uint8_t kRayGlyph = 249;   // a dim ray the beam has left
constexpr uint8_t kBeamGlyph = 254;  // the beam, bright

struct TShip {
  bool active = false;
  int direction = 0;
  int timer = 0;
};

const TDirection& Direction(int d) { return kDirections[static_cast<size_t>(d)]; }
std::string NameOf(int d) { return std::string(Direction(d).Name); }

// Row 20's messages, padded to the longest of them so that none leaves another's tail.
constexpr int kMessageWidth = 58;
void ShowMessage(doorkit::Kit& kit, int colour, std::string text) {
  if (text.size() < kMessageWidth) text.resize(kMessageWidth, ' ');
  WriteAt(kit, 4, 20, colour, text);
}

// The beam itself is a row of bright squares, so that it stands out from the dim dots of the
// rays it has left even where colours are hard to tell apart.
void DrawBeam(doorkit::Kit& kit, int direction, bool bright) {
  for (int k = 1; k <= kBeamDots; ++k) {
    const TCell dot = BeamDot(direction, k);
    WriteAt(kit, dot.column, dot.row, bright ? 14 : 8, Glyph(bright ? kBeamGlyph : kRayGlyph));
  }
}

// Row 3: the ships come so far and those saved, told again whenever either changes.
void ShowCount(doorkit::Kit& kit, int come, int saved) {
  WriteAt(kit, 4, 3, 15, FormatText("Ships %d of 8   Saved %d", come, saved));
}

void DrawShip(doorkit::Kit& kit, int direction, int colour, std::string_view glyph) {
  WriteAt(kit, Direction(direction).Column + 2, Direction(direction).Row, colour, glyph);
}

}  // namespace

int PlayLampRoom(TSession& s) {
  doorkit::Kit& kit = s.kit;
  DrawBoothHeader(s, "THE LAMP ROOM");
  DrawBoothLegacyLine(s, 5);
  WriteCentered(kit, 4, 7, "A storm.  The beam turns.  Eight ships.  The keeper watches.");
  WriteCentered(kit, 19, 7,
                "SPACE when the beam points at a ship, before the rocks take it.  [Q] quits.");
  for (const TDirection& d : kDirections) WriteAt(kit, d.Column - 1, d.Row, 8, d.Name);
  WriteAt(kit, kLampColumn, kLampRow, 15, Glyph(15));
  PlayTune(s, TuneStorm);

  int beam = 0;
  int turn = 1;
  int saved = 0;
  int come = 0;
  TShip ship;
  common::DrainKeys(kit);  // keys typed before the storm shows are not presses
  for (int tick = 0; tick < kLampTickLimit; ++tick) {
    if (!ship.active && come < kShips && s.random.Between(0, 3) == 0) {
      ship = {true, s.random.Between(0, 7), ShipTimer(s.player.Nerve)};
      ++come;
      DrawShip(kit, ship.direction, 11, Glyph(kShipGlyph));
      ShowCount(kit, come, saved);
    }
    DrawBeam(kit, beam, false);
    beam = TurnBeam(beam, turn);
    DrawBeam(kit, beam, true);
    ParkCursor(kit);

    // A press counts for the beam on screen when it came; one press a tick.
    TFrameWait frame(kit, 230 + s.player.Nerve);
    bool pressed = false;
    while (const char key = frame.Key(" Q")) {
      if (key == 'Q') return 15 * saved;
      if (pressed || !ship.active) continue;
      pressed = true;
      if (beam == ship.direction || LuckyPress(s.random.Between(0, 99), s.player.Luck)) {
        ++saved;
        PlayTune(s, TuneHit);
        DrawShip(kit, ship.direction, 10, Glyph(kShipGlyph));
        ShowMessage(kit, 10,
                    FormatText("The %s ship sees the light.  She turns.        ",
                               NameOf(ship.direction).c_str()));
        ship.active = false;
        ShowCount(kit, come, saved);
      } else {
        ShowMessage(kit, 8, "Not there.  Keep turning.                      ");
      }
      ParkCursor(kit);
    }
    if (ship.active && --ship.timer <= 0) {
      PlayTune(s, TuneMiss);
      DrawShip(kit, ship.direction, 12, "x");
      ShowMessage(kit, 12,
                  FormatText("The %s ship goes onto the rocks.  Nobody drowns.  Still.  ",
                             NameOf(ship.direction).c_str()));
      ship.active = false;
    }
    if (s.random.Between(0, 8) == 0) turn = -turn;
    if (come == kShips && !ship.active) {
      // The last ship's fate stays a frame before the storm's end is told.
      ParkCursor(kit);
      kit.KitDelay(230 + s.player.Nerve);
      break;
    }
  }

  const int score = LampScore(saved);
  ClearRows(kit, 20, 22);
  if (saved == kShips) {
    PlayTune(s, TuneWin);
    WriteCentered(kit, 20, 15,
                  "EIGHT OF EIGHT.  Not one ship lost.  The keeper says nothing, loudly.");
  } else {
    WriteCentered(kit, 20, 11, FormatText("%d of 8 saw the light.  The storm blows out.", saved));
  }
  kit.KitDelay(1500);
  // The egg's screen comes after the pause, so that the line above is read first.
  if (saved == kShips) FoundEasterEgg(s, kLampEgg);
  return score;
}

}  // namespace island
