/*
 * Runs the caller's walk over the island, one key at a time. WalkIsland settles the stored place,
 * then draws the face and passes a key to HandleWalkKey until s.Walk.Quit is set, by Q or by
 * sleeping at the camp. A step goes to WalkOneCell, which either leaves it to CrossEdge or moves
 * the caller and lets StepOn use the cell. The place itself is kept in s.player, while s.Walk
 * carries the two message lines and the region from which the fog was entered.
 */
#include "island/map/walk.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "common/arrow_keys.h"
#include "common/music.h"
#include "common/screen_kit.h"
#include "island/booths/booth_flow.h"
#include "island/booths/milestones.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/map/hand_offs.h"
#include "island/map/passage.h"
#include "island/map/regions.h"
#include "island/map/walk_screen.h"
#include "island/screen/island_kit.h"
#include "island/screen/tunes.h"
#include "island/shell/calendar.h"

namespace island {
namespace {

// WalkOneCell drains the keys around these cells. Unlike in TakesTheScreen, 'N' counts here even
// when nobody is there.
constexpr std::string_view kUsedByStepping = "BCHJKMNST";

bool UsedByStepping(char cell) { return kUsedByStepping.find(cell) != std::string_view::npos; }

// Cells whose use hands the map to a booth or a scene and back; a troupe member only when
// a story or the wagons are there to be shown.
bool TakesTheScreen(TSession& s, int region, char cell) {
  // StepOn and TroupeLook test the same two conditions for 'N'. Change them together, or a scene
  // would open with the old messages kept, or the map would show something that stepping there
  // does not do.
  if (cell == 'N') {
    return TroupeStoryDue(s.player, region) || (region == kWinterQuarters && s.player.Act >= 2);
  }
  return std::string_view("BCJKMSHT").find(cell) != std::string_view::npos;
}

void AddRegionBit(uint32_t& set, int region) { set |= uint32_t{1} << region; }
bool HasRegionBit(uint32_t set, int region) { return (set >> region) & 1u; }

// The fog's cry, after a step inside THE FOG BANK while the roost is not found.
void FogCries(TSession& s) {
  const TIslandPlayer& p = s.player;
  // Charm 3 and Salt 2 give 25 + 18 + 12 = 55, so a draw of 55 or more stays silent.
  if (s.random.Below(100) >= 25 + 6 * p.Charm + 6 * p.Salt) return;
  int fx = 0, fy = 0;
  for (int y = 1; y <= kGridRows; ++y) {
    for (int x = 1; x <= kGridColumns; ++x) {
      if (CellAt(kFogBank, x, y) == 'F') fx = x, fy = y;
    }
  }
  const int dx = std::abs(fx - p.PosX), dy = std::abs(fy - p.PosY);
  // The longer distance names the direction, and a tie goes to north or south. From 10,5 with the
  // roost at 20,8, dx is 10 and dy is 3: EAST. Rows are numbered downward, so a larger fy means
  // SOUTH.
  const char* direction =
      dx > dy ? (p.PosX < fx ? "EAST" : "WEST") : (p.PosY < fy ? "SOUTH" : "NORTH");
  SetMessage(s, std::string("A gull cries somewhere to the ") + direction + ".  Follow it.", "");
}

struct TSalvage {
  int Bit;
  const char* Line1;
  const char* Line2;
};

const TSalvage& SalvageOf(char cell) {
  static const TSalvage kSalvage[] = {
      {kBlackPearl, "In the warm shallows, something that isn't a stone.  A BLACK PEARL.",
       "The Shell Game wants this.  The boardwalk, west."},
      {kLaneBoards, "Four boards off the boardwalk's east end, sound as the day they were cut.",
       "LANE BOARDS.  The crabs at the pools will want these."},
      {kDriftwoodPole, "A branch, long and straight and already thinking about being a pole.",
       "A DRIFTWOOD POLE.  The wreck is where the fishing is."},
  };
  // Only '1' to '3' may come in; '2' gives entry 1, the boards. The entries must keep the order of
  // the cell letters.
  return kSalvage[cell - '1'];
}

void PickUpSalvage(TSession& s, int region, int column, int row, char cell) {
  const TSalvage& item = SalvageOf(cell);
  // Coming back to an emptied spot does nothing: no message, no tune, no save.
  if (HasPocket(s.player, item.Bit)) return;
  AddPocket(s.player, item.Bit);
  SavePlayer(s);
  SetMessage(s, item.Line1, item.Line2);
  PlayTune(s, TuneHit);
  // Redrawn after AddPocket, so SalvageLook finds the pocket filled and the '?' goes. The loop
  // then draws the face on top.
  DrawCell(s, region, column, row);
}

void StepOnBooth(TSession& s, int region) {
  const int booth = BoothOfRegion(region);
  // Lit booths are tried first, so the tide test below holds back only the relighting of booth 6,
  // and a tour passes even that.
  if (s.player.Relit[static_cast<size_t>(booth - 1)]) {
    PlayBooth(s, booth);
  } else if (booth == 6 && CurrentTide(s) != kLowTide && !s.TourMode) {
    SetMessage(s, "The cave mouth is under water.  LOW tide.", "");
  } else {
    RelightBooth(s, booth);
  }
  DrawWalkScreen(s);
}

void ToggleMusic(TSession& s) {
  if (!s.config.MusicAllowed) return;
  // The choice goes into the record whether it is on or off, but the tune is sent only when
  // switching on.
  s.MusicOn = !s.MusicOn;
  s.player.MusicPref = s.MusicOn ? 1 : 0;
  if (s.MusicOn) common::SendMusic(s.kit, TuneMusicOn);
  SavePlayer(s);
  DrawKeyPanel(s);
}

}  // namespace

bool IsPassable(TSession& s, int region, int column, int row) {
  return IsPassable(region, column, row, CurrentTide(s), s.player.RockslideShifted != 0);
}

void SettleOnOpenCell(TSession& s) {
  TIslandPlayer& p = s.player;
  // Both halves are checked before a region number is made of them: by column + 4 x row, x 4 and y
  // 0 would pass for region 4, THE BOARDWALK.
  const bool onMap = p.RegionX < kRegionColumns && p.RegionY < kRegionRows;
  if (onMap && IsPassable(s, CurrentRegion(p), p.PosX, p.PosY)) return;
  p.RegionX = kStrandRegionX;
  p.RegionY = kStrandRegionY;
  p.PosX = kStrandPosX;
  p.PosY = kStrandPosY;
}

uint8_t ReadWalkKey(TSession& s) { return common::ReadArrowKey(s.kit); }

void WalkIsland(TSession& s) {
  TIslandPlayer& p = s.player;
  s.Walk.Quit = false;
  SettleOnOpenCell(s);
  // EnterRegion marks first visits, but a caller who starts on THE STRAND has not come through it,
  // so the same two bits are set here. Once Visited has the bit, the greeting does not come again.
  if (CurrentRegion(p) == kStrand && !HasRegionBit(p.Visited, kStrand)) {
    AddRegionBit(p.Visited, kStrand);
    p.Charted = static_cast<uint16_t>(p.Charted | (1u << kStrand));
    s.Walk.MessageLine2 = SaltNote(p, "You woke up here.");
    s.Walk.MessageLine1 = "The Strand.  Home, apparently.";
    SavePlayer(s);
  }
  DrawWalkScreen(s);
  while (!s.Walk.Quit) {
    // DrawWalkScreen and DrawCell leave the face out, so it is put back before each wait for a
    // key.
    DrawPlayer(s);
    HandleWalkKey(s, ReadWalkKey(s));
  }
  SavePlayer(s);
}

void HandleWalkKey(TSession& s, uint8_t key) {
  switch (key) {
    case 'W':
    case 'A':
    case 'S':
    case 'D':
      WalkOneCell(s, key);
      break;
    case '?':
      OnHelpKey(s);
      DrawWalkScreen(s);
      break;
    case 'H':
      OnBoardsKey(s);
      DrawWalkScreen(s);
      break;
    case 'J':
      OnJournalKey(s);
      DrawWalkScreen(s);
      break;
    case 'V':
      OnPocketsKey(s);
      DrawWalkScreen(s);
      break;
    case 'Y':
      OnCallOutKey(s);
      break;
    case 'X':
      ToggleMusic(s);
      break;
    case 'Q':
      s.Walk.Quit = true;
      break;
    default:
      break;
  }
}

void WalkOneCell(TSession& s, uint8_t key) {
  TIslandPlayer& p = s.player;
  const int region = CurrentRegion(p);
  int column = p.PosX, row = p.PosY;
  if (key == 'W') --row;
  if (key == 'S') ++row;
  if (key == 'A') --column;
  if (key == 'D') ++column;
  // Must come before IsPassable, which is false for any place off the grid and would make every
  // edge a wall.
  if (column < 1 || column > kGridColumns || row < 1 || row > kGridRows) {
    CrossEdge(s, key);
    return;
  }
  if (!IsPassable(s, region, column, row)) {
    // Only what can open at another time explains itself; rock and water stop the caller without a
    // word.
    switch (CellAt(region, column, row)) {
      case 'R':
        SetMessage(s, "A rockslide.  Three good strikes might shift it, Otto would say.", "");
        break;
      case 'X':
        SetMessage(s, "The cave mouth is under water.  LOW tide.", "");
        break;
      case '=':
        SetMessage(s, "The plank is awash.  At HIGH tide it'll float.", "");
        break;
      default:
        break;
    }
    return;
  }
  // Wipes the face from the cell being left, so it must run while PosX and PosY still hold the old
  // place.
  DrawCell(s, region, p.PosX, p.PosY);
  p.PosX = static_cast<uint8_t>(column);
  p.PosY = static_cast<uint8_t>(row);
  if (region == kFogBank && !p.RoostFound) FogCries(s);
  if (UsedByStepping(CellAt(region, column, row))) common::DrainKeys(s.kit);
  StepOn(s, region, column, row);
  // The cell is looked up from the record again, not from column and row, so this goes by where
  // the caller stands after StepOn.
  if (UsedByStepping(CellAt(CurrentRegion(p), p.PosX, p.PosY))) common::DrainKeys(s.kit);
}

void CrossEdge(TSession& s, uint8_t key) {
  const TIslandPlayer& p = s.player;
  const int region = CurrentRegion(p);
  const auto target = EdgeTarget(region, static_cast<char>(key), p.PosX, p.PosY);
  if (!target) {
    SetMessage(s, "Open sea.  Not today.", "");
    return;
  }
  // High tide closes the whole region, so this is asked before the single cell is tested. A tour
  // is let through.
  if (target->Region == kGullRocks && CurrentTide(s) == kHighTide && !s.TourMode) {
    SetMessage(s, "Gull Rocks are under surf at HIGH tide.  The birds are elsewhere.",
               "So are you.");
    return;
  }
  if (!IsPassable(s, target->Region, target->Column, target->Row)) {
    SetMessage(s, "No way through, that way.", "");
    return;
  }
  // The fog can turn a caller only until the roost is found, and not at high tide. Someone from
  // GULL ROCKS heading for THE BOARDWALK is set down on GULL ROCKS again, which EnterRegion does
  // not count as a crossing.
  if (region == kFogBank && !p.RoostFound && CurrentTide(s) != kHighTide &&
      s.random.Below(2) == 0 && !s.TourMode) {
    const TPlace turned = FogTurnPlace(target->Region);
    // EnterRegion must run first: it empties both message lines and may leave a note in the
    // second. That note is then passed on under the fog's own line.
    EnterRegion(s, turned.Region, turned.Column, turned.Row);
    SetMessage(s, "The fog turns you around, gently, like a hand on the shoulder.",
               s.Walk.MessageLine2);
    return;
  }
  EnterRegion(s, target->Region, target->Column, target->Row);
}

void EnterRegion(TSession& s, int region, int column, int row) {
  TIslandPlayer& p = s.player;
  TWalkState& walk = s.Walk;
  // Read before RegionX and RegionY change; afterwards the fog tests below would compare the new
  // region with itself.
  const int old = CurrentRegion(p);
  p.RegionX = static_cast<uint8_t>(region % kRegionColumns);
  p.RegionY = static_cast<uint8_t>(region / kRegionColumns);
  p.PosX = static_cast<uint8_t>(column);
  p.PosY = static_cast<uint8_t>(row);
  walk.MessageLine1.clear();
  walk.MessageLine2.clear();

  if (region == kFogBank && old != kFogBank) walk.FogFrom = old;
  if (old == kFogBank && region != kFogBank) {
    // In from GULL ROCKS (1) and out at THE BOARDWALK (4) is a crossing; in from 1 and out at 1 is
    // not. The count stops at 255, and the salt note is tried once a day. FogFrom goes back to -1
    // on leaving the fog either way, so an old entry is not used twice.
    if (walk.FogFrom >= 0 && region != walk.FogFrom) {
      if (p.FogCrossings < 255) ++p.FogCrossings;
      if (!DoneToday(p, kFogSalt)) {
        MarkToday(p, kFogSalt);
        walk.MessageLine2 = SaltNote(p, "You crossed the fog and came out somewhere.");
      }
    }
    walk.FogFrom = -1;
  }
  const std::string firstTime =
      "You set foot on " + std::string(RegionName(region)) + " for the first time.";
  if (!IsCharted(p, region)) {
    p.Charted = static_cast<uint16_t>(p.Charted | (1u << region));
    walk.MessageLine1 = firstTime;
  }
  // Charted and Visited are separate sets: a region that was charted but not yet visited gets its
  // first-time line here. An empty note leaves the fog's note standing in line two.
  if (!HasRegionBit(p.Visited, region)) {
    AddRegionBit(p.Visited, region);
    const std::string note = SaltNote(p, "A new shore.");
    if (!note.empty()) walk.MessageLine2 = note;
    if (walk.MessageLine1.empty()) walk.MessageLine1 = firstTime;
  }
  // The first-time line takes precedence, so these greetings wait for a later visit.
  if (walk.MessageLine1.empty()) {
    if (region == kFogBank) {
      walk.MessageLine1 = "White.  All of it.  The gulls know the way; do you?";
    } else if (region == kLighthouse) {
      walk.MessageLine1 = "The lighthouse.  Someone is home.  Someone has been home a long time.";
    } else if (region == kManor) {
      walk.MessageLine1 = "The house on the hill looks down.  It has been expecting you.";
    } else if (region == kWinterQuarters && p.Act == 1) {
      walk.MessageLine1 = "Empty wagons, shuttered.  Waiting.  Not for long, the gulls say.";
    }
  }
  // Saved once every change above is in the record. The milestones run before the drawing, so the
  // screen is built from what they leave.
  SavePlayer(s);
  RunMilestones(s);
  DrawWalkScreen(s);
}

void StepOn(TSession& s, int region, int column, int row) {
  const char cell = CellAt(region, column, row);
  // A booth or a scene takes the whole screen: what the map said before it is old news when
  // the map comes back (a message the scene leaves is set after this).
  if (TakesTheScreen(s, region, cell)) ClearMessages(s);
  switch (cell) {
    case '*':
      // Any other '*' is plain ground, including today's glint once it has been used.
      if (IsLiveGlint(s, region, column, row)) OnLiveGlint(s, region);
      break;
    case '1':
    case '2':
    case '3':
      PickUpSalvage(s, region, column, row, cell);
      break;
    case 'B':
      StepOnBooth(s, region);
      break;
    case 'C':
      // Sleeping only sets the flag; the map is drawn once more, and WalkIsland ends its loop when
      // this step returns.
      if (OnCamp(s)) s.Walk.Quit = true;
      DrawWalkScreen(s);
      break;
    case 'J':
      OnJim(s);
      DrawWalkScreen(s);
      break;
    case 'G':
      OnGulls(s);
      break;
    case 'K':
      OnKeeper(s);
      DrawWalkScreen(s);
      break;
    case 'M':
      OnManorDoor(s);
      DrawWalkScreen(s);
      break;
    case 'W':
      OnWreckHold(s);
      break;
    case 'S':
      OnRoyalJames(s);
      RunMilestones(s);
      DrawWalkScreen(s);
      break;
    case 'H':
      OnSongHollow(s);
      DrawWalkScreen(s);
      break;
    case 'T':
      OnWarmPool(s);
      DrawWalkScreen(s);
      break;
    case 'F':
      OnRoost(s);
      break;
    case 'N':
      // A due story goes before the wagons, so in THE WINTER QUARTERS the ordinary visit waits
      // until no story is due there.
      if (TroupeStoryDue(s.player, region)) {
        OnTroupeStory(s);
        RunMilestones(s);
        DrawWalkScreen(s);
      } else if (region == kWinterQuarters && s.player.Act >= 2) {
        OnWagons(s);
        DrawWalkScreen(s);
      }
      break;
    default:
      break;
  }
}

}  // namespace island
