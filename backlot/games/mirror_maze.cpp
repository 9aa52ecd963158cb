// The Mirror Maze: one walk through today's face in 150 steps; mirrors jump to their twins, the
// false mirror lets the caller through to a hidden room and its shard (page 2, The Hand Mirror),
// and a reflection that blinks first for one who stands still beside it (egg 6).
#include <string>

#include "backlot/files/player_file.h"
#include "backlot/games/game_keys.h"
#include "backlot/games/mirror_rules.h"
#include "backlot/lot/awards.h"
#include "backlot/lot/booths.h"
#include "backlot/lot/screen.h"
#include "backlot/lot/tunes.h"
#include "common/arrow_keys.h"
#include "common/date_stamp.h"
#include "common/screen_kit.h"
#include "common/text_format.h"

namespace backlot {

namespace {

using common::Glyph;
using common::WriteAt;
using common::WriteCentered;
namespace mm = mirror;
using mm::TCell;

constexpr int kStepsRow = 18, kHintColumn = 24, kMessageRow = 20;
constexpr int kReflectionEgg = 6;
constexpr int kMazePage = 2;
constexpr int kStillnessPauseMs = 250;
constexpr int kLookingBackWaits = 20, kBlinkWaits = 40;  // ten seconds of stillness
constexpr const char* kHint = "...your reflection lags a half-step...";

void DrawCell(TSession& s, int face, TCell cell) {
  const mm::TLook look = mm::LookOf(mm::CellAt(face, cell), s.TourMode);
  WriteAt(s.kit, mm::ScreenColumn(cell.X), mm::ScreenRow(cell.Y), look.Colour, Glyph(look.Glyph));
}

void DrawScreen(TSession& s, int face) {
  BoothHeader(s, "THE MIRROR MAZE");
  WriteCentered(s.kit, 4, 7, "The bright squares are MIRRORS - step on one, arrive at its twin.");
  WriteCentered(s.kit, 19, 7, "Find the exit.  Arrows or WASD.  [Q] gives up.");
  for (int y = 1; y <= mm::kHeight; ++y) {
    for (int x = 1; x <= mm::kWidth; ++x) DrawCell(s, face, {x, y});
  }
}

void Say(TSession& s, int colour, const char* text) {
  ClearCells(s, 4, kMessageRow, 74);
  WriteAt(s.kit, 4, kMessageRow, colour, text);
}

const char* ShardNumeral(int face) { return face == 1 ? "I" : face == 2 ? "II" : "III"; }

Keepsake ShardOf(int face) { return static_cast<Keepsake>(kMirrorShard1 + face - 1); }

// Every shard held once this face's shard is added.
bool HoldsEveryShardWith(const TBacklotPlayer& p, int face) {
  for (int f = 1; f <= mm::kFaces; ++f) {
    if (f != face && !p.Holds(ShardOf(f))) return false;
  }
  return true;
}

// The room behind the false mirror: the face's shard, The Hand Mirror once all three are held,
// and page 2 the first time, all saved before the first key wait (a room whose shard is held is
// floor, so a page left for after a key could be lost for good to a caller who drops).
void HiddenRoom(TSession& s, int face) {
  doorkit::Kit& kit = s.kit;
  const uint8_t pageBit = 1u << (kMazePage - 1);
  const bool newPage = (s.player.LogPages & pageBit) == 0;
  const bool joined = !s.player.Holds(kHandMirror) && HoldsEveryShardWith(s.player, face);
  s.player.Give(ShardOf(face));
  if (joined) s.player.Give(kHandMirror);
  s.player.LogPages |= pageBit;
  SaveBacklotPlayer(s);
  kit.KitClearScreen();
  WriteCentered(kit, 8, 15, "A room the maze denies having.");
  WriteCentered(kit, 10, 7,
                common::FormatText("On a velvet stool: MIRROR SHARD %s.  It shows you from an",
                                   ShardNumeral(face)));
  WriteCentered(kit, 11, 7, "angle no mirror should know.");
  if (joined) {
    WriteCentered(kit, 13, 14, "Three shards... they pull together into THE HAND MIRROR.");
    WriteCentered(kit, 14, 8, "(Closing Night gate: open, if your wins are earned.)");
  } else {
    WriteCentered(kit, 13, 8, "(the maze rearranges daily - the other shards hide in its");
    WriteCentered(kit, 14, 8, " other faces.  come back tomorrow, and the day after.)");
  }
  common::PressAnyKey(kit, 17);
  if (newPage) {
    // The page comes after a second key: its prompt replaces the first, never stands beside it.
    ClearCells(s, 1, 17, 80);
    WriteCentered(kit, 16, 6, "Under the stool, folded small: a page of the log.");
    common::PressAnyKey(kit, 18);
    ShowLogPage(s, kMazePage);
  }
}

// Stands still beside the false mirror until a key comes (true) or the reflection blinks first
// (false: egg 6 found and the maze drawn again).
bool WaitBesideTheMirror(TSession& s, int face) {
  for (int wait = 1; !s.kit.KitKeyPressed(); ++wait) {
    s.kit.KitDelay(kStillnessPauseMs);
    ParkCursor(s);
    if (wait == kLookingBackWaits) {
      ClearCells(s, kHintColumn, kStepsRow, 40);
      WriteAt(s.kit, kHintColumn, kStepsRow, 8, "...it is looking back at you...");
      ParkCursor(s);
    }
    if (wait == kBlinkWaits) {
      AwardEgg(s, kReflectionEgg);
      DrawScreen(s, face);
      return false;
    }
  }
  return true;
}

}  // namespace

int MirrorMaze(TSession& s) {
  const int face = mm::FaceOfDay(common::TodayStamp(s.kit.GetClock()));
  const TCell falseMirror = mm::FalseMirror(face);
  const int radius = s.player.Holds(kCyanGlassShard) ? 3 : 2;
  const auto eggFound = [&s] { return s.player.EggFound[kReflectionEgg - 1] != 0; };

  DrawScreen(s, face);
  TCell at = mm::kStart;
  int steps = mm::kSteps;
  bool passed = false, hintShown = false;
  while (true) {
    WriteAt(s.kit, 4, kStepsRow, 14, common::FormatText("Steps left: %-4d", steps));
    if (!passed && !eggFound() && mm::Distance(at, falseMirror) <= radius) {
      if (!hintShown) WriteAt(s.kit, kHintColumn, kStepsRow, 8, kHint);
      hintShown = true;
    } else if (hintShown) {
      ClearCells(s, kHintColumn, kStepsRow, 40);
      hintShown = false;
    }
    WriteAt(s.kit, mm::ScreenColumn(at.X), mm::ScreenRow(at.Y), 14, Glyph(1));
    ParkCursor(s);
    if (mm::Distance(at, falseMirror) == 1 && !eggFound() && !WaitBesideTheMirror(s, face)) {
      continue;
    }

    const char key = static_cast<char>(common::ReadArrowKey(s.kit));
    if (key == 'Q') return 0;
    const TCell target = mm::Target(at, key);
    const char kind = mm::CellAt(face, target);
    if (target == at || kind == '#') continue;

    if (kind == '%') {
      passed = true;
      ClearCells(s, kHintColumn, kStepsRow, 45);
      hintShown = false;
      Say(s, 15, "You walk STRAIGHT THROUGH the mirror.  It ripples shut behind you.");
      PlayTune(s, TuneMirror);
      s.kit.KitDelay(1100);
    }
    DrawCell(s, face, at);
    at = target;
    if (kind == 'A' || kind == 'B') {
      PlayTune(s, TuneMirror);
      Say(s, 11, "The mirror takes you...");
      s.kit.KitDelay(450);
      DrawCell(s, face, at);
      at = mm::Twin(face, at);
      ClearCells(s, 4, kMessageRow, 74);
    } else if (kind == 'E' && !s.player.Holds(ShardOf(face))) {
      HiddenRoom(s, face);
      DrawScreen(s, face);
      hintShown = false;
    } else if (kind == 'X') {
      Say(s, 10, "The exit!  The night air tastes like earned things.");
      PlayTune(s, TuneWin);
      s.kit.KitDelay(1200);
      return steps + mm::kExitBonus;
    }
    if (--steps < 1) {
      Say(s, 8, "The maze declares you a permanent resident.  (it's joking.)");
      PlayTune(s, TuneLose);
      s.kit.KitDelay(1400);
      return 0;
    }
  }
}

}  // namespace backlot
