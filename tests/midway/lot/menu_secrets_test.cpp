// The egg screen, the poem, the fortune-teller and the help screen.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "midway/boards/help_screen.h"
#include "midway/lot/eggs.h"
#include "midway/lot/tunes.h"
#include "midway/shell/secrets.h"
#include "tests/midway/midway_fixture.h"

namespace midway::menutest {
namespace {

using testsupport::VirtualScreen;

// Columns count from 1 on an 80-column screen, and an odd blank goes to the right. The 17
// characters of "- press any key -" give 63 / 2 + 1 = 32, the column expected for the prompts
// below.
int Centred(std::string_view text) { return (80 - static_cast<int>(text.size())) / 2 + 1; }

class SecretsTest : public MidwayTest {};

TEST_F(SecretsTest, EggScreenShowsGlyphAndNameOnceOnly) {
  session.MusicOn = true;
  // The egg screen waits for a key before AwardEgg returns, so the key has to be queued first.
  Press("k");
  EXPECT_TRUE(AwardEgg(session, 3));
  // Egg 3 is index 2. The award is already in the player file when AwardEgg returns, so a caller
  // who hangs up afterwards keeps it.
  EXPECT_EQ(StoredPlayer().EggFound, (std::array<uint8_t, 6>{0, 0, 1, 0, 0, 0}));
  const VirtualScreen screen = ScreenAtKey(0);
  // Codes 201 and 188 are the top-left and bottom-right corners of the double-line frame in code
  // page 437. The frame thus spans columns 10 to 70 and rows 7 to 16.
  EXPECT_EQ(screen.Cp437At(10, 7), 201);
  EXPECT_EQ(screen.Fg(10, 7), 13);
  EXPECT_EQ(screen.Cp437At(70, 16), 188);
  EXPECT_EQ(screen.Find("* EASTER EGG FOUND! *"), (VirtualScreen::Position{30, 9}));
  EXPECT_EQ(screen.Fg(30, 9), 15);
  // "THE MYSTERY BOTTLE" is 18 long: the glyph at column (78 - 18) div 2.
  EXPECT_EQ(screen.Cp437At(30, 11), 233);
  EXPECT_EQ(screen.Fg(30, 11), 11);
  // The glyph at column 30 is followed by one blank, and the name starts at column 32.
  EXPECT_EQ(screen.Text(31, 11, 19), " THE MYSTERY BOTTLE");
  EXPECT_EQ(screen.Fg(32, 11), 11);
  const std::string point = "+1 egg point - it takes its place on your shelf.";
  EXPECT_EQ(screen.Find(point), (VirtualScreen::Position{Centred(point), 13}));
  EXPECT_EQ(screen.Fg(Centred(point), 13), 10);
  EXPECT_EQ(screen.Find("- press any key -"), (VirtualScreen::Position{32, 18}));
  // The shelf on row 23 shows the glyph while the egg screen is still up, so the egg must be
  // marked as found before the screen is drawn.
  EXPECT_EQ(screen.Cp437At(35, 23), 233) << "the shelf already holds the egg";
  EXPECT_EQ(Music(), std::vector<std::string>{TuneEgg});

  // Terminal output only grows, so an unchanged size proves that the repeat drew nothing. No key
  // is queued for it either, because it must not wait for one.
  const size_t written = terminal.Output().size();
  EXPECT_FALSE(AwardEgg(session, 3));
  EXPECT_EQ(terminal.Output().size(), written) << "nothing shown the second time";
  // Eggs run from 1 to 6. The numbers just outside that range are refused instead of being used as
  // an index.
  EXPECT_FALSE(AwardEgg(session, 0));
  EXPECT_FALSE(AwardEgg(session, 7));
}

TEST_F(SecretsTest, EachEggHasItsNameAndGlyph) {
  struct Case {
    int egg;
    std::string name;
    int glyph, colour;
  };
  // Egg 3 is missing here because the test above covers it in detail.
  const Case cases[] = {
      {1, "THE LIZARD'S HEART", 3, 12}, {2, "ZOLTAR'S BLESSING", 15, 14},
      {4, "THE LUCKY DUCK", 235, 13},   {5, "THE PERFECT CHIME", 21, 15},
      {6, "THE HIDDEN ROOM", 236, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EggName(c.egg), c.name);
    Press("k");
    // The checks below look at the latest key wait. If the award failed there would be no new one,
    // and they would read an earlier screen, so the case stops here.
    ASSERT_TRUE(AwardEgg(session, c.egg));
    const VirtualScreen screen = ScreenAtKey(KeysRead() - 1);
    // Glyph, blank and name take two cells more than the name, hence 78. There is no + 1 as in
    // Centred, so the group sits one column further left: the 14 letters of THE LUCKY DUCK put the
    // glyph at 32.
    const int column = (78 - static_cast<int>(c.name.size())) / 2;
    EXPECT_EQ(screen.Cp437At(column, 11), c.glyph);
    EXPECT_EQ(screen.Fg(column, 11), c.colour);
    EXPECT_EQ(screen.Text(column + 2, 11, static_cast<int>(c.name.size())), c.name);
  }
}

TEST_F(SecretsTest, PoemHasTitleAndThreeStanzasThenTheEgg) {
  Press("kk");
  ShowPoem(session);
  const VirtualScreen poem = ScreenAtKey(0);
  const std::string title = " THE LIZARD AND THE PICKLE ";
  // The two x's stand for the hearts when the width is measured. The 27-character title makes 29
  // cells starting at column 26, so the left heart is at 26, the title at 27 and the right heart
  // at 54.
  const int column = Centred(title + "xx") + 1;  // a heart stands either side
  EXPECT_EQ(poem.Cp437At(column - 1, 2), 3);
  EXPECT_EQ(poem.Text(column, 2, static_cast<int>(title.size())), title);
  EXPECT_EQ(poem.Cp437At(column + static_cast<int>(title.size()), 2), 3);
  EXPECT_EQ(poem.Fg(column + 1, 2), 13);
  for (int row = 3; row <= 18; ++row) {
    const std::string text = poem.Row(row);
    // Rows 3, 8, 13 and 18 must be blank, which leaves three stanzas of four lines: rows 4 to 7, 9
    // to 12 and 14 to 17.
    const bool verse = row != 3 && row != 8 && row != 13 && row != 18;
    EXPECT_EQ(text.find_first_not_of(' ') != std::string::npos, verse) << "row " << row;
    if (!verse) continue;
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    // The verse text is not spelled out in the test. Each line is cut from its row and must stand
    // where Centred would put it, with 1 added because string positions count from 0.
    EXPECT_EQ(static_cast<int>(first) + 1, Centred(text.substr(first, last - first + 1)))
        << "row " << row;
    EXPECT_EQ(poem.Fg(static_cast<int>(first) + 1, row), 7);
  }
  EXPECT_EQ(poem.Find("- press any key -"), (VirtualScreen::Position{32, 19}));
  EXPECT_TRUE(ScreenAtKey(1).Contains("THE LIZARD'S HEART"));
  EXPECT_EQ(session.player.EggFound[0], 1);
}

TEST_F(SecretsTest, ZoltarDrawsTheMachineAndOneOfFiveFortunes) {
  // The first key leaves the fortune and the second the egg screen, which follows because this
  // player has not found egg 2 yet.
  Press("kk");
  ShowZoltar(session);
  const VirtualScreen z = ScreenAtKey(0);
  EXPECT_EQ(z.Cp437At(24, 4), 201);
  EXPECT_EQ(z.Fg(24, 4), 5);
  EXPECT_EQ(z.Cp437At(56, 12), 188);
  struct Line {
    int row, colour;
    std::string text;
  };
  const Line lines[] = {
      {5, 13, "Z O L T A R"}, {6, 8, "the all-seeing"}, {8, 15, "( o  o )"}, {11, 8, "[========]"}};
  for (const Line& line : lines) {
    EXPECT_EQ(z.Find(line.text), (VirtualScreen::Position{Centred(line.text), line.row}));
    EXPECT_EQ(z.Fg(Centred(line.text), line.row), line.colour);
  }
  // The mouth is checked apart from the table because it is not centred: four characters would
  // start at column 39, but this one starts at 40. Two blanks are read in front of it.
  EXPECT_EQ(z.Text(38, 9, 6), "  \\__/");
  EXPECT_EQ(z.Fg(40, 9), 15);
  // Rows 13 and 17 are held only to being centred and to their colour, so their wording may
  // change. The fortune between them, on row 15, is left to the next test.
  for (const auto& [row, colour] : {std::pair{13, 14}, std::pair{17, 7}}) {
    const std::string text = z.Row(row);
    const size_t first = text.find_first_not_of(' ');
    // A blank row gives npos, and substr would throw on it, so the test stops here with the row
    // number instead.
    ASSERT_NE(first, std::string::npos) << "row " << row;
    const size_t last = text.find_last_not_of(' ');
    EXPECT_EQ(static_cast<int>(first) + 1, Centred(text.substr(first, last - first + 1)));
    EXPECT_EQ(z.Fg(static_cast<int>(first) + 1, row), colour);
  }
  EXPECT_EQ(z.Find("- press any key -"), (VirtualScreen::Position{32, 19}));
  EXPECT_TRUE(ScreenAtKey(1).Contains("ZOLTAR'S BLESSING"));
}

TEST_F(SecretsTest, EveryFortuneComesUp) {
  // With the egg already found, ShowZoltar waits for one key per visit instead of two, which
  // matches the single key queued in the loop.
  session.player.EggFound[1] = 1;
  std::set<std::string> seen;
  // If the five fortunes are equally likely, 60 visits miss one of them less than once in 100,000
  // runs. The fixture's seed is fixed as well, so the draws repeat from run to run.
  for (int visit = 0; visit < 60; ++visit) {
    Press("k");
    ShowZoltar(session);
    const VirtualScreen z = ScreenAtKey(KeysRead() - 1);
    bool known = false;
    for (const char* fortune : kZoltarFortunes) {
      const std::string quoted = "\"" + std::string(fortune) + "\"";
      if (z.Find(quoted) == VirtualScreen::Position{Centred(quoted), 15}) {
        known = true;
        seen.insert(fortune);
        EXPECT_EQ(z.Fg(Centred(quoted), 15), 11);
      }
    }
    // Each visit must show a fortune from the list, quoted and centred on row 15. The set then
    // shows that the visits together covered the whole list.
    EXPECT_TRUE(known) << z.Dump();
  }
  EXPECT_EQ(seen.size(), kZoltarFortunes.size());
}

TEST_F(SecretsTest, HelpScreen) {
  // Twelve differs from the default of 8, so the sentence about tickets must take its number from
  // the configuration.
  session.config.TicketsPerDay = 12;
  Press("k");
  ShowHelp(session);
  const VirtualScreen help = ScreenAtKey(0);
  const std::string title = " WELCOME TO THE JAMBOREE ";
  // With the two suns the title takes 27 cells from column 27. The left sun is there, the title's
  // leading blank at 28 and its first letter at 29, where the colour is read.
  const int column = Centred(title + "xx");  // a sun either side
  EXPECT_EQ(help.Cp437At(column, 1), 15);
  EXPECT_EQ(help.Text(column + 1, 1, static_cast<int>(title.size())), title);
  EXPECT_EQ(help.Fg(column + 2, 1), 14);
  struct Line {
    int row, colour;
    std::string text;
  };
  const Line lines[] = {
      {3, 7, "The midway has six booths, but only the Ring Toss is open tonight."},
      {6, 7, "an invitation to "},
      {7, 7, "joins the JAMBOREE HEROES forever. You can only beat a season once."},
      {9, 11, "TICKETS"},
      {10, 7, "You get 12 tickets every day. Each booth costs 1-2 tickets a play."},
      {13, 11, "SCORES"},
      {17, 13, "SECRETS"},
      {20, 8, "Rumor has it the first secret is something you can simply... type."},
  };
  for (const Line& line : lines) {
    EXPECT_EQ(help.Text(4, line.row, static_cast<int>(line.text.size())), line.text);
    EXPECT_EQ(help.Fg(4, line.row), line.colour) << line.text;
  }
  // Row 6 changes colour twice, so it is checked in three pieces. The opening 17 characters end at
  // column 20, FINAL NIGHT fills 21 to 31, and the rest starts at 32.
  EXPECT_EQ(help.Text(21, 6, 11), "FINAL NIGHT");
  EXPECT_EQ(help.Fg(21, 6), 12);
  EXPECT_EQ(help.Text(32, 6, 38), " - beat the Barker there and your name");
  EXPECT_EQ(help.Fg(34, 6), 7);
  EXPECT_EQ(help.Find("- press any key -"), (VirtualScreen::Position{32, 22}));
}

}  // namespace
}  // namespace midway::menutest
