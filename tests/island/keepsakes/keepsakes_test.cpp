// What Seasons One and Two earn a caller on the island: the arrival, the mail, the poems.
#include "island/keepsakes/keepsakes.h"

#include <gtest/gtest.h>

#include <string>

#include "common/season_two_records.h"
#include "island/files/player_rules.h"
#include "island/map/regions.h"
#include "tests/island/island_bench.h"
#include "tests/island/keepsakes/earlier_season_bytes.h"

namespace island {
namespace {

using testsupport::VirtualScreen;

// Each test writes raw records into the door directory, calls the arrival or the mail on the
// session, then checks both the screen and the stored record. Every Season Two record that must be
// found carries a spelling of Pat, the bench caller's name.
class Keepsakes : public CallerTest {
 protected:
  // A second call in the same test replaces the file, which is how a test makes the caller's
  // mainland record change between two visits.
  void SeasonTwo(const std::string& bytes) {
    testfiles::WriteFile(dir.path() / "jmb2play.dat", bytes);
  }
  void SeasonOne(const std::string& bytes) {
    testfiles::WriteFile(dir.path() / "jambplay.dat", bytes);
  }
  // The arrival as a visit runs it, the key pressed on its screen.
  VirtualScreen Arrive() {
    // The key is queued first because the arrival waits for one before it returns. ScreenAtKey(0)
    // then gives the screen as it stood when that key was read.
    Press(" ");
    // The flag says just that the file exists, not that the caller is in it. A test that never
    // calls SeasonTwo passes false and gets the castaway's page.
    ArrivalKeepsakes(session, std::filesystem::exists(dir.path() / "jmb2play.dat"));
    return ScreenAtKey(0);
  }
  // A caller who arrived earlier with nothing.
  void ArrivedEarlier() { SetStory(session.player, kArrived); }
  // Reads the record back from the player file, so checks on it prove that the change was saved
  // and not merely made in the session.
  TIslandPlayer Stored() { return StoredPlayers()[0]; }
};

TEST_F(Keepsakes, StatsComeAcrossHeldAtTenAndSaltStartsAtZero) {
  // Another caller's record comes first, so Pat's starts at byte 256. Taking the first record
  // instead of matching the name would give Charm 2.
  SeasonTwo(SeasonTwoCaller{.name = "Somebody Else", .charm = 2}.Bytes() +
            SeasonTwoCaller{.name = "Pat",
                            .charm = 10,
                            .nerve = 3,
                            .luck = 12,
                            .coinFlips = 7,
                            .eggs = {1, 3},
                            .careerPoints = 4321}
                .Bytes());
  const VirtualScreen s = Arrive();
  const TIslandPlayer p = Stored();
  // Ten is the ceiling: Charm 10 passes unchanged, Luck 12 is cut to 10, and Nerve 3 is below it.
  // CoinFlips 7 comes across as it is.
  EXPECT_EQ(p.Charm, 10);
  EXPECT_EQ(p.Nerve, 3);
  EXPECT_EQ(p.Luck, 10);
  EXPECT_EQ(p.Salt, 0);
  EXPECT_EQ(p.CoinFlips, 7);
  EXPECT_EQ(p.FromSeasonTwo, 1);
  EXPECT_TRUE(HasStory(p, kArrived));
  EXPECT_EQ(s.Find("\u263c THE ISLAND SIZES YOU UP \u263c"), (VirtualScreen::Position{27, 1}));
  EXPECT_EQ(s.Fg(27, 1), 15);
  EXPECT_EQ(s.Find("The wind goes through your pockets like a customs officer.")->row, 3);
  const struct {
    int column, colour;
    const char* text;
  } stats[] = {{6, 13, "CHARM 10"}, {20, 12, "NERVE 3"}, {34, 10, "LUCK 10"}, {48, 11, "SALT 0"}};
  // The stats stand 14 columns apart from column 6. LUCK must read 10 here as well, so the screen
  // shows the held value and not the 12 on file.
  for (const auto& stat : stats) {
    EXPECT_EQ(s.Text(stat.column, 5, static_cast<int>(std::string(stat.text).size())), stat.text);
    EXPECT_EQ(s.Fg(stat.column, 5), stat.colour) << stat.text;
  }
  EXPECT_EQ(s.Text(6, 6, 49), "(SALT starts at zero.  everyone.  no exceptions.)");
  EXPECT_EQ(s.Fg(6, 6), 8);
  // No keepsakes: the arrival line one row below where they would start, the tally two below.
  EXPECT_EQ(s.Text(6, 9, 54), "You do not remember how you arrived.  The island does.");
  EXPECT_EQ(s.Fg(6, 9), 3);
  // Eggs 1 and 3 are set on file, so the tally counts 2. The sentence runs over two rows, its
  // second row indented by one blank to clear the bracket.
  EXPECT_EQ(s.Text(6, 11, 51), "(the mainland remembers 2 eggs, 4321 career points.");
  EXPECT_EQ(s.Text(6, 12, 27), " the island does not care.)");
  EXPECT_EQ(s.Fg(7, 11), 8);
  EXPECT_EQ(s.Find("- press any key -")->row, 21);
}

TEST_F(Keepsakes, OneEggAndOnePointAreSingular) {
  // Output from all three arrivals piles up in one terminal, so each call must look at its own
  // key: 0, then 1, then 2.
  size_t key = 0;
  // The tally row of an arrival with these eggs and points (no keepsake lines above it).
  const auto tally = [&](std::initializer_list<int> eggs, int32_t points) {
    // Clears kArrived, which the previous arrival set. With it still set the next arrival would
    // show nothing.
    session.player.StoryFlags = 0;
    SeasonTwo(SeasonTwoCaller{.name = "Pat", .eggs = eggs, .careerPoints = points}.Bytes());
    Press(" ");
    ArrivalKeepsakes(session, true);
    const VirtualScreen s = ScreenAtKey(key++);
    EXPECT_EQ(s.Fg(7, 11), 8);
    return s.Text(6, 11, 51);
  };
  // Reading 51 columns takes in the blanks after the sentence. The singular form is 46 characters
  // long, so 5 blanks must follow and no stray plural ending can hide there. Zero takes the
  // plural.
  EXPECT_EQ(tally({3}, 1), "(the mainland remembers 1 egg, 1 career point.     ");
  EXPECT_EQ(tally({}, 0), "(the mainland remembers 0 eggs, 0 career points.   ");
  EXPECT_EQ(tally({1, 3}, 2), "(the mainland remembers 2 eggs, 2 career points.   ");
}

TEST_F(Keepsakes, EachSeasonTwoEndingBringsItsLineAndOnlyTheLastBoatAPlank) {
  const struct {
    int ending;
    const char* line;
    bool plank;
  } cases[] = {
      {1, "You came in on the LAST BOAT.  One plank of it is under your head.", true},
      {2, "You stepped through GLASS.  Your reflection is a half-step early now.", false},
      {3, "You sat down for the LULLABY.  You can still hear the last three notes.", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ending);
    // Both resets matter: the flag so that the arrival runs again, and the pockets because the
    // plank granted for ending 1 would otherwise still be there when endings 2 and 3 expect none.
    session.player.StoryFlags = 0;
    session.player.Pockets = 0;
    SeasonTwo(SeasonTwoCaller{.name = "pat", .ending = c.ending}.Bytes());
    Press(" ");
    ArrivalKeepsakes(session, true);
    const VirtualScreen s = Screen();
    // The ending's line takes row 9, the same place where a caller with ending 0 reads that they
    // do not remember how they arrived.
    EXPECT_EQ(s.Text(6, 9, static_cast<int>(std::string(c.line).size())), c.line);
    EXPECT_EQ(Stored().SeasonTwoEnding, c.ending);
    EXPECT_EQ(HasPocket(Stored(), kSaltPlank), c.plank);
  }
}

TEST_F(Keepsakes, EveryGrantAtArrivalBothBubblesTogetherInOrder) {
  // The four keepsake bits add up to 4 + 16 + 32 + 512 = 564. All five low bits of logPages earn
  // the map, and egg 2 earns the song.
  SeasonTwo(SeasonTwoCaller{
      .name = "PAT",
      .keepsakes = 1u << 2 | 1u << 4 | 1u << 5 | 1u << 9,
      .logPages = 0x1F,
      .eggs = {
          2}}.Bytes());
  const VirtualScreen s = Arrive();
  // This is screen order, not bit order: the Coin has the lowest bit but comes fourth, after both
  // Bubbles lines and the Mirror.
  const char* lines[] = {
      "Bubbles, in a bag, in your coat.  He looks at the sea.  He looks at you.",
      "A small gold shape in the shallows, keeping pace.  Impossible.  Him.",
      "The Hand Mirror, unbroken.  The cave on this island has heard of it.",
      "The Barker's Coin.  Warm.  He is not far.",
      "The assembled map.  Five shores of this island, already inked.",
      "A song you can play.  The one she wouldn't.  It will matter.",
  };
  // Each keepsake takes one row from row 8, with a CP437 square (254) in column 6 and its words
  // from column 8.
  for (int i = 0; i < 6; ++i) {
    const int row = 8 + i;
    EXPECT_EQ(s.Cp437At(6, row), 254) << row;
    EXPECT_EQ(s.Fg(6, row), 11) << row;
    EXPECT_EQ(s.Text(8, row, static_cast<int>(std::string(lines[i]).size())), lines[i]);
  }
  // The arrival line follows the list after one blank row: six keepsakes fill rows 8 to 13, so it
  // lands on 15. With none it lands on 9.
  EXPECT_TRUE(s.Find("You do not remember how you arrived.")->row == 15);
  const TIslandPlayer p = Stored();
  for (int bit : {kBubbles, kBubblesBlessing, kHandMirror, kBarkersCoin, kMapCase}) {
    EXPECT_TRUE(HasPocket(p, bit)) << bit;
  }
  EXPECT_TRUE(HasStory(p, kCanPlayWaltz));
  for (int region : {kBoardwalk, kStrand, kOrchard, kTidePools, kShipwreck}) {
    EXPECT_TRUE(IsCharted(p, region)) << region;
  }
  // Together with the loop above, a count of five proves that no further region was charted.
  EXPECT_EQ(ChartedCount(p), 5);
}

TEST_F(Keepsakes, ACastawayIsWelcomedWithNothingAndTheArrivalComesOnce) {
  const VirtualScreen s = Arrive();  // no Season Two file at all
  const TIslandPlayer p = Stored();
  EXPECT_TRUE(HasStory(p, kArrived));
  EXPECT_EQ(p.FromSeasonTwo, 0);
  EXPECT_EQ(p.Charm + p.Nerve + p.Luck + p.Salt, 0);
  const struct { int row, colour; } rows[] = {{4, 7}, {5, 7}, {7, 11}, {9, 3}, {10, 3}, {11, 3}};
  for (const auto& r : rows) {
    const std::string text = s.Row(r.row);
    const size_t first = text.find_first_not_of(' ');
    // A blank row would give npos, and the arithmetic below would then mean nothing, so the test
    // stops here.
    ASSERT_NE(first, std::string::npos) << r.row;
    const size_t last = text.find_last_not_of(' ');
    // Compares the blanks left and right of the text in an 80-column row. An odd remainder cannot
    // be split evenly, so a difference of one either way passes: 27 characters starting at index
    // 26 end at 52, leaving 26 and 27.
    EXPECT_LE(static_cast<int>(first) - (79 - static_cast<int>(last)), 1) << "centred " << r.row;
    EXPECT_GE(static_cast<int>(first) - (79 - static_cast<int>(last)), -1) << "centred " << r.row;
    // Row() is indexed from 0 while Fg() counts columns from 1, hence the + 1.
    EXPECT_EQ(s.Fg(static_cast<int>(first) + 1, r.row), r.colour) << r.row;
  }
  EXPECT_TRUE(s.Contains("SALT is the only thing the island respects"));
  EXPECT_EQ(s.Find("- press any key -")->row, 15);
  // Again: nothing.
  const size_t before = terminal.Output().size();
  // The first arrival set kArrived, so this call must return without writing a byte or waiting for
  // a key.
  ArrivalKeepsakes(session, false);
  EXPECT_EQ(terminal.Output().size(), before);
}

TEST_F(Keepsakes, AFileThatIsNotWholeRecordsIsIgnoredEntirely) {
  std::string bytes = SeasonTwoCaller{.name = "Pat", .charm = 6}.Bytes();
  // 256 + 44 = 300 is not a multiple of 256. The first record is complete and bears the caller's
  // name, yet the whole file is refused, which keeps a file of some other layout from being read
  // as records.
  bytes += std::string(44, '\0');  // 300 bytes
  SeasonTwo(bytes);
  EXPECT_FALSE(common::FindBacklotPlayer(dir.path(), "Pat"));
  // The file exists, so Arrive passes true. The castaway's page must still come up, because no
  // record could be read.
  const VirtualScreen s = Arrive();
  EXPECT_TRUE(s.Contains("SALT is the only thing the island respects"));
  EXPECT_EQ(Stored().Charm, 0);
  // The mail finds nothing either.
  ArrivedEarlier();
  const size_t before = terminal.Output().size();
  MainlandMail(session);
  EXPECT_EQ(terminal.Output().size(), before);
}

TEST_F(Keepsakes, NotOnATour) {
  session.TourMode = true;
  session.PlayerSlot = -1;
  // The file holds a Charm and a keepsake that an ordinary arrival would grant. Zeros below
  // therefore come from the tour and not from a lack of anything to give.
  SeasonTwo(SeasonTwoCaller{.name = "Pat", .charm = 6, .keepsakes = 1u << 4}.Bytes());
  ArrivalKeepsakes(session, true);
  MainlandMail(session);
  // Looks at the session's player instead of the file, since a slot of -1 means that the tour has
  // no stored record.
  EXPECT_EQ(session.player.Charm, 0);
  EXPECT_FALSE(HasStory(session.player, kArrived));
  EXPECT_EQ(session.player.Pockets, 0u);
}

TEST_F(Keepsakes, TheMailBringsOnlyOneBubblesAndEachItemOnce) {
  ArrivedEarlier();
  // Charm 9 and the Blessing's bit 5 are there to be left behind: the mail may bring Bubbles and
  // the Coin from this record and nothing else.
  SeasonTwo(
      SeasonTwoCaller{.name = "Pat", .charm = 9, .keepsakes = 1u << 4 | 1u << 5 | 1u << 2}.Bytes());
  session.MusicOn = true;
  Press(" ");
  MainlandMail(session);
  const VirtualScreen s = ScreenAtKey(0);
  EXPECT_EQ(s.Find("\u263c THE TIDE BRINGS MAIL \u263c")->row, 1);
  EXPECT_EQ(s.Find("Things you earned on the mainland, after you'd already sailed.")->row, 3);
  EXPECT_EQ(s.Find("The sea delivers.  Slowly, and without apology - but it delivers.")->row, 4);
  EXPECT_EQ(s.Cp437At(6, 6), 254);
  EXPECT_EQ(s.Text(8, 6, 64), "A jar, lashed to a plank, riding the surf in.  Bubbles.  FURIOUS");
  // Bubbles fills two rows, the second starting at column 6 with two blanks so that its words line
  // up at column 8. The Coin therefore moves down to row 8 and the closing note to row 10.
  EXPECT_EQ(s.Text(6, 7, 34), "  about the delay, fine otherwise.");
  EXPECT_EQ(s.Text(8, 8, 62), "The Barker's Coin, in the sand at your camp door.  Still warm.");
  EXPECT_EQ(s.Fg(8, 8), 11);
  const auto note = s.Find("(the island does not re-count your mainland CHARM, NERVE, or LUCK.");
  ASSERT_TRUE(note);
  EXPECT_EQ(note->row, 10);
  EXPECT_EQ(s.Fg(note->column, 10), 8);
  EXPECT_EQ(s.Find(" what grows here, grows here.)")->row, 11);
  EXPECT_EQ(s.Find("- press any key -")->row, 13);
  EXPECT_EQ(s.Music().back(), "T90O2L8CL4DL8CL2P4");
  const TIslandPlayer p = Stored();
  EXPECT_TRUE(HasPocket(p, kBubbles));
  EXPECT_FALSE(HasPocket(p, kBubblesBlessing));
  EXPECT_TRUE(HasPocket(p, kBarkersCoin));
  EXPECT_EQ(p.Charm, 0);  // stats never come by mail
  // The next day start: nothing new, nothing shown; the Blessing never follows.
  const size_t before = terminal.Output().size();
  // No key is queued for this call. Both items are already in the pockets, and the Blessing's bit,
  // though still on file, must not open the page by itself.
  MainlandMail(session);
  EXPECT_EQ(terminal.Output().size(), before);
  EXPECT_FALSE(HasPocket(Stored(), kBubblesBlessing));
}

TEST_F(Keepsakes, LogPagesFoundAfterArrivalBringTheMapCaseAndFiveChartedShores) {
  ArrivedEarlier();
  SeasonTwo(SeasonTwoCaller{.name = "Pat", .logPages = 0x0F}.Bytes());
  // 0x0F sets four of the five page bits, so no page is shown and no key is used up. That is why
  // the second mail, after the file is rewritten with 0x1F, is found at key 0.
  MainlandMail(session);
  EXPECT_FALSE(HasPocket(Stored(), kMapCase));  // four pages are not the map
  SeasonTwo(SeasonTwoCaller{.name = "Pat", .logPages = 0x1F, .eggs = {2}}.Bytes());
  Press(" ");
  MainlandMail(session);
  const VirtualScreen s = ScreenAtKey(0);
  EXPECT_EQ(s.Text(8, 6, 60), "The assembled map, in its case.  Five shores, already inked.");
  EXPECT_EQ(s.Text(8, 7, 64), "A song you can play now.  The one she wouldn't.  It will matter.");
  const TIslandPlayer p = Stored();
  EXPECT_TRUE(HasPocket(p, kMapCase));
  EXPECT_TRUE(HasStory(p, kCanPlayWaltz));
  for (int region : {kBoardwalk, kStrand, kOrchard, kTidePools, kShipwreck}) {
    EXPECT_TRUE(IsCharted(p, region)) << region;
    // Charted and visited are separate facts. The map must not set the Visited bit, or the caller
    // would seem to have been in regions never entered.
    EXPECT_EQ(p.Visited & (1u << region), 0u) << "charted, not visited: " << region;
  }
}

TEST_F(Keepsakes, TheHandMirrorByMailTakesTwoLines) {
  ArrivedEarlier();
  SeasonTwo(SeasonTwoCaller{.name = "Pat", .keepsakes = 1u << 9}.Bytes());
  Press(" ");
  MainlandMail(session);
  const VirtualScreen s = ScreenAtKey(0);
  EXPECT_EQ(s.Text(8, 6, 62), "The HAND MIRROR, wrapped in oilcloth, dry as a bone.  The cave");
  EXPECT_EQ(s.Text(6, 7, 59), "  on this island has heard of it.  It will show what hides.");
  EXPECT_TRUE(HasPocket(Stored(), kHandMirror));
}

TEST_F(Keepsakes, ThePoemsOfThreeSeasonsNeedTheFirstEggInBothAndComeOnce) {
  SeasonOne(SeasonOneCaller("PAT", true));
  // Egg 2 sets byte 155 and leaves byte 154, the first egg, at zero. The refusal must not mark the
  // poem as seen, or the next try would fail too.
  SeasonTwo(SeasonTwoCaller{.name = "Pat", .eggs = {2}}.Bytes());
  EXPECT_FALSE(PoemsOfThreeSeasons(session));  // Season Two's first egg is missing
  SeasonTwo(SeasonTwoCaller{.name = "pAt", .eggs = {1}}.Bytes());
  EXPECT_TRUE(PoemsOfThreeSeasons(session));
  EXPECT_TRUE(HasStory(Stored(), kThreeSeasonPoem));
  // The stored kThreeSeasonPoem flag blocks the repeat, though both files still qualify.
  EXPECT_FALSE(PoemsOfThreeSeasons(session));
}

TEST_F(Keepsakes, CapitalsInAnEarlierSeasonMatchSmallLetters) {
  // The match must trim the blanks around the stored name and ignore case, and it must reach the
  // second 192-byte record to find it.
  SeasonOne(SeasonOneCaller("Somebody", false) + SeasonOneCaller("  MARINA VELL  ", true));
  const auto one = common::FindMidwayPlayer(dir.path(), "marina vell");
  ASSERT_TRUE(one);
  EXPECT_EQ(one->EggFound[0], 1);
  // 192 + 191 = 383 bytes, one short of two records, so even the complete first record is not
  // offered.
  SeasonOne(SeasonOneCaller("Somebody", false) + std::string(191, '\0'));
  EXPECT_FALSE(common::FindMidwayPlayer(dir.path(), "somebody"));  // not whole records
}

}  // namespace
}  // namespace island
