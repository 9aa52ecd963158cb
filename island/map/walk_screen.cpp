/*
 * Turns the session into the walking map's screen: heading, counts, grid, panels, messages and
 * status bar. DrawWalkScreen clears the screen and draws all of it but the caller's face, which
 * the walk's loop adds with DrawPlayer; SetMessage, DrawCell and DrawKeyPanel renew just their
 * parts. CellLook picks the glyph and colour of a grid letter from the tide, the day and the
 * record, so drawing a cell again is enough to show a change. The message text waits in s.Walk
 * until it is drawn.
 */
#include "island/map/walk_screen.h"

#include <cstdio>
#include <string>

#include "common/glyphs.h"
#include "common/name_text.h"
#include "common/screen_kit.h"
#include "island/booths/booth_table.h"
#include "island/files/player_rules.h"
#include "island/map/hand_offs.h"
#include "island/map/regions.h"
#include "island/screen/island_kit.h"
#include "island/screen/status_bar.h"
#include "island/shell/calendar.h"

namespace island {
namespace {

using common::Glyph;
using common::WriteAt;

// Grid numbers start at 1, so columns 1 to 37 land on screen columns 22 to 58, just short of the
// panel at 60, and rows 1 to 13 on screen rows 5 to 17.
constexpr int kGridLeft = 21;  // screen column of grid column 0
constexpr int kGridTop = 4;    // screen row of grid row 0
// Lines are written from column 4, so a full one ends on column 77.
constexpr size_t kMessageWidth = 74;
constexpr int kFirstMessageRow = 19;
constexpr int kLastMessageRow = 22;  // the status bar begins on row 23
constexpr int kPanelColumn = 60;
constexpr int kSun = 15;
constexpr int kFace = 1;
constexpr TCellLook kBlank{' ', 0};
constexpr TCellLook kWater{176, 1};

// The format must hold exactly one conversion, for a long. A result over 63 characters is cut
// short by snprintf.
std::string Format(const char* format, long value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

TCellLook SalvageLook(const TIslandPlayer& p, char cell) {
  // Relies on the three pockets being numbered in a row in the order of the cells: '3' asks for
  // kBlackPearl + 2, which must be the pole that SalvageOf hands out.
  const int bit = kBlackPearl + (cell - '1');
  return HasPocket(p, bit) ? kBlank : TCellLook{'?', 11};
}

TCellLook TroupeLook(TSession& s, int region) {
  if (TroupeStoryDue(s.player, region)) return {'!', 13};
  if (region == kWinterQuarters && s.player.Act >= 2) return {254, 5};
  // An 'N' with nobody there looks like open ground.
  return kBlank;
}

void DrawHeading(TSession& s, int region) {
  doorkit::Kit& kit = s.kit;
  common::WriteCentered(kit, 1, 15,
                        Glyph(kSun) + " " + std::string(RegionName(region)) + " " + Glyph(kSun));
  const std::string title = HasStory(s.player, kNameplateRead)
                                ? "ROYAL JAMES ISLAND  -  JAMBOREE, SEASON THREE"
                                : "JAMBOREE  -  SEASON THREE: THE ISLAND";
  // The sysop's BBS name is cut to the room the row leaves it.
  common::WriteCenteredWithName(kit, 2, 8, title + "  at  ", s.config.BbsName, "");
}

void DrawCounts(TSession& s) {
  doorkit::Kit& kit = s.kit;
  const TIslandPlayer& p = s.player;
  DrawStatLine(s, 4, 3);
  WriteAt(kit, 48, 3, 3, "wins:");
  WriteAt(kit, 54, 3, 15, std::to_string(TotalWins(p)));
  WriteAt(kit, 58, 3, 3, "pts:");
  WriteAt(kit, 63, 3, 15, std::to_string(p.CareerPoints));
  WriteAt(kit, 4, 4, 11, Format("tickets: %2ld", TicketsLeft(s)));
  // Padded to seven places, so a smaller sum covers a larger one when SetMessage redraws the
  // counts without clearing their row.
  WriteAt(kit, 18, 4, 6, Format("doubloons: %-7ld", p.Doubloons));
  WriteAt(kit, 36, 4, 7, Format("relit %ld/6", RelitCount(p)));
  WriteAt(kit, 48, 4, 8, Format("charted %ld%%", JournalPercent(p)));
}

void DrawStatePanel(TSession& s) {
  doorkit::Kit& kit = s.kit;
  const TIslandPlayer& p = s.player;
  // DaysAshore of 0 is shown as day 1.
  WriteAt(kit, kPanelColumn, 6, 7, Format("day %ld ashore", DaysAshore(s) + 1L));
  if (p.Act == 1) {
    WriteAt(kit, kPanelColumn, 7, 8, "act one: alone");
  } else if (p.Act == 2) {
    WriteAt(kit, kPanelColumn, 7, 13, "act two: the show");
  } else {
    WriteAt(kit, kPanelColumn, 7, 12, "act three: the hill");
  }
  const TTide tide = CurrentTide(s);
  WriteAt(kit, kPanelColumn, 9, TideColour(tide), TideLongName(tide));
  if (HasPocket(p, kTideChart)) {
    WriteAt(kit, kPanelColumn, 10, 8,
            "tomorrow: " + std::string(TideShortName(TideAfter(tide, 1))));
  }
  const int region = CurrentRegion(p);
  if (HasPocket(p, kBrassSpyglass)) {
    WriteAt(kit, kPanelColumn, 12, 6, "spyglass:");
    int row = 13;
    const struct {
      char letter;
      int dx, dy;
    } neighbours[] = {{'N', 0, -1}, {'S', 0, 1}, {'W', -1, 0}, {'E', 1, 0}};
    for (const auto& n : neighbours) {
      const int x = p.RegionX + n.dx, y = p.RegionY + n.dy;
      // A neighbour off the map takes no row. THE MANOR, at x 3, y 0, lists only S and W, on rows
      // 13 and 14; a region with all four fills rows 13 to 16 and leaves 17 for the booth.
      if (x < 0 || x >= kRegionColumns || y < 0 || y >= kRegionRows) continue;
      WriteAt(
          kit, kPanelColumn, row++, 7,
          std::string(1, n.letter) + " " + std::string(RegionName(RegionOf(x, y)).substr(0, 16)));
    }
  }
  // Asks the table and not BoothOfRegion, which answers 1 for a region without a booth and would
  // show booth 1 there.
  if (RegionInfo(region).Booth != 0) {
    const int booth = RegionInfo(region).Booth;
    WriteAt(kit, kPanelColumn, 17, 14,
            std::string(BoothInfo(booth).Short.substr(0, 12)) + ": " +
                (s.player.Relit[static_cast<size_t>(booth - 1)] ? "lit" : "DARK"));
  }
}

}  // namespace

bool IsLiveGlint(TSession& s, int region, int column, int row) {
  const int index = GlintIndex(region, column, row);
  // The test for index >= 0 is needed because both functions return -1 for nothing: without it,
  // any cell of a region that has no glints would match. DoneToday is asked by region number, so a
  // region's glint is live at most until that flag is set for the day.
  return index >= 0 && index == TodayGlint(region, IslandDayNumber(s)) &&
         !DoneToday(s.player, region);
}

TCellLook CellLook(TSession& s, int region, int column, int row) {
  const TIslandPlayer& p = s.player;
  const char cell = CellAt(region, column, row);
  switch (cell) {
    case '#':
      return {RegionInfo(region).RockGlyph, RegionInfo(region).RockColour};
    case '~':
      return kWater;
    case '*':
      if (IsLiveGlint(s, region, column, row)) return {'*', 15};
      // A tour marks the glints that are not live with a dot; in ordinary play they look like open
      // ground.
      return s.TourMode ? TCellLook{'.', 8} : kBlank;
    case '=':
      // The plank and the cave mouth look like water while closed. These tides must agree with
      // CellPassable, or the map would show a way that cannot be walked.
      return CurrentTide(s) == kHighTide ? TCellLook{205, 6} : kWater;
    case 'X':
      return CurrentTide(s) == kLowTide ? TCellLook{250, 3} : kWater;
    case 'R':
      return p.RockslideShifted ? kBlank : TCellLook{178, 4};
    case 'B':
      return {kSun, p.Relit[static_cast<size_t>(BoothOfRegion(region) - 1)] ? 14 : 8};
    case 'C':
      return {'^', 14};
    case 'J':
      return {'j', 6};
    case 'G':
      return {'v', 15};
    case 'F':
      // The roost is marked only on a tour, and only until it is found; other callers have the
      // gull's cry to go by.
      return s.TourMode && !p.RoostFound ? TCellLook{'!', 12} : kBlank;
    case 'K':
      return {kFace, 15};
    case 'M':
      return {219, p.ManorOpen || p.Finished ? 14 : 5};
    case 'N':
      return TroupeLook(s, region);
    case 'S':
      return {'=', 14};
    case 'W':
      return {254, CurrentTide(s) == kLowTide ? 6 : 1};
    case 'H':
      return {common::VisibleGlyph(14), 11};
    case 'T':
      return {'o', 11};
    case '1':
    case '2':
    case '3':
      return SalvageLook(p, cell);
    default:
      return kBlank;
  }
}

void DrawCell(TSession& s, int region, int column, int row) {
  const TCellLook look = CellLook(s, region, column, row);
  WriteAt(s.kit, column + kGridLeft, row + kGridTop, look.Colour, Glyph(look.Glyph));
}

void DrawPlayer(TSession& s) {
  WriteAt(s.kit, s.player.PosX + kGridLeft, s.player.PosY + kGridTop, 14, Glyph(kFace));
  ParkCursor(s.kit);
}

void DrawKeyPanel(TSession& s) {
  doorkit::Kit& kit = s.kit;
  const struct {
    int row;
    const char* key;
    const char* label;
  } keys[] = {{6, "[J] ", "journal"},
              {7, "[V] ", "pockets"},
              {8, "[H] ", "high scores"},
              {9, "[?] ", "how it works"},
              {10, "[Y] ", "call out"},
              // A tour saves nothing, and its panel does not promise it.
              {12, "[Q] ", s.TourMode ? "leave" : "leave (saves)"}};
  for (const auto& k : keys) {
    WriteAt(kit, 2, k.row, 14, k.key);
    WriteAt(kit, 6, k.row, 11, k.label);
  }
  if (s.config.MusicAllowed) {
    WriteAt(kit, 2, 11, 14, "[X] ");
    // The space after ON makes both texts equally long, so ToggleMusic can redraw the panel
    // without clearing and no letter of "off" is left behind.
    WriteAt(kit, 6, 11, 11, s.MusicOn ? "tunes: ON " : "tunes: off");
  }
  WriteAt(kit, 2, 14, 8, "walk: arrows / WASD");
  WriteAt(kit, 2, 15, 8, "walk ONTO a thing");
  WriteAt(kit, 2, 16, 8, "to use it.");
  DrawStatePanel(s);
}

void DrawMessages(TSession& s) {
  // Each line wrapped at a word to the message width; the second follows the first, and what
  // would reach the status bar is left out.
  int row = kFirstMessageRow;
  const struct {
    const std::string& text;
    int colour;
  } lines[] = {{s.Walk.MessageLine1, 11}, {s.Walk.MessageLine2, 3}};
  for (const auto& line : lines) {
    for (const std::string& part : WrapAtWords(line.text, kMessageWidth)) {
      // If the first line wraps onto rows 19 and 20, the second starts on row 21; a part that
      // would need row 23 is dropped.
      if (row > kLastMessageRow) return;
      WriteAt(s.kit, 4, row++, line.colour, part);
    }
  }
}

void SetMessage(TSession& s, std::string_view line1, std::string_view line2) {
  // The arguments may point into the stored lines: CrossEdge passes MessageLine2 as line2. So
  // neither string may be cleared before both are assigned, and line2 must not be a view of
  // MessageLine1, which is overwritten first.
  s.Walk.MessageLine1 = line1;
  s.Walk.MessageLine2 = line2;
  // DrawMessages writes only the rows it needs, so a longer old message would show through without
  // this.
  ClearRows(s.kit, kFirstMessageRow, kLastMessageRow);
  DrawMessages(s);
  // What brought the message may have changed the counts above and the bar below: they show
  // the news together with it.
  DrawCounts(s);
  DrawStatusBar(s);
}

void ClearMessages(TSession& s) {
  // Only the stored text is emptied; the rows on the screen stay as they are until something
  // redraws them.
  s.Walk.MessageLine1.clear();
  s.Walk.MessageLine2.clear();
}

void DrawWalkScreen(TSession& s) {
  doorkit::Kit& kit = s.kit;
  const int region = CurrentRegion(s.player);
  // Clearing comes first because the parts below write only their own places and would leave the
  // remains of a scene between them.
  kit.KitClearScreen();
  DrawHeading(s, region);
  DrawCounts(s);
  for (int row = 1; row <= kGridRows; ++row) {
    for (int column = 1; column <= kGridColumns; ++column) DrawCell(s, region, column, row);
  }
  DrawKeyPanel(s);
  DrawMessages(s);
  DrawStatusBar(s);
}

}  // namespace island
