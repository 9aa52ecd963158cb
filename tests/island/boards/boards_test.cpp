// The island's boards, help, arrival scene and the gulls' hints, cell by cell.
#include "island/boards/boards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text_format.h"
#include "island/boards/arrival_scene.h"
#include "island/boards/booth_board.h"
#include "island/boards/gull_hint.h"
#include "island/boards/help_screen.h"
#include "island/files/hero_file.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/legacy/legacy_record.h"
#include "island/legacy/legacy_store.h"
#include "island/map/walk.h"
#include "island/map/walk_screen.h"
#include "tests/island/island_bench.h"
#include "tests/island/keepsakes/earlier_season_bytes.h"

namespace island {
namespace {

using testsupport::VirtualScreen;

// Fixture for the board tests: a test sets up the session or the data files, queues the keys the
// board will wait for, shows the board and then inspects the screen as it stood when a key was
// taken. Rows and columns count from 1 on an 80-column screen. The helpers below compare text and
// colour together, so a line in the right place but the wrong colour still fails.
class Boards : public CallerTest {
 protected:
  // The text at (column, row); its first character that is not a blank in the colour.
  void Expect(const VirtualScreen& s, int column, int row, int colour, const std::string& text) {
    // Trailing blanks in the expected text are compared too, so a padded string also proves that
    // nothing stands in the cells after the word.
    EXPECT_EQ(s.Text(column, row, Width(text)), text) << "row " << row;
    // A blank cell's colour says nothing about the ink, so the colour is read at the first visible
    // character: for "   95" at column 25 that is column 28. A text of blanks alone is checked as
    // text and has no colour to check.
    const size_t ink = text.find_first_not_of(' ');
    if (ink == std::string::npos) return;
    EXPECT_EQ(s.Fg(column + static_cast<int>(ink), row), colour) << text;
  }
  void ExpectCentred(const VirtualScreen& s, int row, int colour, const std::string& text) {
    const auto at = s.Find(text);
    // A failed ASSERT leaves this helper before the empty result is read, but the calling test
    // carries on with its next line.
    ASSERT_TRUE(at) << text << "\n" << s.Dump();
    EXPECT_EQ(at->row, row) << text;
    // An odd remainder goes to the right. "- FOUNDING HEROES -" is 19 wide, so (80 - 19) / 2 gives
    // 30 and the text starts at column 31.
    EXPECT_EQ(at->column, (80 - Width(text)) / 2 + 1) << text;
    EXPECT_EQ(s.Fg(at->column, row), colour) << text;
  }
  // Columns a UTF-8 text takes: one a character.
  static int Width(const std::string& text) {
    int n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
  }
  TIslandPlayer Scored(const std::string& name, int booth, int best, int points, int plays) {
    TIslandPlayer p = NewPlayer(name, 20260904);
    // Booths are numbered from 1, while the per-booth arrays start at 0.
    const auto b = static_cast<size_t>(booth - 1);
    p.Best[b] = best;
    p.Points[b] = points;
    p.Plays[b] = plays;
    return p;
  }
  void Heroes(const char* file, int count, int ending = 1) {
    std::string bytes;
    for (int i = 0; i < count; ++i) {
      // The date is a plain number with i added to its day, so the rows stay real January dates
      // for a count of up to 31.
      bytes += HeroRow("Hero " + std::to_string(i + 1), ending, 20240101 + i);
    }
    testfiles::WriteFile(dir.path() / file, bytes);
  }
  void IslandHeroes(int count) {
    for (int i = 0; i < count; ++i) {
      // Each finisher differs in a way the board can show: endings cycle through 1, 2, 3, the camp
      // flag is i and the percentage is 50 + i. The first therefore has no flag and 50%, and the
      // seventh has flag 6.
      AddHero(session, "Finisher " + std::to_string(i + 1), 1 + i % 3, 0, i, 50 + i);
    }
  }
  VirtualScreen HeroesBoard() {
    // The key must be queued before the board is shown, because the board waits for one. Taking
    // the newest key's screen, not screen 0, lets a test call this more than once.
    Press(" ");
    ShowHeroesBoard(session);
    return ScreenAtKey(terminal.keys.size() - 1);
  }
};

TEST_F(Boards, TheHelpScreenLineByLine) {
  Press(" ");
  ShowHelp(session);
  const VirtualScreen s = ScreenAtKey(0);
  ExpectCentred(s, 1, 15, "\u263c HOW THE ISLAND WORKS \u263c");
  const struct {
    int row, colour;
    const char* text;
  } lines[] = {
      {3, 7, "You woke on a beach.  The whole island is the game now: WALK it"},
      {4, 7, "(arrows or WASD), region by region, as the little yellow face that"},
      {5, 7, "has always been you.  Walk off an edge to reach the next shore."},
      {7, 11, "- Six ruined booths.  Find each, repair it (a small salvage), and"},
      {8, 3, "    RELIGHT it.  Then play it for tickets, which refresh daily."},
      {9, 11, "- TIDES change every day: LOW / SLACK / HIGH.  The island is"},
      {10, 3, "    literally different tomorrow.  Some places open only at one tide."},
      {11, 11, "- CHARM, NERVE, LUCK carry from the mainland.  SALT is the island's"},
      {12, 3, "    own stat: everyone starts at 0, and only island living earns it."},
      {13, 11, "- DOUBLOONS wash ashore.  Spend them with One-Eyed Jim for comforts."},
      {14, 3, "    Career points are never spent; nothing bought is ever a key."},
      {15, 11, "- Stats grow by PLAY: coin flips build NERVE, Shell Game wins build"},
      {16, 3, "    LUCK, Crab Derby wins build CHARM (every third).  SALT: showing up."},
      {17, 11, "- [J] Journal  [V] pockets  [H] scores  [Y] call out  [Q] leave"},
      {18, 11, "- Walk ONTO a thing to use it: booths, the camp, people, the odd glint."},
      {20, 3, "Seasons One and Two are honored, never required.  Eggs and bottles are"},
      {21, 3, "for the next-level people; walking and playing alone settle the account."},
  };
  for (const auto& line : lines) {
    // The two columns left of the text must be blank, which pins the left margin as well as the
    // text.
    EXPECT_EQ(s.Row(line.row).substr(0, 2), "  ") << line.row;
    Expect(s, 3, line.row, line.colour, line.text);
    // Expect looks at the colour of the first visible character; this looks at the last one, so a
    // line that changes colour partway to its end is caught.
    EXPECT_EQ(s.Fg(3 + Width(line.text) - 1, line.row), line.colour);
  }
  for (int row : {2, 6, 19}) EXPECT_EQ(s.Row(row), std::string(80, ' ')) << row;
  EXPECT_EQ(s.Find("- press any key -")->row, 22);
  EXPECT_NE(s.Row(23), std::string(80, ' '));  // the status bar
}

TEST_F(Boards, TheArrivalSceneByWhatTheCallerBrought) {
  const struct {
    int pocketPlank, ending;
    const char* line;
  } cases[] = {
      {1, 2, "A plank of the last boat is under your head.  It smells of the mainland."},
      {0, 2, "In a tide pool your reflection waves at you.  First."},
      {0, 3, "Three notes drift down from inland, and fall, and stop."},
      {0, 0, "No boat.  No wreckage.  Just you, and the sand in your shoes."},
      {0, 200, "No boat.  No wreckage.  Just you, and the sand in your shoes."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Pockets is a set of bits, one for each item. The first case has both the plank and ending 2,
    // and expects the plank's line, so the plank outranks the ending. Ending 200 is no known
    // ending and gets the same line as 0.
    session.player.Pockets = c.pocketPlank ? 1u << kSaltPlank : 0;
    session.player.SeasonTwoEnding = static_cast<uint8_t>(c.ending);
    Press(" ");
    ShowArrival(session);
    const VirtualScreen s = ScreenAtKey(terminal.keys.size() - 1);
    ExpectCentred(s, 2, 15, "\u263c THE STRAND \u263c");
    // find_first_not_of counts from 0 and Fg counts columns from 1, hence the + 1.
    for (int row : {4, 5}) EXPECT_EQ(s.Fg(s.Row(row).find_first_not_of(' ') + 1, row), 7);
    for (int row : {7, 8, 9}) EXPECT_EQ(s.Fg(s.Row(row).find_first_not_of(' ') + 1, row), 3);
    ExpectCentred(s, 11, 11, c.line);
    ExpectCentred(s, 13, 14, "This is where the show winters.  You are early.");
    ExpectCentred(s, 15, 3,
                  "Walk with the ARROW KEYS or WASD.  Walk off the edge of a shore to reach");
    ExpectCentred(s, 16, 3, "the next one.  Walk ONTO a thing to use it.  [?] explains the rest.");
    EXPECT_EQ(s.Find("- press any key -")->row, 19);
  }
}

TEST_F(Boards, RankBoothByBestThenAverageThenFileOrder) {
  const std::vector<TIslandPlayer> players = {
      Scored("Ann", 2, 80, 100, 2),  // average 50
      Scored("Bob", 2, 80, 300, 3),  // average 100: above Ann
      Scored("Cy", 2, 0, 500, 9),    // plays, but no best: not listed
      Scored("Di", 2, 80, 100, 2),   // Ann's twin: after her
      Scored("Ed", 2, 60, 60, 1),    // fourth: dropped
      Scored("  Flo ", 3, 5, 5, 1),  // another booth
  };
  // Three entries tie on a best of 80. Bob's 300 / 3 beats the 100 / 2 of Ann and Di, who tie
  // again and keep their order in the list. Cy has the most points of all, yet a best of 0 keeps
  // him out.
  const auto rows = RankBooth(players, 2);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Name, "Bob");
  EXPECT_EQ(rows[1].Name, "Ann");
  EXPECT_EQ(rows[2].Name, "Di");
  EXPECT_EQ(rows[0].Average, 100);
  const auto one = RankBooth(players, 3);
  ASSERT_EQ(one.size(), 1u);
  // The name was stored with blanks on both sides and comes back trimmed.
  EXPECT_EQ(one[0].Name, "Flo");
  EXPECT_TRUE(RankBooth(players, 4).empty());
}

TEST_F(Boards, TheHighScoresBoardCellByCell) {
  // The |0C looks like a colour code. It has to appear as ordinary characters, counted in the
  // centring, with the line's colour 8 unchanged.
  session.config.BbsName = "Harbour|0C BBS";
  session.player.Relit[0] = 1;
  SavePlayer(session);
  // The caller goes in as the first record with booth 1 relit but no score there, so booth 1 is
  // drawn as lit and lists just Bob and Cyd.
  WritePlayers({session.player, Scored("Bob", 1, 95, 180, 2), Scored("Cyd\x1b[2J", 1, 70, 70, 1)});
  WriteLegacy(session, kNamedBooth, 2, "pearl house");
  Press(" ");
  ShowHighScoresBoard(session);
  const VirtualScreen s = ScreenAtKey(0);
  ExpectCentred(s, 1, 15, "\u263c ISLAND HIGH SCORES \u263c");
  ExpectCentred(s, 2, 8, "SEASON THREE: THE ISLAND at Harbour|0C BBS");
  ExpectCentred(s, 3, 8, "best score - ties broken by career average (~)");
  // Booth 1, lit for the caller, at (5, 5): two rows.
  Expect(s, 5, 5, 14, "DRIFTWOOD STRIKER");
  // The title is 17 characters wide, so these seven cells, columns 22 to 28, are where " (dark)"
  // would stand if the booth were unlit.
  EXPECT_EQ(s.Text(5 + 17, 5, 7), "       ");
  Expect(s, 5, 7, 7, "1. Bob              ");
  Expect(s, 25, 7, 11, "   95");
  // The average is points over plays: 180 / 2 gives 90.
  Expect(s, 31, 7, 8, "~90");
  Expect(s, 5, 8, 7, "2. Cyd?[2J");  // the escape byte never reaches the terminal
  Expect(s, 25, 8, 11, "   70");
  // Columns 5 to 34 are the left panel's third place. The rest of the row belongs to the
  // neighbouring booth and is left out.
  EXPECT_EQ(s.Row(9).substr(4, 30), std::string(30, ' '));
  // Booth 2, dark for the caller, named by a finisher, no scores.
  Expect(s, 44, 5, 8, "THE SHELL GAME (dark)");
  // The name was stored in lower case without an article; the board adds THE, the quotes and the
  // capitals. It takes a row of its own, so the scores begin at row 7 as they do for booth 1.
  Expect(s, 44, 6, 6, "\"THE PEARL HOUSE\"");
  Expect(s, 44, 7, 8, "no scores yet");
  const struct { int column, row; } spots[] = {{5, 11}, {44, 11}, {5, 17}, {44, 17}};
  for (const auto& spot : spots) {
    // Booths 3 to 6 are unlit and unnamed, so their titles are in the dark colour 8. The check
    // needs some title there without fixing its wording.
    EXPECT_EQ(s.Fg(spot.column, spot.row), 8) << spot.row;
    EXPECT_NE(s.Text(spot.column, spot.row, 3), "   ") << spot.column << "," << spot.row;
    Expect(s, spot.column, spot.row + 2, 8, "no scores yet");
  }
  EXPECT_EQ(s.Find("- press any key -")->row, 22);
}

TEST_F(Boards, TheHeroesBoardWithNoHeroAtAll) {
  const VirtualScreen s = HeroesBoard();
  ExpectCentred(s, 1, 15, "\u263c JAMBOREE HEROES \u263c");
  // With no founding heroes their whole section is left out and the island's heading moves up to
  // row 2. Each founding row pushes it further down in the tests that follow.
  ExpectCentred(s, 2, 13, "- SEASON THREE: THE ISLAND -");
  ExpectCentred(s, 4, 8, "Nobody has settled the account... yet.");
  EXPECT_FALSE(s.Contains("FOUNDING"));
}

TEST_F(Boards, TheHeroesBoardWithOneHeroFromEachSeason) {
  testfiles::WriteFile(dir.path() / "jambhero.dat", HeroRow("  Old Timer ", 3, 20240615));
  testfiles::WriteFile(dir.path() / "jmb2hero.dat", HeroRow("Night Owl", 2, 20250102));
  IslandHeroes(1);
  const VirtualScreen s = HeroesBoard();
  ExpectCentred(s, 3, 14, "- FOUNDING HEROES -");
  Expect(s, 6, 4, 15, "Old Timer             ");
  Expect(s, 29, 4, 6, "I    THE BARKER'S SECRET");
  Expect(s, 66, 4, 8, "2024-06-15");
  Expect(s, 6, 5, 15, "Night Owl");
  Expect(s, 29, 5, 5, "II   A THOUSAND OF YOU");
  Expect(s, 66, 5, 8, "2025-01-02");
  // Two founding rows end at row 5, then come one blank row, the heading at 7 and the first
  // finisher at 8.
  EXPECT_EQ(s.Row(6), std::string(80, ' '));
  ExpectCentred(s, 7, 13, "- SEASON THREE: THE ISLAND -");
  Expect(s, 4, 8, 15, "Finisher 1          ");
  Expect(s, 25, 8, 13, "THE ACCOUNT CLOSED");
  Expect(s, 45, 8, 11, " 50%");
  Expect(s, 50, 8, 6, "no flag");
  Expect(s, 69, 8, 8, "2026-09-04");
}

TEST_F(Boards, TheHeroesBoardWithManyHeroesFromEachSeasonStopsAtItsRows) {
  Heroes("jambhero.dat", 20, 1);
  Heroes("jmb2hero.dat", 20, 3);
  IslandHeroes(20);
  const VirtualScreen s = HeroesBoard();
  // All three files hold 20 heroes, far more than fit. The board takes the first five of season
  // one, the first three of season two and the first seven finishers, each in file order, and so
  // ends at row 20.
  for (int row = 4; row <= 8; ++row) {
    Expect(s, 6, row, 15, "Hero " + std::to_string(row - 3));
    Expect(s, 29, row, 6, "I    THE FIREWORKS ENDING");
  }
  for (int row = 9; row <= 11; ++row) {
    Expect(s, 6, row, 15, "Hero " + std::to_string(row - 8));
    Expect(s, 29, row, 5, "II   THE LULLABY");
  }
  EXPECT_EQ(s.Row(12), std::string(80, ' '));
  ExpectCentred(s, 13, 13, "- SEASON THREE: THE ISLAND -");
  for (int row = 14; row <= 20; ++row) {
    Expect(s, 4, row, 15, "Finisher " + std::to_string(row - 13));
  }
  Expect(s, 50, 20, 6, "a waltz, three not");  // the seventh finisher's flag
  EXPECT_EQ(s.Row(21), std::string(80, ' '));
}

// A stored camp flag above 6 names its device modulo 7.
TEST_F(Boards, TheHeroesBoardTakesTheCampFlagModuloSeven) {
  std::string rows;
  // By remainder these are 9 to 2, 7 to 0, 13 to 6 and 255 to 3. The records are written straight
  // to the file, and with no founding heroes the first of them lands on row 3.
  for (const uint8_t flag : {9, 7, 13, 255}) {
    TIslandHero hero;
    hero.Name = "Flag " + std::to_string(flag);
    hero.Ending = 1;
    hero.CampFlag = flag;
    hero.Date = 20260904;
    const HeroBytes bytes = EncodeHero(hero);
    rows += std::string(bytes.begin(), bytes.end());
  }
  testfiles::WriteFile(dir.path() / "jmb3hero.dat", rows);
  const VirtualScreen s = HeroesBoard();
  // The expected text is 19 cells: 18 of flag name and one blank, which shows that nothing runs on
  // towards the date at column 69.
  Expect(s, 50, 3, 6, "a black pearl      ");
  Expect(s, 50, 4, 6, "no flag            ");
  Expect(s, 50, 5, 6, "a waltz, three not ");  // cut to 18
  Expect(s, 50, 6, 6, "a lighthouse beam  ");  // 255 mod 7 = 3
}

// The BBS name on the high-score board is cut to the row's room.
TEST_F(Boards, ALongBbsNameIsCutOnTheHighScoreBoard) {
  session.config.BbsName = std::string(60, 'B');
  Press(" ");
  ShowHighScoresBoard(session);
  const VirtualScreen s = ScreenAtKey(0);
  // The words before the name take 28 columns, which leaves 52 of the 60 letters to fill the row
  // exactly to column 80.
  EXPECT_EQ(s.Text(1, 2, 80), "SEASON THREE: THE ISLAND at " + std::string(52, 'B'));
  // This line is 46 wide, so it starts after (80 - 46) / 2 = 17 blanks. Finding it there shows
  // that the long name did not spill into row 3.
  EXPECT_EQ(s.Text(1, 3, 80).find("best score"), 17u);
}

TEST_F(Boards, OnlySeasonTwoHeroesAndDamagedEndingsAndNames) {
  testfiles::WriteFile(dir.path() / "jmb2hero.dat",
                       HeroRow("Bell\x07|0CMan", 200, 20250102) + std::string(10, 'x'));
  // One whole record is present, but a file whose length is not a multiple of 60 bytes yields no
  // heroes at all, not even that one.
  EXPECT_TRUE(HeroesBoard().Contains("Nobody has settled"));  // 70 bytes: not whole rows
  testfiles::WriteFile(dir.path() / "jmb2hero.dat", HeroRow("Bell\x07|0CMan", 200, 20250102));
  const VirtualScreen s = HeroesBoard();
  ExpectCentred(s, 3, 14, "- FOUNDING HEROES -");
  Expect(s, 6, 4, 15, "Bell?|0CMan");
  // Ending 200 has no name and prints as a dash, while the hero is still listed.
  Expect(s, 29, 4, 5, "II   -");
  ExpectCentred(s, 6, 13, "- SEASON THREE: THE ISLAND -");
  // The screen can't show whether a bell was sent, so the raw output is searched for it.
  EXPECT_EQ(terminal.Output().find('\x07'), std::string::npos);
}

TEST_F(Boards, TheEggHuntersBoard) {
  Press(" ");
  session.PlayerSlot = -1;
  // With the player file gone and the slot at -1 the board has no castaway to list and falls back
  // to its closing line.
  std::filesystem::remove(dir.path() / "jmb3play.dat");
  ShowEggHuntersBoard(session);
  VirtualScreen s = ScreenAtKey(0);
  ExpectCentred(s, 1, 15, "\u263c EGG HUNTERS & CHART KEEPERS \u263c");
  ExpectCentred(s, 2, 8, "the replayer's scoreboard: what each castaway has charted");
  ExpectCentred(s, 10, 8, "The island keeps its secrets... so far.");

  TIslandPlayer pat = NewPlayer("Pat", 20260904);
  // Two of the six eggs are set, and 0x7 has three bits set, hence 2/6 and 3/12 below.
  pat.Eggs = {1, 0, 1, 0, 0, 0};
  pat.Bottles = 0x7;
  pat.Salt = 4;
  std::vector<TIslandPlayer> many = {pat};
  // With Pat this makes 20 castaways. Pat is on row 4 and Castaway n on row n + 3, so the 17th is
  // on row 20 and the 18th is cut.
  for (int i = 2; i <= 20; ++i)
    many.push_back(NewPlayer("Castaway " + std::to_string(i), 20260904));
  WritePlayers(many);
  Press(" ");
  ShowEggHuntersBoard(session);
  s = ScreenAtKey(1);
  Expect(s, 6, 4, 15, "Pat                   ");
  Expect(s, 29, 4, 11, "eggs 2/6");
  Expect(s, 40, 4, 6, "bottles  3/12");
  // The percentage comes from JournalPercent itself: the test fixes where and how it is printed,
  // not how it is worked out.
  Expect(s, 55, 4, 14, "journal " + common::FormatText("%3d%%", JournalPercent(pat)));
  Expect(s, 69, 4, 11, "salt  4");
  Expect(s, 6, 20, 15, "Castaway 17");
  EXPECT_FALSE(s.Contains("Castaway 18"));
  EXPECT_FALSE(s.Contains("The island keeps its secrets"));
}

TEST_F(Boards, TheGullsHintAtTheNextThing) {
  // The story is walked forward on one record, each step adding to those before it. The order of
  // the steps matters, since a hint shows just when everything ahead of it is done.
  TIslandPlayer& p = session.player;
  session.config.ManorWins = 17;
  EXPECT_EQ(GullHint(session), "kraa: \"THE PILLAR.  ON THE SAND.  LIFT IT.\"");
  SetStory(p, kStrikerRelit);
  p.Relit[0] = 1;
  EXPECT_EQ(GullHint(session), "kraa: \"STRIKE THREE TIMES.  THE ROCKS HEAR.\"");
  p.RockslideShifted = 1;
  const char* booths[] = {
      "kraa: \"A BLACK PEARL.  WHERE THE WATER IS WARM.\"",
      "kraa: \"BOARDS.  THE OLD SHOW HAS BOARDS.  EAST END.\"",
      "kraa: \"A LONG BRANCH.  THE TREES HAVE ONE.\"",
      "kraa: \"OIL.  IN THE WRECK'S BELLY.  WHEN THE SEA IS LOW.\"",
      "kraa: \"THE CAVE OPENS FOR LOW WATER.  BRING NERVE.\"",
  };
  for (int b = 1; b < 6; ++b) {
    // The hint is read before the booth is lit. At b = 1 the second booth is still dark and the
    // pearl is wanted; lighting it moves the gull on to the boards.
    EXPECT_EQ(GullHint(session), booths[b - 1]);
    p.Relit[static_cast<size_t>(b)] = 1;
  }
  p.Act = 1;
  EXPECT_EQ(GullHint(session), "kraa: \"THE SHOW IS COMING.  KEEP THE LIGHTS ON.\"");
  p.Act = 2;
  EXPECT_EQ(GullHint(session), "kraa: \"ONE STORY A DAY.  THE WAGONS.  GO.\"");
  SetStory(p, kTroupeToldAll);
  EXPECT_EQ(GullHint(session), "kraa: \"17 WINS.  THE HOUSE COUNTS.  SO DO WE.\"");
  p.ManorOpen = 1;
  EXPECT_EQ(GullHint(session), "kraa: \"THE HILL.  THE DOOR.  YOU KNOW.\"");
  p.Finished = 1;
  EXPECT_EQ(GullHint(session), "kraa: \"...you again.  fine.  SIT.\"");
}

// The walking map's [?] opens the help and [H] the three boards; each comes back to the map.
TEST_F(Boards, TheMapsKeysOpenTheHelpAndTheBoards) {
  DrawWalkScreen(session);
  Press(" ");
  HandleWalkKey(session, '?');
  EXPECT_TRUE(ScreenAtKey(0).Contains("HOW THE ISLAND WORKS"));
  EXPECT_TRUE(Screen().Contains("leave (saves)"));
  // One key for each of the three boards, which follow one another from a single H. Key 0 was
  // already used by the help screen.
  Press("   ");
  HandleWalkKey(session, 'H');
  EXPECT_TRUE(ScreenAtKey(1).Contains("ISLAND HIGH SCORES"));
  EXPECT_TRUE(ScreenAtKey(2).Contains("JAMBOREE HEROES"));
  EXPECT_TRUE(ScreenAtKey(3).Contains("EGG HUNTERS & CHART KEEPERS"));
  EXPECT_TRUE(Screen().Contains("leave (saves)"));
  EXPECT_FALSE(Screen().Contains("not open yet"));
}

TEST(SeasonEndings, NamesAndDamagedBytes) {
  EXPECT_EQ(SeasonEndingName(1, 2), "THE CAROUSEL ENDING");
  EXPECT_EQ(SeasonEndingName(2, 1), "THE LAST BOAT");
  EXPECT_EQ(SeasonEndingName(3, 3), "THE NEW MANAGEMENT");
  // 0 and 4 lie just outside the valid endings 1 to 3; 255 and -1 stand for a damaged byte.
  for (int bad : {0, 4, 255, -1}) EXPECT_EQ(SeasonEndingName(1, bad), "-");
}

}  // namespace
}  // namespace island
