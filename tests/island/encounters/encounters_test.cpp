// The island's scenes cell by cell: the keeper's five cases, the warm pool's four, the wreck
// named once and its hold by the tide, and Song Hollow by the tide with its daily CHARM chance.
#include "island/encounters/encounters.h"

#include <gtest/gtest.h>

#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/screen/tunes.h"
#include "tests/island/camp/camp_checks.h"
#include "tests/island/island_bench.h"

namespace island {
namespace {

using testsupport::VirtualScreen;

// A scene is run with one key waiting and judged only by what it drew itself, while its lasting
// effects are read from the session or from the stored record. The player carries over from one
// visit to the next inside a test, so the order of the visits matters: an earlier one sets the
// flags that choose the later one's text.
class Encounter : public CallerTest {
 protected:
  // The scene as shown when it waited for its key.
  VirtualScreen Show(void (*scene)(TSession&)) {
    // The screen is rebuilt from the output after this mark alone, so a row that reads blank is
    // one this scene left empty, whatever an earlier visit showed there.
    terminal.Mark();
    Press(" ");
    scene(session);
    return VirtualScreen(terminal.SinceMark());
  }
  // Moves the island's day by loading the player again under another day offset. The save has to
  // come first, since loading replaces the session's player and would lose changes made only in
  // memory. The offset replaces the earlier one; it is not added to it.
  void PushDays(int days) {
    SavePlayer(session);
    session.PushDays = days;
    LoadOrCreatePlayer(session, "Pat");
  }
};

TEST_F(Encounter, TheKeepersFirstVisitEvenWithTwelveBottlesThenTheTwelveLetters) {
  // One bit for each bottle, so 0xFFF is all twelve. The first meeting must still win over the
  // twelve letters.
  session.player.Bottles = 0xFFF;
  AddPocket(session.player, kBarkersCoin);
  VirtualScreen s = Show(VisitKeeper);
  ExpectHeading(s, 15, "THE KEEPER");
  ExpectCentered(s, 3, 7, "A man in an old good coat opens the door before you knock.");
  ExpectCentered(s, 10, 3,
                 "\"The LAMP ROOM is up the stairs.  Mind the ninth step.  It minds you.\"");
  ExpectCentered(s, 13, 7, "The stairs go up into the dark.  They smell of oil and patience.");
  ExpectCentered(s, 15, 13,
                 "\"That coin in your pocket.  Its owner came through here ahead of you.\"");
  ExpectCentered(s, 17, 8,
                 "(he asked no name and gave none.  the bottled letters aren't signed either.)");
  ExpectCentered(s, 21, 8, "- press any key -");
  EXPECT_EQ(s.Text(56, 23, 8), "eggs 0/6");
  // This flag, stored by the first visit, is all that changes before the second one, which
  // therefore reaches the twelve letters.
  EXPECT_TRUE(HasStory(StoredPlayers()[0], kKeeperMet));

  s = Show(VisitKeeper);
  ExpectCentered(s, 3, 7, "You lay the twelve letters on his table, one by one, in order.");
  ExpectCentered(s, 6, 3,
                 "\"I was the captain,\" he says.  \"Of the Royal James.  Of all of it.\"");
  ExpectCentered(s, 16, 13, "\"Whatever happens on the hill, ask somebody to keep the light.\"");
  ExpectCentered(s, 17, 13, "\"Somebody should.  Ships still come.\"");
}

TEST_F(Encounter, TheKeeperWithoutTheCoinSaysNothingOfIt) {
  const VirtualScreen s = Show(VisitKeeper);
  // Row 15 is where the test above finds the remark about the coin.
  EXPECT_EQ(s.Text(1, 15, 80), std::string(80, ' '));
}

TEST_F(Encounter, TheKeeperOnceTheAccountIsClosed) {
  SetStory(session.player, kKeeperMet);
  session.player.Finished = 1;
  // All twelve bottles are held as well, to show that the finished account is looked at before the
  // letters.
  session.player.Bottles = 0xFFF;
  const VirtualScreen s = Show(VisitKeeper);
  ExpectCentered(s, 4, 7, "The kettle is already on when you come in.  He heard you on the path.");
  ExpectCentered(s, 5, 3,
                 "\"The account's closed,\" he says.  \"I felt it go.  Like a tide turning.\"");
  ExpectCentered(s, 11, 8, "(some evenings are just evenings now.  that was the whole point.)");
}

TEST_F(Encounter, TheKeepersTeaAndWeatherAndHisThanksForTheLight) {
  TIslandPlayer& p = session.player;
  SetStory(p, kKeeperMet);
  // 0x1F has five bits set, the most that still gets tea and weather; the sixth bottle changes the
  // scene.
  p.Bottles = 0x1F;  // five
  VirtualScreen s = Show(VisitKeeper);
  ExpectCentered(s, 4, 7,
                 "Tea, and weather.  He talks about the wind like an old friend who owes him.");
  ExpectCentered(s, 6, 3, "\"Her hold gives up bottles at low tide.  Letters in them, mostly.\"");
  // Row 11 is kept for his thanks and stays empty until the light in slot 4 is relit.
  EXPECT_EQ(s.Text(1, 11, 80), std::string(80, ' '));
  ExpectCentered(s, 13, 8, "(he has never once asked your name.  you notice that now.)");

  p.Relit[4] = 1;
  s = Show(VisitKeeper);
  ExpectCentered(s, 11, 13, "\"The lamp is lit again.  Thank you for that.  Truly.\"");
  // Relit stays set here, so this shows the win's line taking the place of the thanks for
  // relighting.
  p.Wins[4] = 1;
  s = Show(VisitKeeper);
  ExpectCentered(s, 11, 13, "\"You turned that light well.  I watched from the rocks.\"");
}

TEST_F(Encounter, TheKeeperNoticesSixToElevenBottles) {
  SetStory(session.player, kKeeperMet);
  // These are the two ends of the range: 0x3F has six bits set and 0x7FF eleven. Five and twelve
  // are covered by the tests above.
  for (const uint16_t bottles : {0x3F, 0x7FF}) {  // six, eleven
    session.player.Bottles = bottles;
    const VirtualScreen s = Show(VisitKeeper);
    ExpectCentered(s, 4, 7,
                   "He sees the bottles before he sees you.  His face does something complicated.");
    ExpectCentered(s, 7, 3, "\"There are twelve.  The twelfth matters most.  It always did.\"");
    ExpectCentered(s, 12, 8,
                   "(the beam sweeps the water once.  somewhere out there, something answers.)");
  }
}

TEST_F(Encounter, BubblesFoundOnceByTheBlessingThenAlwaysThere) {
  TIslandPlayer& p = session.player;
  session.MusicOn = true;
  // The blessing brings the reunion, and the visit pays one CHARM, 3 to 4, and five doubloons.
  AddPocket(p, kBubblesBlessing);
  p.Charm = 3;
  VirtualScreen s = Show(VisitWarmPool);
  ExpectHeading(s, 15, "THE WARM POOL");
  ExpectCentered(s, 4, 7,
                 "The pool is warm as a held hand.  Steam lifts off it in the morning cold.");
  ExpectCentered(s, 8, 3, "It is Bubbles.");
  ExpectCentered(s, 14, 13, "BUBBLES scouts for you now.  Underwater things.  He has opinions.");
  ExpectCentered(s, 16, 8,
                 "(there were five doubloons at the bottom of the pool.  he was keeping them.)");
  ExpectCentered(s, 19, 8, "- press any key -");
  EXPECT_EQ(Music().back(), TuneSplash);
  TIslandPlayer stored = StoredPlayers()[0];
  EXPECT_TRUE(HasStory(stored, kBubblesFound));
  EXPECT_EQ(stored.Charm, 4);
  EXPECT_EQ(stored.Doubloons, 5);

  // The story flag now decides the scene. The blessing was not taken away by the test, so the
  // unchanged CHARM and doubloons below show that the flag comes first and nothing is paid twice.
  s = Show(VisitWarmPool);
  ExpectCentered(s, 4, 7, "Bubbles is here.  Bubbles is always here now.");
  ExpectCentered(s, 7, 11, "(beachcombing on this shore is better with him.  it just is.)");
  stored = StoredPlayers()[0];
  EXPECT_EQ(stored.Charm, 4);
  EXPECT_EQ(stored.Doubloons, 5);
}

TEST_F(Encounter, TheGoldfishInHisBagNeverHasTheReunion) {
  TIslandPlayer& p = session.player;
  // Carrying him in the pocket leads to a scene of its own, which leaves the found flag and CHARM
  // alone.
  AddPocket(p, kBubbles);
  VirtualScreen s = Show(VisitWarmPool);
  ExpectCentered(s, 4, 7, "You lower the bag into the warm water and open it.");
  ExpectCentered(s, 9, 11, "(he has been in your pocket for two seasons.  he is not leaving now.)");
  // Row 11 is the grand bowl's line, so it must be blank until the bowl is in the pocket.
  EXPECT_EQ(s.Text(1, 11, 80), std::string(80, ' '));
  AddPocket(p, kGrandBowl);
  s = Show(VisitWarmPool);
  ExpectCentered(s, 11, 13,
                 "He has inspected the grand bowl at your camp.  He approves.  Grudgingly.");
  EXPECT_FALSE(HasStory(p, kBubblesFound));
  EXPECT_EQ(p.Charm, 0);
}

TEST_F(Encounter, AnEmptyPool) {
  // A new player has neither the goldfish, the blessing nor the flag, which leaves the empty pool.
  const VirtualScreen s = Show(VisitWarmPool);
  ExpectCentered(s, 5, 7, "Like a room with the light left on for somebody else.");
  ExpectCentered(s, 7, 11, "Nothing lives here.  Not yet.  Not for you.");
}

TEST_F(Encounter, TheWreckIsNamedOnceWithItsSalt) {
  session.MusicOn = true;
  VirtualScreen s = Show(VisitWreck);
  ExpectHeading(s, 15, "THE WRECK");
  ExpectCentered(s, 10, 14, "R O Y A L   J A M E S");
  ExpectCentered(s, 16, 11, "ROYAL JAMES ISLAND.  The chart never had a name for it.  You do.");
  ExpectCentered(s, 18, 8, "(the island has always collected people.  the show was never");
  ExpectCentered(s, 20, 11, "You named the place you're standing.  +1 SALT.");
  ExpectCentered(s, 22, 8, "- press any key -");
  EXPECT_EQ(Music().back(), TuneShipBell);
  // The flag is what turns later visits into the tide scenes below, and it is checked in the
  // stored record so that the naming lasts beyond this session.
  EXPECT_TRUE(HasStory(StoredPlayers()[0], kNameplateRead));
  EXPECT_EQ(StoredPlayers()[0].Salt, 1);

  // Low tide on 4 September, slack the next day.
  s = Show(VisitWreck);
  ExpectCentered(s, 5, 7, "Somebody's whole bad decision, and beautiful.");
  ExpectCentered(s, 7, 11,
                 "Low water.  The hold is reachable.  Bring nerve; it's dark down there.");
  // Slack water already closes the hold; it is not enough that the tide is short of high.
  PushDays(1);
  s = Show(VisitWreck);
  ExpectCentered(s, 7, 11, "The hold is under water at this tide.  Come back at LOW.");
  // Three visits have been made by now, and only the naming paid.
  EXPECT_EQ(session.player.Salt, 1);
}

TEST_F(Encounter, NamingTheWreckAtSaltTenShowsNoSaltLine) {
  // SALT stops at ten, so row 20, which carries the reward in the test above, must be blank
  // instead of promising a point that is not given.
  session.player.Salt = 10;
  const VirtualScreen s = Show(VisitWreck);
  EXPECT_EQ(s.Text(1, 20, 80), std::string(80, ' '));
  EXPECT_EQ(StoredPlayers()[0].Salt, 10);
}

TEST_F(Encounter, SongHollowTheFirstTimeAndForAWaltzPlayer) {
  session.MusicOn = true;
  // This flag adds row 12 to the first visit. No days are pushed, so it is low tide, and the first
  // visit plays the waltz all the same.
  SetStory(session.player, kCanPlayWaltz);
  const VirtualScreen s = Show(VisitSongHollow);
  ExpectHeading(s, 15, "SONG HOLLOW");
  ExpectCentered(s, 7, 11, "Three notes.  A fall.  Three notes.  A rise.");
  ExpectCentered(s, 12, 13, "(and you can play it too.  you learned.  she warned you.)");
  ExpectCentered(s, 19, 8, "- press any key -");
  EXPECT_EQ(Music().back(), TuneWaltz);
  EXPECT_TRUE(HasStory(StoredPlayers()[0], kSongHollowVisited));
}

TEST_F(Encounter, SongHollowAwayFromHighWater) {
  TIslandPlayer& p = session.player;
  // With the first visit behind him the player gets the scene that depends on the tide, here the
  // low water of the starting day.
  SetStory(p, kSongHollowVisited);
  VirtualScreen s = Show(VisitSongHollow);
  ExpectCentered(s, 5, 7, "It is saving its voice for high water.");
  EXPECT_EQ(s.Text(1, 7, 80), std::string(80, ' '));
  // Callie's line needs both act 2 and a story not yet fully told, so it appears here and goes
  // again once kTroupeToldAll is set.
  p.Act = 2;
  s = Show(VisitSongHollow);
  ExpectCentered(s, 7, 11, "Callie will not come in here.  Everyone else has noticed.");
  SetStory(p, kTroupeToldAll);
  s = Show(VisitSongHollow);
  EXPECT_EQ(s.Text(1, 7, 80), std::string(80, ' '));
}

// At high water one CHARM chance a day, one in three.
TEST_F(Encounter, SongHollowsCharmChanceOnceAnIslandDayAtHighWater) {
  // A reference, not a copy: it goes on showing the session's player after PushDays has loaded it
  // again.
  TIslandPlayer& p = session.player;
  SetStory(p, kSongHollowVisited);
  PushDays(2);  // 6 September, high water
  // SeedWhere picks a seed whose first draw below 3 is 0, which is the winning one. It is set
  // after PushDays, so that loading cannot use up that draw, and the scene must make no other draw
  // before its chance.
  session.random.Seed(SeedWhere([](common::Random& r) { return r.Below(3) == 0; }));
  VirtualScreen s = Show(VisitSongHollow);
  ExpectCentered(s, 4, 7, "High water.  The hollow sings at full voice, the whole waltz through.");
  ExpectCentered(s, 7, 11, "\"...\"THE PILLAR.  ON THE SAND.  LIFT IT.\"");
  ExpectCentered(s, 9, 8, "(the hollow tells you what the gulls would, if you asked nicely.)");
  ExpectCentered(s, 11, 13, "You hum it back.  The wind likes that.  +1 CHARM.");
  EXPECT_EQ(StoredPlayers()[0].Charm, 1);
  // The winning seed is set again, so the missing CHARM can only come from the day's chance being
  // used, not from bad luck.
  session.random.Seed(SeedWhere([](common::Random& r) { return r.Below(3) == 0; }));
  s = Show(VisitSongHollow);
  EXPECT_EQ(s.Text(1, 11, 80), std::string(80, ' '));
  EXPECT_EQ(p.Charm, 1);

  PushDays(5);  // high water again, a new day: a failed chance
  // A losing draw this time: 1 or 2 out of 0 to 2.
  session.random.Seed(SeedWhere([](common::Random& r) { return r.Below(3) != 0; }));
  Show(VisitSongHollow);
  EXPECT_EQ(p.Charm, 1);
  // The chance is spent even when it fails, so the caller cannot come back the same day and try
  // until it works.
  EXPECT_TRUE(DoneToday(StoredPlayers()[0], kSongHollowEvent));
}

TEST_F(Encounter, SongHollowGivesNoCharmPastTen) {
  TIslandPlayer& p = session.player;
  SetStory(p, kSongHollowVisited);
  p.Charm = 10;
  PushDays(2);
  // The draw is a winning one, so only the ceiling of ten can keep row 11 blank and CHARM
  // unchanged.
  session.random.Seed(SeedWhere([](common::Random& r) { return r.Below(3) == 0; }));
  const VirtualScreen s = Show(VisitSongHollow);
  EXPECT_EQ(s.Text(1, 11, 80), std::string(80, ' '));
  EXPECT_EQ(p.Charm, 10);
}

}  // namespace
}  // namespace island
