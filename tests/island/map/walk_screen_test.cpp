// The walking screen as the caller sees it: every region cell by cell, the panels, messages.
#include "island/map/walk_screen.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "island/files/player_rules.h"
#include "island/map/regions.h"
#include "island/map/walk.h"
#include "island/screen/island_kit.h"
#include "island/shell/calendar.h"
#include "tests/island/island_bench.h"

namespace island {
namespace {

// Compares the drawn walking screen with looks written out here by hand, so a change in the
// drawing code shows up as a difference. PlainLook and LitLook give the glyph and colour wanted
// for a cell in two opposite states of the island; a test sets that state up first, and ExpectGrid
// then draws a region and reads it back cell by cell. The remaining tests cover the panels, the
// counts and the messages, which SetMessage both shows at once and keeps in the session for the
// next full draw.
struct TExpected {
  int glyph;  // code page 437; ' ' for a blank (its colour is not looked at)
  int colour;
};

// The rock of each region, as the island's table gives it.
constexpr std::array<TExpected, 12> kRock = {{{176, 8},
                                              {178, 7},
                                              {219, 7},
                                              {219, 5},
                                              {178, 6},
                                              {177, 14},
                                              {5, 2},
                                              {178, 3},
                                              {247, 11},
                                              {178, 6},
                                              {219, 8},
                                              {178, 3}}};

// How each kind of cell must look in the state the test sets up: low tide, nothing relit,
// no rockslide shifted, no salvage held, act one, no glint live (all combed today).
TExpected PlainLook(int region, char cell) {
  switch (cell) {
    case '#':
      return kRock[static_cast<size_t>(region)];
    case '~':
    case '=':
      // At low tide the plank looks just like water, which fits its being impassable then.
      return {176, 1};
    case 'X':
      // The cave mouth is open at low tide and has its own dot; at high tide LitLook expects the
      // water glyph in its place.
      return {250, 3};
    case 'R':
      return {178, 4};
    case 'B':
      return {15, 8};
    case 'C':
      return {'^', 14};
    case 'J':
      return {'j', 6};
    case 'G':
      return {'v', 15};
    case 'K':
      return {1, 15};
    case 'M':
      return {219, 5};
    case 'S':
      return {'=', 14};
    case 'W':
      return {254, 6};
    case 'H':
      return {244, 11};  // the double note (byte 14) shows as a single note
    case 'T':
      return {'o', 11};
    case '1':
    case '2':
    case '3':
      return {'?', 11};
    default:
      // F, N, '*' and bare ground all end up here, so a mark drawn on one of them in the plain
      // state fails the test.
      return {' ', 0};  // open ground, glints, the roost, the troupe
  }
}

// The same cells at high tide with every booth relit, the rockslide gone, the salvage held,
// the Manor open in act three with a troupe story due here.
TExpected LitLook(int region, char cell) {
  switch (cell) {
    case '=':
      // The plank can be crossed at high tide, and only then stops looking like water.
      return {205, 6};
    case 'X':
      return {176, 1};
    case 'R':
      return {' ', 0};
    case 'B':
      return {15, 14};
    case 'M':
      return {219, 14};
    case 'W':
      return {254, 1};
    case '1':
    case '2':
    case '3':
      return {' ', 0};
    case 'N':
      // The troupe's mark belongs to the region where the next story is told; an N cell elsewhere
      // must stay blank.
      return region == kWinterQuarters ? TExpected{'!', 13} : TExpected{' ', 0};
    default:
      // Cells not listed above must not react to the changed state, so they are held to the plain
      // look.
      return PlainLook(region, cell);
  }
}

class WalkScreen : public CallerTest {
 protected:
  // Regions lie four to a row: region 5 becomes X 1, Y 1, and region 11 becomes X 3, Y 2. The
  // caller's position inside the region is left alone.
  void PutIn(int region) {
    session.player.RegionX = static_cast<uint8_t>(region % 4);
    session.player.RegionY = static_cast<uint8_t>(region / 4);
  }
  void ExpectGrid(int region, TExpected (*look)(int, char)) {
    terminal.Mark();
    PutIn(region);
    // The caller's face is drawn separately by DrawPlayer, which is not called here, so the cell
    // under the caller can be compared too.
    DrawWalkScreen(session);
    const auto screen = Screen();
    for (int row = 1; row <= 13; ++row) {
      for (int column = 1; column <= 37; ++column) {
        const char cell = CellAt(region, column, row);
        const TExpected want = look(region, cell);
        // The grid's cell 1,1 sits at screen column 22, row 5, and cell 37,13 at column 58, row
        // 17.
        const int x = column + 21, y = row + 4;
        if (want.glyph == ' ') {
          EXPECT_EQ(screen.Char(x, y), U' ') << RegionName(region) << " " << column << "," << row;
          continue;
        }
        EXPECT_EQ(screen.Cp437At(x, y), want.glyph)
            << RegionName(region) << " '" << cell << "' at " << column << "," << row;
        EXPECT_EQ(screen.Fg(x, y), want.colour)
            << RegionName(region) << " '" << cell << "' at " << column << "," << row;
      }
    }
  }
};

TEST_F(WalkScreen, EveryRegionCellByCell) {
  session.player.TodayFlags = 0xFFF;  // every glint combed
  for (int region = 0; region < kRegions; ++region) ExpectGrid(region, PlainLook);
}

TEST_F(WalkScreen, EveryRegionCellByCellLitAtHighTide) {
  // The tide follows the date: low on 4 September, slack on the 5th, high on the 6th.
  SetDate(2026, 9, 6);  // high tide
  TIslandPlayer& p = session.player;
  p.TodayFlags = 0xFFF;
  p.Relit.fill(1);
  p.RockslideShifted = 1;
  // Pockets holds one bit per item, at the position its constant gives. With these three held, the
  // '?' marks on cells 1, 2 and 3 must be gone.
  p.Pockets |= (1u << kBlackPearl) | (1u << kLaneBoards) | (1u << kDriftwoodPole);
  p.ManorOpen = 1;
  p.Act = 3;
  p.NextStory = 4;  // told in THE WINTER QUARTERS
  for (int region = 0; region < kRegions; ++region) ExpectGrid(region, LitLook);
}

TEST_F(WalkScreen, TodaysGlintAndTourMarks) {
  PutIn(kStrand);
  DrawWalkScreen(session);
  auto s = Screen();
  EXPECT_EQ(s.Char(15 + 21, 12 + 4), U'*') << "4 September 2026: glint 2 at 15,12";
  EXPECT_EQ(s.Fg(15 + 21, 12 + 4), 15);
  // The glint at 9,7 is not today's, so an ordinary caller sees bare ground there; a tour marks
  // the same cell with a grey dot below.
  EXPECT_EQ(s.Char(9 + 21, 7 + 4), U' ');
  session.TourMode = true;
  DrawWalkScreen(session);
  s = Screen();
  EXPECT_EQ(s.Char(9 + 21, 7 + 4), U'.');
  EXPECT_EQ(s.Fg(9 + 21, 7 + 4), 8);
  PutIn(kFogBank);
  DrawWalkScreen(session);
  EXPECT_EQ(Screen().Char(13 + 21, 7 + 4), U'!') << "the roost, in tour mode";
  EXPECT_EQ(Screen().Fg(13 + 21, 7 + 4), 12);
}

TEST_F(WalkScreen, HeadingCountsAndPanels) {
  TIslandPlayer& p = session.player;
  session.config.BbsName = "Harbour BBS";
  // The heading shows the sum, 2 + 1 = 3.
  p.Wins = {2, 1, 0, 0, 0, 0};
  p.CareerPoints = 1234;
  p.Doubloons = 17;
  // The screen shows tickets left, not used: 3 used leave 5.
  p.TicketsUsed = 3;
  // This one booth feeds two places, the count "relit 1/6" and the line "Striker: lit" in the
  // right-hand panel.
  p.Relit[0] = 1;
  // The chart brings the line about tomorrow's tide, and the spyglass the list of neighbours.
  p.Pockets |= (1u << kTideChart) | (1u << kBrassSpyglass);
  p.Act = 2;
  DrawWalkScreen(session);
  const auto s = Screen();
  EXPECT_TRUE(s.Row(1).find("THE STRAND") != std::string::npos);
  EXPECT_EQ(s.Fg(s.Find("THE STRAND")->column, 1), 15);
  EXPECT_TRUE(s.Contains("JAMBOREE  -  SEASON THREE: THE ISLAND  at  Harbour BBS"));
  EXPECT_EQ(s.Text(48, 3, 9), "wins: 3  ");
  EXPECT_EQ(s.Text(58, 3, 9), "pts: 1234");
  EXPECT_EQ(s.Text(4, 4, 11), "tickets:  5");
  EXPECT_EQ(s.Fg(4, 4), 11);
  EXPECT_EQ(s.Text(18, 4, 13), "doubloons: 17");
  EXPECT_EQ(s.Text(36, 4, 9), "relit 1/6");
  EXPECT_EQ(s.Text(2, 6, 11), "[J] journal");
  // The key in brackets and its word differ in colour: "[J]" starts at column 2 and "journal" at
  // column 6.
  EXPECT_EQ(s.Fg(2, 6), 14);
  EXPECT_EQ(s.Fg(6, 6), 11);
  EXPECT_EQ(s.Text(2, 11, 14), "[X] tunes: off");
  EXPECT_EQ(s.Text(2, 12, 17), "[Q] leave (saves)");
  EXPECT_EQ(s.Text(2, 16, 10), "to use it.");
  EXPECT_EQ(s.Text(60, 6, 12), "day 1 ashore");
  EXPECT_EQ(s.Text(60, 7, 17), "act two: the show");
  EXPECT_EQ(s.Fg(60, 7), 13);
  EXPECT_EQ(s.Text(60, 9, 8), "LOW TIDE");
  EXPECT_EQ(s.Fg(60, 9), 11);
  EXPECT_EQ(s.Text(60, 10, 15), "tomorrow: SLACK");
  EXPECT_EQ(s.Text(60, 12, 9), "spyglass:");
  // These are the same four neighbours that EdgeTarget gives for THE STRAND.
  EXPECT_EQ(s.Text(60, 13, 12), "N GULL ROCKS");
  EXPECT_EQ(s.Text(60, 14, 18), "S THE SHIPWRECK   ");
  EXPECT_EQ(s.Text(60, 15, 15), "W THE BOARDWALK");
  EXPECT_EQ(s.Text(60, 16, 13), "E THE ORCHARD");
  EXPECT_EQ(s.Text(60, 17, 12), "Striker: lit");
  EXPECT_EQ(s.Fg(60, 17), 14);
  EXPECT_EQ(s.Text(56, 23, 4), "eggs") << "the status bar";
}

TEST_F(WalkScreen, TideChartAtHighTideSaysLowTomorrow) {
  SetDate(2026, 9, 6);
  session.player.Pockets |= 1u << kTideChart;
  DrawWalkScreen(session);
  EXPECT_EQ(Screen().Text(60, 9, 9), "HIGH TIDE");
  // The tides go round, so the day after high is low again.
  EXPECT_EQ(Screen().Text(60, 10, 13), "tomorrow: LOW");
  EXPECT_EQ(Screen().Fg(60, 10), 8);
}

TEST_F(WalkScreen, NoMusicKeyWhenTheSysopTurnedMusicOff) {
  session.config.MusicAllowed = false;
  DrawWalkScreen(session);
  // The row is blank over the full 14 characters that "[X] tunes: off" would take.
  EXPECT_EQ(Screen().Text(2, 11, 14), std::string(14, ' '));
}

TEST_F(WalkScreen, MessagesWrapAtAWordAndAreKeptForARedraw) {
  DrawWalkScreen(session);
  const std::string longer =
      "kraa.  kraa.  (they are saying something.  more CHARM or SALT and you'd hear it.)";
  SetMessage(session, longer, "second");
  // The short message comes second on purpose: the rows the long one filled must be cleared, or
  // its tail would stay on screen.
  SetMessage(session, "short", "");
  auto s = Screen();
  EXPECT_EQ(s.Text(4, 19, 6), "short ");
  EXPECT_EQ(s.Fg(4, 19), 11);
  for (int row = 20; row <= 22; ++row) {
    EXPECT_EQ(s.Text(1, row, 79), std::string(79, ' ')) << "row " << row;
  }
  SetMessage(session, longer, "second");
  // A full redraw has to bring the message back from the session, since nothing sets it again.
  DrawWalkScreen(session);
  s = Screen();
  // The first line breaks before the word that would pass column 77; the second follows it.
  EXPECT_EQ(s.Text(4, 19, 75),
            "kraa.  kraa.  (they are saying something.  more CHARM or SALT and you'd    ");
  // A row holds 74 characters, columns 4 to 77. The text up to "you'd" takes 71, and a blank with
  // "hear" would make it 76, so "hear" moves down.
  EXPECT_EQ(s.Text(4, 20, 10), "hear it.) ");
  EXPECT_EQ(s.Fg(4, 20), 11);
  EXPECT_EQ(s.Text(4, 21, 7), "second ");
  EXPECT_EQ(s.Fg(4, 21), 3);
  EXPECT_EQ(s.Text(56, 23, 4), "eggs") << "the status bar stays";
}

TEST_F(WalkScreen, AWordLongerThanTheRowIsBrokenAtTheRowsEnd) {
  DrawWalkScreen(session);
  SetMessage(session, std::string(80, 'a'), "");
  const auto s = Screen();
  // With no blank to break at, the first row takes 74 letters and the other 80 - 74 = 6 go on the
  // next.
  EXPECT_EQ(s.Text(4, 19, 75), std::string(74, 'a') + " ");
  EXPECT_EQ(s.Text(4, 20, 7), "aaaaaa ");
}

TEST(WrapAtWords, BreaksAtTheLastBlankThatFits) {
  struct Case {
    const char* text;
    size_t width;
    std::vector<std::string> rows;
  };
  // A text that exactly fills the width stays whole, and an empty one gives no rows. All the
  // blanks at a break are dropped, as in "one  two", but blanks that lead the text are kept.
  const Case cases[] = {
      {"", 10, {}},
      {"short", 10, {"short"}},
      {"exactly ten", 11, {"exactly ten"}},
      {"one two three", 7, {"one two", "three"}},
      {"one  two", 4, {"one", "two"}},
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
      {"  lead", 10, {"  lead"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapAtWords(c.text, c.width), c.rows) << c.text;
}

TEST_F(WalkScreen, TheMessageBringsTheCountsAndTheBarUpToDate) {
  DrawWalkScreen(session);
  session.player.Doubloons = 1234;
  session.player.Salt = 3;
  // No full draw follows the changed values, so SetMessage itself must repaint the counts, the
  // stats row and the bar.
  SetMessage(session, "You comb the wrack line.", "");
  const auto s = Screen();
  EXPECT_EQ(s.Text(18, 4, 16), "doubloons: 1234 ");
  EXPECT_EQ(s.Text(33, 3, 7), "SALT  3") << "the stats row";
  EXPECT_EQ(s.Text(75, 24, 2), " 3") << "the bar's salt";
}

// The sysop's BBS name is cut to the room the row leaves it, on every screen that shows it.
TEST_F(WalkScreen, ALongBbsNameIsCutToItsRoom) {
  const std::string bbs(60, 'B');
  session.config.BbsName = bbs;
  const std::string plain = "JAMBOREE  -  SEASON THREE: THE ISLAND  at  ";
  const std::string named = "ROYAL JAMES ISLAND  -  JAMBOREE, SEASON THREE  at  ";
  // The plain title has to come first, because the nameplate flag is set on the second pass and
  // not cleared again.
  for (const bool nameplate : {false, true}) {
    if (nameplate) SetStory(session.player, kNameplateRead);
    DrawWalkScreen(session);
    const auto s = Screen();
    const std::string& title = nameplate ? named : plain;
    // The plain title is 43 characters long and leaves room for 37 letters of the name; the other
    // is 51 and leaves 29. Either way the row ends at column 80.
    const std::string row2 = title + bbs.substr(0, 80 - title.size());
    EXPECT_EQ(s.Text(1, 2, 80), row2) << s.Dump();
    EXPECT_EQ(s.Fg(1, 2), 8);
    // A name that ran past column 80 would spill over the start of this row.
    EXPECT_EQ(s.Text(1, 3, 9), "   CHARM ") << "the stats row is its own";
    EXPECT_EQ(s.Text(48, 3, 5), "wins:");
  }
}

TEST_F(WalkScreen, ATourDoesNotPromiseToSave) {
  session.TourMode = true;
  DrawWalkScreen(session);
  // Ten blanks follow the word, covering the place where " (saves)" would stand.
  EXPECT_EQ(Screen().Text(2, 12, 19), "[Q] leave          ");
  session.TourMode = false;
  DrawWalkScreen(session);
  EXPECT_EQ(Screen().Text(2, 12, 17), "[Q] leave (saves)");
}

TEST_F(WalkScreen, TheCallerIsAFaceAndTheCursorIsParked) {
  DrawWalkScreen(session);
  DrawPlayer(session);
  const auto s = Screen();
  // The caller stands at cell 18,8, which is screen column 39, row 12 once the grid's offsets are
  // added.
  EXPECT_EQ(s.Cp437At(18 + 21, 8 + 4), 1);
  EXPECT_EQ(s.Fg(18 + 21, 8 + 4), 14);
  // After the face is drawn the cursor must leave the map, for column 1 of row 24.
  EXPECT_EQ(s.CursorCol(), 1);
  EXPECT_EQ(s.CursorRow(), 24);
}

}  // namespace
}  // namespace island
