// Season One's keepsakes: read defensively from jambplay.dat, granted once, shown once.
#include "backlot/files/season_one_import.h"

#include <gtest/gtest.h>

#include <string>

#include "backlot/lot/rules.h"
#include "tests/backlot/backlot_fixture.h"

namespace backlot {
namespace {

// Checks what a caller's first-season record brings into the new season. The first tests call the
// import on two records in memory and compare the lines it returns with the changes it makes to
// the new record. The screen tests write a first-season file, queue a key and run the whole step,
// which finds the caller by name, shows the gifts and saves the result. A flag in the caller's
// record keeps the step from running twice, so tests that repeat it must clear the flag first.
common::TMidwayPlayer Veteran(const std::string& name) {
  common::TMidwayPlayer m;
  m.Name = name;
  m.BoothOpen[0] = 1;
  return m;
}

std::vector<std::string> Texts(const std::vector<TKeepsakeLine>& lines) {
  std::vector<std::string> texts;
  for (const auto& l : lines) texts.push_back(l.Text);
  return texts;
}

TEST(ImportSeasonOne, AllEggsAndTheCarouselEnding) {
  common::TMidwayPlayer m = Veteran("Pat");
  m.SeasonComplete = 1;
  m.Ending = 2;
  m.EggFound.fill(1);
  TBacklotPlayer p = NewBacklotPlayer("Pat", 1);
  const auto lines = ImportSeasonOne(m, p);
  // The order counts: the ending's two lines come first, then six for the eggs.
  EXPECT_EQ(Texts(lines), (std::vector<std::string>{
                              "You rode THE CAROUSEL into the stars.  +1 CHARM.",
                              "Keepsake: a BRASS RING from a horse's bridle.",
                              "The performers heard the poem.  +1 CHARM.",
                              "Zoltar's blessing carries: Marguerite reads you free.",
                              "The mystery bottle's CYAN GLASS SHARD is in your pocket.",
                              "The lucky duck remembers you.  +1 LUCK.",
                              "The perfect chime steadied your hands.  +1 NERVE.",
                              "You have a feel for false walls... and false mirrors.",
                          }));
  EXPECT_EQ(lines[0].Colour, 13);
  // One point for the ending and one for the poem.
  EXPECT_EQ(p.Charm, 2);
  EXPECT_EQ(p.Nerve, 1);
  EXPECT_EQ(p.Luck, 1);
  // Compared as a whole mask, so any further keepsake would fail the test.
  EXPECT_EQ(p.Keepsakes, (1u << kBrassRing) | (1u << kCyanGlassShard));
  EXPECT_EQ(p.MidwayEnding, 2);
  EXPECT_EQ(p.TicketsUsed, 0);
}

TEST(ImportSeasonOne, EndingsGiveTheirStatAndKeepsake) {
  struct Case {
    int ending;
    Stat stat;
    Keepsake keepsake;
  };
  // Ending 2 is covered by the test above. Each ending gives two lines, one stat point and one
  // keepsake.
  for (const Case c : {Case{1, Stat::Nerve, kSpentSparkler}, Case{3, Stat::Luck, kBarkersCoin}}) {
    common::TMidwayPlayer m = Veteran("Pat");
    m.SeasonComplete = 1;
    m.Ending = static_cast<uint8_t>(c.ending);
    TBacklotPlayer p;
    EXPECT_EQ(ImportSeasonOne(m, p).size(), 2u);
    EXPECT_EQ(StatOf(p, c.stat), 1);
    EXPECT_EQ(p.Keepsakes, 1u << c.keepsake);
    EXPECT_EQ(p.MidwayEnding, c.ending);
  }
}

TEST(ImportSeasonOne, SeasonCompleteWithoutAnEndingGivesNoEndingLines) {
  common::TMidwayPlayer m = Veteran("Pat");
  m.SeasonComplete = 1;
  m.Ending = 0;
  TBacklotPlayer p;
  EXPECT_TRUE(ImportSeasonOne(m, p).empty());
  EXPECT_EQ(p.MidwayEnding, 0);
  // The same new record is used again; the first call left it without an ending.
  m.Ending = 7;
  EXPECT_TRUE(ImportSeasonOne(m, p).empty()) << "an ending outside 1..3 is no ending";
}

TEST(ImportSeasonOne, StatsStopAtTen) {
  common::TMidwayPlayer m = Veteran("Pat");
  m.EggFound[0] = 1;
  TBacklotPlayer p;
  p.Charm = 10;
  ImportSeasonOne(m, p);
  // The egg's point is lost at the limit and does not carry the stat to 11.
  EXPECT_EQ(p.Charm, 10);
}

class KeepsakeScreen : public BacklotTest {
 protected:
  void Show() {
    // The key is queued first because the screen waits for one before the call returns.
    Press("k");
    MidwayKeepsakes(session, std::filesystem::exists(dir.path() / common::kMidwayPlayerFile));
  }
};

TEST_F(KeepsakeScreen, TheNineThousandPointNightGivesFiveTicketsTonightOnly) {
  kit.DropInfo.UserName = "Pat";
  common::TMidwayPlayer m = Veteran("PAT");
  m.CareerPoints = 9000;
  // Pat's record comes second and is spelled in capitals, so the match must go by name, without
  // regard to case, and not by position.
  WriteMidwayRecords({Veteran("Ann"), m});
  Show();
  const VirtualScreen s = ScreenAtKey(0);
  EXPECT_EQ(s.Text(29, 2, 24), "THE TICKET STUB YOU KEPT");
  EXPECT_EQ(s.Cp437At(27, 2), 15);
  EXPECT_EQ(s.Cp437At(8, 6), 254);
  EXPECT_EQ(s.Text(10, 6, 46), "A veteran's welcome: +5 tickets, tonight only.");
  EXPECT_EQ(s.Fg(10, 6), 14);
  EXPECT_TRUE(s.Contains("Nothing here was required.  All of it is honored."));
  EXPECT_EQ(s.Find("Nothing here was required.").value().row, 8);
  EXPECT_EQ(s.Find("- press any key -").value().row, 10);
  EXPECT_EQ(PausesOf(350).size(), 1u);

  // The gift is booked as -5 tickets used, so the normal 8 become 8 + 5 = 13 without a field of
  // its own.
  EXPECT_EQ(TicketsLeft(session), 13);
  const TBacklotPlayer stored = StoredPlayer();
  EXPECT_EQ(stored.TicketsUsed, -5);
  EXPECT_EQ(stored.KeepsakesSeen, 1);
  // Moving the record's date back makes the stored date count as a new night. The rollover sets
  // the used tickets to 0, and the gift goes with them.
  session.player.LastDay -= 1;
  RollNight(session.player, stored.LastDay);
  EXPECT_EQ(TicketsLeft(session), 8) << "the next night starts at the normal count";
}

TEST_F(KeepsakeScreen, IsShownOnceAndGivesOnce) {
  kit.DropInfo.UserName = "Pat";
  common::TMidwayPlayer m = Veteran("Pat");
  m.EggFound[0] = 1;
  WriteMidwayRecords({m});
  Show();
  // No key is queued for this call; a second showing would wait for one and raise the number of
  // keys read.
  MidwayKeepsakes(session, true);
  EXPECT_EQ(KeysRead(), 1u);
  EXPECT_EQ(Count(terminal.Output(), "THE TICKET STUB YOU KEPT"), 1);
  // Loading from the file again shows that the flag was saved and does not live in the session
  // alone.
  LoadBacklotPlayer(session, "Pat");
  MidwayKeepsakes(session, true);
  EXPECT_EQ(session.player.Charm, 1);
}

TEST_F(KeepsakeScreen, ABrokenOrStrangerSeasonOneFileGivesTheBorrowedScreen) {
  kit.DropInfo.UserName = "Pat";
  for (const std::string& bytes : {std::string(191, '\0'), std::string(), std::string(193, 'x')}) {
    testfiles::WriteFile(dir.path() / common::kMidwayPlayerFile, bytes);
    // Each showing sets the flag, so without this reset the second and third contents would bring
    // up no screen.
    session.player.KeepsakesSeen = 0;
    // Only output after the mark is drawn, so text left from the previous pass cannot satisfy the
    // checks.
    terminal.Mark();
    Press("k");
    MidwayKeepsakes(session, true);
    const VirtualScreen s(terminal.SinceMark());
    EXPECT_EQ(s.Text(23, 6, 36), "The keys in your hand feel borrowed.");
    EXPECT_EQ(s.Fg(23, 6), 7);
    EXPECT_EQ(s.Find("- press any key -").value().row, 12);
  }
  // This file is well formed but holds no record for Pat, which must lead to the same screen as a
  // broken one.
  WriteMidwayRecords({Veteran("Ann")});
  session.player.KeepsakesSeen = 0;
  terminal.Mark();
  Press("k");
  MidwayKeepsakes(session, true);
  EXPECT_TRUE(VirtualScreen(terminal.SinceMark()).Contains("feel borrowed"));
  // The borrowed screen counts as seen too, and the flag is saved although nothing was given.
  EXPECT_EQ(StoredPlayer().KeepsakesSeen, 1);
}

}  // namespace
}  // namespace backlot
