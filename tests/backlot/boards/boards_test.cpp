// The boards behind H and the help behind ?, as the caller sees them.
#include "backlot/boards/boards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backlot/files/hero_file.h"
#include "tests/backlot/backlot_fixture.h"

namespace backlot {
namespace {

// Booths are numbered from 1, as the caller sees them, and stored from index 0. Pass 1 to 6: a
// booth of 0 would turn into a huge index in the cast.
TBacklotPlayer Player(const std::string& name, int booth, int best, int points, int plays) {
  TBacklotPlayer p;
  p.Name = name;
  p.Best[static_cast<size_t>(booth - 1)] = best;
  p.BoothPoints[static_cast<size_t>(booth - 1)] = points;
  p.Plays[static_cast<size_t>(booth - 1)] = plays;
  return p;
}

common::TMidwayHero Hero(const std::string& name, int ending, int32_t date) {
  return {name, static_cast<uint8_t>(ending), date};
}

class Boards : public BacklotTest {
 protected:
  // Both seasons' hero files share one record layout, so a single writer serves both and only the
  // path differs. Records go out in the order given, which is the order the board lists them in.
  void WriteHeroes(const std::filesystem::path& file,
                   const std::vector<common::TMidwayHero>& heroes) {
    std::string bytes;
    for (const common::TMidwayHero& h : heroes) {
      const common::MidwayHeroBytes b = common::EncodeMidwayHero(h);
      bytes.append(b.begin(), b.end());
    }
    testfiles::WriteFile(file, bytes);
  }
  void WriteFounders(const std::vector<common::TMidwayHero>& heroes) {
    WriteHeroes(dir.path() / common::kMidwayHeroFile, heroes);
  }
  void WriteSeasonTwoHeroes(const std::vector<common::TMidwayHero>& heroes) {
    WriteHeroes(HeroFilePath(dir.path()), heroes);
  }
  VirtualScreen Heroes() {
    Press("k");
    ShowHeroes(session);
    // The last key read belongs to the board just shown. Counting from the end lets a test call
    // this more than once without keeping track of earlier keys.
    return ScreenAtKey(KeysRead() - 1);
  }
};

TEST(BoardDates, DigitsOrDashes) {
  EXPECT_EQ(BoardDate(20261215), "2026-12-15");
  // The eight digits split as year, month and day, so 19990101 keeps the zeros of 01-01. Zero and
  // negative values are no date and give dashes.
  EXPECT_EQ(BoardDate(19990101), "1999-01-01");
  EXPECT_EQ(BoardDate(0), "--");
  EXPECT_EQ(BoardDate(-5), "--");
}

TEST_F(Boards, HighScoresRankTiesByAverageThenFileOrderAndShowNamesLiterally) {
  session.config.BbsName = "Night |0COwl";
  // Booths 3, 4 and 5 are dark for this caller. That must change only the colour and mark of their
  // titles and not hide the scores.
  session.player.BoothOpen = {1, 1, 0, 0, 0, 1};
  std::vector<TBacklotPlayer> players = {
      Player("Early", 1, 300, 600, 3),                    // 300 ~200
      Player("|0CRed\x1b[2J", 1, 300, 900, 3),            // 300 ~300
      Player("Later", 1, 300, 600, 3),                    // 300 ~200, after Early
      Player("Low", 1, 290, 900, 1),                      // fourth: off the board
      Player("Plinker", 3, 500, 1000, 4),                 // on a booth dark for the caller
      Player("Patient Storyteller of Old", 6, 1, 1, 10),  // the single win after the story
  };
  // The average is points over plays: 900 / 3 = 300 puts the second record ahead of two with 600 /
  // 3 = 200, and those two keep their file order. Low has the highest average, 900, but a best of
  // 290 loses before averages are compared.
  WriteRecords(players);
  Press("k");
  ShowHighScores(session, StoredPlayers());
  const VirtualScreen s = ScreenAtKey(KeysRead() - 1);
  EXPECT_EQ(s.Text(29, 1, 24), "\u263C BACK LOT HIGH SCORES \u263C");
  EXPECT_EQ(s.Fg(29, 1), 15);
  EXPECT_EQ(s.Text(21, 2, 39), "SEASON TWO: AFTER HOURS at Night |0COwl");
  EXPECT_EQ(s.Fg(21, 2), 8);
  EXPECT_EQ(s.Text(18, 3, 46), "best score - ties broken by career average (~)");
  EXPECT_EQ(s.Text(5, 5, 9), "SKEE BALL");
  EXPECT_EQ(s.Fg(5, 5), 14);
  // The name's colour code is printed as plain characters and its escape byte becomes a question
  // mark, so a name can neither recolour nor clear the board. The name takes 17 cells after the
  // rank and the score is right-aligned in the next five, so 300 starts at column 27.
  EXPECT_EQ(s.Text(5, 7, 30), "1. |0CRed?[2J         300 ~300");
  EXPECT_EQ(s.Text(5, 8, 30), "2. Early              300 ~200");
  EXPECT_EQ(s.Text(5, 9, 30), "3. Later              300 ~200");
  EXPECT_EQ(s.Fg(5, 7), 7);
  EXPECT_EQ(s.Fg(27, 7), 11);
  EXPECT_EQ(s.Fg(31, 7), 8);
  EXPECT_EQ(s.Text(5, 10, 12), "            ") << "the fourth falls off";
  // The dark Plinko board: a grey title with a block, its scores still listed.
  EXPECT_EQ(s.Text(5, 11, 6), "PLINKO");
  EXPECT_EQ(s.Fg(5, 11), 8);
  EXPECT_EQ(s.Cp437At(12, 11), 254);
  EXPECT_EQ(s.Fg(12, 11), 8);
  EXPECT_EQ(s.Text(5, 13, 30), "1. Plinker            500 ~250");
  // The Sideshow's single win: best 1, average ~0; the name cut to 17.
  EXPECT_EQ(s.Text(44, 17, 14), "SIDESHOW ALLEY");
  EXPECT_EQ(s.Fg(44, 17), 14);
  // One point over ten plays is less than one and shows as ~0.
  EXPECT_EQ(s.Text(44, 19, 28), "1. Patient Storytell    1 ~0");
  EXPECT_EQ(s.Text(44, 5, 11), "RAPID DARTS");
  EXPECT_EQ(s.Text(44, 7, 13), "no scores yet");
  EXPECT_EQ(s.Fg(44, 7), 8);
  EXPECT_EQ(s.Text(44, 11, 20), std::string("GOLDFISH BOWL TOSS ") + "\u25A0");
  EXPECT_EQ(s.Cp437At(9, 23), '?') << "the egg shelf";
  EXPECT_EQ(s.CursorRow(), 22);
}

TEST_F(Boards, ALongBbsNameIsCutToTheHighScoresRow) {
  const std::string name = "The Extraordinarily Long-Named Midnight Carnival BBS of Doom";
  session.config.BbsName = name;
  Press("k");
  ShowHighScores(session, {});
  const VirtualScreen s = ScreenAtKey(KeysRead() - 1);
  // The fixed text is 27 characters long, which leaves 80 - 27 = 53 for the name.
  EXPECT_EQ(s.Text(1, 2, 80), "SEASON TWO: AFTER HOURS at " + name.substr(0, 53));
  EXPECT_EQ(s.Text(1, 3, 10), std::string(10, ' ')) << "nothing wrapped";
}

TEST_F(Boards, NineFoundingHeroesShowEightAndSeasonTwoStartsOnRowFourteen) {
  std::vector<common::TMidwayHero> founders;
  for (int i = 1; i <= 9; ++i) {
    // The endings cycle 1, 2, 3 and the dates run from the 1st to the 9th, so each row can be told
    // from its neighbours. Founder 3, with ending 3, is the one checked on row 7.
    founders.push_back(Hero("Founder " + std::to_string(i), (i - 1) % 3 + 1, 20250100 + i));
  }
  founders[1].Ending = 9;  // a byte outside 1..3
  WriteFounders(founders);
  WriteSeasonTwoHeroes({Hero("Closer", 2, 20260801), Hero("|0EOdd\x07", 0, 0)});
  const VirtualScreen s = Heroes();
  EXPECT_EQ(s.Text(31, 1, 19), "\u263C JAMBOREE HEROES \u263C");
  EXPECT_EQ(s.Text(24, 3, 33), "- FOUNDING HEROES  (Season One) -");
  EXPECT_EQ(s.Fg(24, 3), 14);
  EXPECT_EQ(s.Text(10, 5, 25), "Founder 1                ");
  EXPECT_EQ(s.Fg(10, 5), 15);
  EXPECT_EQ(s.Text(36, 5, 20), "THE FIREWORKS ENDING");
  EXPECT_EQ(s.Fg(36, 5), 6);
  EXPECT_EQ(s.Text(64, 5, 10), "2025-01-01");
  EXPECT_EQ(s.Fg(64, 5), 8);
  EXPECT_EQ(s.Text(36, 6, 20), std::string(20, ' ')) << "no name for ending 9";
  EXPECT_EQ(s.Text(36, 7, 19), "THE BARKER'S SECRET");
  // Founders start on row 5, so eight of them end on row 12. Row 13 stays empty and the Season Two
  // heading follows on row 14 with its first hero directly below.
  EXPECT_EQ(s.Text(10, 12, 9), "Founder 8");
  EXPECT_EQ(s.Text(10, 13, 9), "         ") << "the ninth is not listed";
  EXPECT_EQ(s.Text(34, 14, 14), "- SEASON TWO -");
  EXPECT_EQ(s.Fg(34, 14), 13);
  EXPECT_EQ(s.Text(10, 15, 6), "Closer");
  // The same ending number has a different name in each season, so each section must look names up
  // in its own list.
  EXPECT_EQ(s.Text(36, 15, 17), "A THOUSAND OF YOU");
  EXPECT_EQ(s.Fg(36, 15), 13);
  EXPECT_EQ(s.Text(64, 15, 10), "2026-08-01");
  EXPECT_EQ(s.Text(10, 16, 9), "|0EOdd   ") << "shown literally, without the bell";
  EXPECT_EQ(s.Text(36, 16, 10), std::string(10, ' ')) << "ending 0: no name";
  EXPECT_EQ(s.Text(64, 16, 3), "-- ");
}

TEST_F(Boards, ALongHeroListStopsAtRowTwentyAndAnEmptyOneSaysSo) {
  VirtualScreen s = Heroes();
  EXPECT_EQ(s.Text(34, 3, 14), "- SEASON TWO -") << "no Season One section";
  EXPECT_EQ(s.Text(22, 5, 38), "Nobody has closed the jamboree... yet.");
  EXPECT_EQ(s.Fg(22, 5), 8);

  std::vector<common::TMidwayHero> heroes;
  for (int i = 1; i <= 30; ++i)
    heroes.push_back(Hero("Hero " + std::to_string(i), 3, 20260800 + i));
  WriteSeasonTwoHeroes(heroes);
  s = Heroes();
  // Without founders the Season Two heading moves up to row 3 and heroes fill rows 4 to 20. That
  // is 17 rows, so number 17 is the last of the thirty.
  EXPECT_EQ(s.Text(10, 4, 6), "Hero 1");
  EXPECT_EQ(s.Text(36, 4, 11), "THE LULLABY");
  EXPECT_EQ(s.Text(10, 20, 7), "Hero 17");
  EXPECT_EQ(s.Text(10, 21, 7), "       ");
  EXPECT_FALSE(s.Contains("Nobody has closed"));
}

TEST_F(Boards, EggHuntersAndLogKeepersInFileOrderEggsWithoutPagesIncluded) {
  TBacklotPlayer eggs = Player("Egg Only", 1, 0, 0, 0);
  eggs.EggFound = {1, 0, 1, 0, 0, 0};
  TBacklotPlayer none = Player("Nothing Yet", 1, 10, 10, 1);
  TBacklotPlayer pages = Player("Page Only", 1, 0, 0, 0);
  pages.LogPages = 0x1F;
  // The player between the two others has a score but neither egg nor page. He is skipped without
  // leaving a gap, so Page Only comes directly on row 5. 0x1F has all five page bits set, hence
  // 5/5.
  WriteRecords({eggs, none, pages});
  Press("k");
  ShowLogKeepers(session, StoredPlayers());
  const VirtualScreen s = ScreenAtKey(KeysRead() - 1);
  EXPECT_EQ(s.Text(26, 1, 29), "\u263C EGG HUNTERS & LOG KEEPERS \u263C");
  EXPECT_EQ(s.Text(8, 4, 43), "Egg Only               eggs 2/6     log 0/5");
  EXPECT_EQ(s.Fg(8, 4), 15);
  EXPECT_EQ(s.Fg(31, 4), 11);
  EXPECT_EQ(s.Fg(44, 4), 14);
  EXPECT_EQ(s.Text(8, 5, 43), "Page Only              eggs 0/6     log 5/5");
  EXPECT_EQ(s.Char(8, 6), U' ');

  // Written over the three records, so the board now has a player on file but nobody to list. That
  // must give the same message as having no file.
  WriteRecords({none});
  Press("k");
  ShowLogKeepers(session, StoredPlayers());
  const VirtualScreen empty = ScreenAtKey(KeysRead() - 1);
  EXPECT_EQ(empty.Text(20, 10, 41), "The back lot keeps its secrets... so far.");
  EXPECT_EQ(empty.Fg(20, 10), 8);
}

TEST_F(Boards, SixteenKeepersAtMost) {
  std::vector<TBacklotPlayer> players;
  for (int i = 1; i <= 20; ++i) {
    TBacklotPlayer p = Player("Keeper " + std::to_string(i), 1, 0, 0, 0);
    p.EggFound[0] = 1;
    players.push_back(p);
  }
  WriteRecords(players);
  Press("k");
  ShowLogKeepers(session, StoredPlayers());
  const VirtualScreen s = ScreenAtKey(KeysRead() - 1);
  // The list starts on row 4, so the sixteenth keeper is on row 19 and row 20 must be blank.
  EXPECT_EQ(s.Text(8, 19, 9), "Keeper 16");
  EXPECT_EQ(s.Text(8, 20, 9), "         ");
}

TEST_F(Boards, MissingFilesGiveEmptyBoards) {
  // The fixture put Pat on file, so his file has to be removed. No hero file was written at all.
  // One key for each of the three boards shows that none of them stops on a missing file.
  std::filesystem::remove(PlayerFilePath(dir.path()));
  Press("kkk");
  ShowBoards(session);
  EXPECT_EQ(ScreenAtKey(0).Text(5, 7, 13), "no scores yet");
  EXPECT_TRUE(ScreenAtKey(1).Contains("Nobody has closed the jamboree... yet."));
  EXPECT_TRUE(ScreenAtKey(2).Contains("The back lot keeps its secrets... so far."));
}

TEST_F(Boards, TheHelpScreenCellByCell) {
  session.player.EggFound[0] = 1;
  Press("k");
  ShowHelp(session);
  const VirtualScreen s = ScreenAtKey(0);
  EXPECT_EQ(s.Text(28, 1, 26), "\u263C HOW THE BACK LOT WORKS \u263C");
  EXPECT_EQ(s.Fg(28, 1), 15);
  const struct {
    int row, colour;
    const char* text;
  } lines[] = {
      {3, 7, "The Barker's keys opened a door behind the High Striker.  This is"},
      {5, 7, "who know your name.  Same rules as the midway, deeper stakes:"},
      {7, 11, "- Tickets refresh daily.  Booths open as you earn them."},
      {10, 3, "    - taking the flip, win or lose, is how NERVE is made"},
      {12, 3, "    build LUCK, Goldfish wins build CHARM (every third win)."},
      {15, 11, "- Open everything, earn your wins, and CLOSING NIGHT comes."},
      {19, 3, "carry anyone to Closing Night."},
      {21, 8, "Rumor says the first secret is something you can simply... type."},
  };
  for (const auto& line : lines) {
    const std::string text = line.text;
    EXPECT_EQ(s.Text(4, line.row, static_cast<int>(text.size())), text);
    // Some lines are indented, and a leading space says nothing about the text's colour. The
    // sample is taken at the first visible character: four spaces of indent move it from column 4
    // to column 8.
    const int first = 4 + static_cast<int>(text.find_first_not_of(' '));
    EXPECT_EQ(s.Fg(first, line.row), line.colour) << line.row;
  }
  for (int row : {2, 6, 16}) EXPECT_EQ(s.Text(1, row, 80), std::string(80, ' ')) << row;
  // Character 3 is the heart, shown because egg 1 is found. The same cell holds a question mark on
  // the boards of a caller without it.
  EXPECT_EQ(s.Cp437At(9, 23), 3) << "the egg shelf";
  EXPECT_EQ(s.CursorRow(), 20);
}

}  // namespace
}  // namespace backlot
