// Closing Night played whole: scripted keys, virtual time, a seeded generator, the record and
// the hero row on disk, and every screen as the caller saw it.
#include "backlot/closing/closing_night.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "backlot/closing/closing_throws.h"
#include "backlot/closing/endings.h"
#include "backlot/files/hero_file.h"
#include "backlot/games/darts_rules.h"
#include "backlot/lot/awards.h"
#include "backlot/lot/menu.h"
#include "backlot/lot/tunes.h"
#include "common/date_stamp.h"
#include "common/text_format.h"
#include "doorkit/session_end.h"
#include "tests/backlot/backlot_fixture.h"
#include "tests/backlot/screen_checks.h"

namespace backlot {
namespace {

using closing::ChipStep;

// Page n is bit n - 1, so page 5 has the value 16.
constexpr uint8_t kPage5 = 1u << 4;

// What the generator gives a night: the dart's first row, the chip's last slot, the house, the
// ending (drawn only on a win).
struct TNight {
  int DartRow = 0;  // after its first frame
  int ChipSlot = 0;
  int House = 0;
  int Ending = 0;
};

// Repeats the night's random draws in the order the game makes them: dart, eight chip steps,
// house, ending. The order is the contract. If the game drew one number more or fewer anywhere,
// each later value here would differ from what is played, and the seeds found would no longer give
// the wanted night.
TNight Draws(common::Random& r, int slot, int luck, const TConfig& config) {
  TNight n;
  int row = r.Between(8, 16), direction = 1;
  darts::StepArrow(row, direction, 8, 16);
  n.DartRow = row;
  // One step for each of the chip's eight rows. The slot is clamped to 1 to 9 after every step,
  // not once at the end, because the next step is drawn from the clamped slot.
  for (int i = 0; i < 8; ++i) slot = std::clamp(slot + ChipStep(slot, luck, r), 1, 9);
  n.ChipSlot = slot;
  n.House = DrawHouseTotal(config, r);
  // Drawn here for every night, although the game does so only after a win. Being the last draw,
  // it cannot shift the others on a lost night.
  n.Ending = r.Between(1, 3);
  return n;
}

class ClosingNightTest : public BacklotTest {
 protected:
  ClosingNightTest() {
    // The booths and Closing Night must be open for the menu to offer F. Saving puts this on file,
    // where later loads and comparisons find it.
    session.player.BoothOpen.fill(1);
    session.player.ClosingOpen = 1;
    SaveBacklotPlayer(session);
  }

  // Seeds the generator for a night whose draws satisfy want, and returns them.
  template <typename Want>
  TNight SeedNight(int slot, Want want) {
    // LUCK and the house range are copied now because they shape the draws. Set them before this
    // call, and pass the slot that Throws will use, or the night played will not be the one
    // searched for. Fields such as CHARM or eggs do not enter the draws and may be set afterwards.
    const TConfig config = session.config;
    const int luck = session.player.Luck;
    const uint64_t seed =
        SeedWhere([&](common::Random& r) { return want(Draws(r, slot, luck, config)); });
    random.Seed(seed);
    // The result is worked out on a twin generator so that the session's own stays at the start of
    // the seed. Nothing may draw from it before the night is played.
    common::Random twin(seed);
    return Draws(twin, slot, luck, config);
  }

  // The intro's key, then the roll locked at its frame (frame k shows power 4k up to 100),
  // the dart thrown at its first frame and the chip dropped in slot.
  void Throws(int rollFrame, int slot) {
    // The meter's frame takes 30 ms plus NERVE, so NERVE must have its final value before this
    // call.
    const int pace = 30 + session.player.Nerve;
    const int64_t intro = clock.NowMs() + kKeyGapMs;
    terminal.KeyAt(intro, "k");
    // The key arrives half a frame before the wanted one is due. For frame 25 at a pace of 30 that
    // is 24 * 30 - 15 = 705 ms after the intro's key; at a pace of 36 it is 846. For frame 1 it
    // comes together with the intro's key. The slot must be a single digit.
    const int64_t lock = rollFrame <= 1 ? intro : intro + (rollFrame - 1) * pace - pace / 2;
    terminal.KeyAt(lock, std::string("  ") + static_cast<char>('0' + slot));
  }

  // Plays Closing Night to its end or to the caller's hang-up.
  bool Play() {
    try {
      ClosingNight(session);
      return true;
    } catch (const doorkit::SessionEnd&) {
      return false;
    }
  }

  std::vector<TBacklotHero> Heroes() { return ReadBacklotHeroes(dir.path(), clock); }
  int32_t Today() { return common::TodayStamp(clock); }
};

// Roll 100, dart 50, chip 100: the highest total.
TEST_F(ClosingNightTest, TwoHundredFiftyWinsTheSeasonAndEveryScreenShowsItInOrder) {
  // Row 12 is worth 50 for the dart and slot 5 is worth 100 for the chip. With 100 from a roll
  // locked at full power that makes 250. Ending 3 is the lullaby, the one with an extra line for
  // the second egg.
  const TNight night = SeedNight(
      3, [](const TNight& n) { return n.DartRow == 12 && n.ChipSlot == 5 && n.Ending == 3; });
  session.player.EggFound[1] = 1;  // ENCORE found: the lullaby's extra line
  session.player.Charm = 6;
  session.player.Give(kBubblesBlessing);
  Throws(25, 3);
  // One key each for the applause, the midnight scene, the page's narration, the page, the ending,
  // the gulls and the hero line.
  Press("kkkkkkk");
  ASSERT_TRUE(Play());
  EXPECT_TRUE(terminal.ScriptDone());

  const TBacklotPlayer p = StoredPlayer();
  EXPECT_EQ(p.SeasonComplete, 1);
  EXPECT_EQ(p.Ending, night.Ending);
  EXPECT_EQ(p.CompletedOn, Today());
  EXPECT_EQ(p.LogPages & kPage5, kPage5);
  EXPECT_EQ(p.ClosingTries, 1);
  EXPECT_EQ(p.TicketsUsed, 3);
  EXPECT_EQ(p.ClosingOpen, 1) << "never cleared";
  const std::vector<TBacklotHero> heroes = Heroes();
  ASSERT_EQ(heroes.size(), 1u);
  EXPECT_EQ(heroes[0].Name, "Pat");
  EXPECT_EQ(heroes[0].Ending, 3);
  EXPECT_EQ(heroes[0].CompletedOn, Today());

  // The intro.
  const VirtualScreen intro = ScreenAtKey(0);
  EXPECT_TRUE(Centered(intro, 3, 15, TitledText("C L O S I N G   N I G H T")));
  EXPECT_TRUE(Centered(intro, 9, 12, "The house doesn't show its total until you've shown yours."));
  for (int row : {6, 7}) EXPECT_EQ(intro.Fg(FirstColumn(intro, row), row), 7) << row;
  EXPECT_TRUE(PromptsOn(intro, 13));
  EXPECT_EQ(intro.Cp437At(8, 24), 205);
  EXPECT_EQ(intro.Cp437At(9, 24), 202);
  // The reckoning and the applause, at the applause's key.
  const VirtualScreen reckoning = ScreenAtKey(4);
  EXPECT_TRUE(Centered(reckoning, 3, 15, TitledText("THE RECKONING")));
  EXPECT_TRUE(Centered(reckoning, 6, 7, "The roll ....... 100"));
  EXPECT_TRUE(Centered(reckoning, 7, 7, "The dart .......  50"));
  EXPECT_TRUE(Centered(reckoning, 8, 7, "The chip ....... 100"));
  EXPECT_TRUE(Centered(reckoning, 9, 7, "                 ----"));
  EXPECT_TRUE(Centered(reckoning, 10, 7, "YOUR TOTAL ..... 250"));
  EXPECT_TRUE(Centered(reckoning, 12, 12, "Marguerite turns the house card over, slowly..."));
  EXPECT_TRUE(Centered(reckoning, 14, 7, common::FormatText("HOUSE'S TOTAL .. %3d", night.House)));
  EXPECT_TRUE(
      Centered(reckoning, 16, 10, "YOU BEAT THE HOUSE.  The fence line breaks into applause."));
  EXPECT_TRUE(PromptsOn(reckoning, 19));
  const std::vector<TWait> pauses = Pauses();
  std::vector<int64_t> reckoningPauses;
  for (const TWait& w : pauses) {
    // Picks out the two lengths the reckoning uses. The gulls pause for 1500 ms too, later on, so
    // the list may be longer than three and only its start is compared.
    if (w.Ms == 1500 || w.Ms == 1800) reckoningPauses.push_back(w.Ms);
  }
  ASSERT_GE(reckoningPauses.size(), 3u);
  EXPECT_EQ(reckoningPauses[0], 1500);
  EXPECT_EQ(reckoningPauses[1], 1800);
  EXPECT_EQ(reckoningPauses[2], 1500);
  // Past midnight: CHARM 6, the freed fish, NERVE below 6.
  const VirtualScreen midnight = ScreenAtKey(5);
  EXPECT_TRUE(Centered(midnight, 2, 15, TitledText("THE ALLEY, PAST MIDNIGHT")));
  EXPECT_EQ(midnight.Fg(4, 4), 7);
  EXPECT_TRUE(
      Centered(midnight, 6, 13, "Marguerite: \"Wherever you land, they'll be glad of you.\""));
  EXPECT_TRUE(Centered(midnight, 8, 10, "In the rain barrel by the gate, a flicker of gold."));
  EXPECT_TRUE(
      Centered(midnight, 10, 12, "Otto's hand settles on your shoulder until it stops trembling."));
  EXPECT_EQ(midnight.Fg(FirstColumn(midnight, 12), 12), 14);
  EXPECT_TRUE(PromptsOn(midnight, 18));
  EXPECT_EQ(midnight.Fg(FirstColumn(midnight, 14), 14), 7);
  // Page 5: the narration, then the page's own screen.
  const VirtualScreen narration = ScreenAtKey(6);
  EXPECT_EQ(narration.Fg(FirstColumn(narration, 8), 8), 7);
  EXPECT_EQ(narration.Fg(FirstColumn(narration, 9), 9), 7);
  EXPECT_TRUE(PromptsOn(narration, 12));
  const VirtualScreen page = ScreenAtKey(7);
  // Counts the pages held: page 5 is the first one this caller has.
  EXPECT_TRUE(Centered(page, 8, 14, "A PAGE OF THE RINGMASTER'S LOG   (1 of 5)"));
  EXPECT_TRUE(Centered(page, 13, 11, LogFragment(5)));
  // The lullaby ending, with the ENCORE line.
  const VirtualScreen ending = ScreenAtKey(8);
  EXPECT_TRUE(Centered(ending, 3, 15, TitledText("THE LULLABY")));
  for (int row : {6, 8, 9}) EXPECT_EQ(ending.Fg(FirstColumn(ending, row), row), 7) << row;
  for (int row : {11, 12}) EXPECT_EQ(ending.Fg(FirstColumn(ending, row), row), 3) << row;
  EXPECT_EQ(ending.Fg(FirstColumn(ending, 14), 14), 14);
  EXPECT_TRUE(Centered(ending, 16, 8, "dark."));
  EXPECT_TRUE(PromptsOn(ending, 19));
  EXPECT_EQ(Music().back(), TuneLullaby);
  // The gulls.
  const VirtualScreen gulls = ScreenAtKey(9);
  EXPECT_TRUE(Centered(gulls, 10, 8, ". . ."));
  EXPECT_TRUE(Centered(gulls, 12, 15, "...gulls?"));
  EXPECT_TRUE(Centered(gulls, 16, 13, "SEASON THREE: THE ISLAND"));
  EXPECT_TRUE(Centered(gulls, 17, 8, "when a Hero closes the jamboree."));
  EXPECT_TRUE(PromptsOn(gulls, 20));
  // There must be exactly one pause of each of these lengths, so that the lookups by length below
  // cannot hit another scene.
  ASSERT_EQ(PausesOf(900).size(), 1u);
  ASSERT_EQ(PausesOf(1200).size(), 1u);
  EXPECT_EQ(ScreenAtPause(900).Row(10), std::string(80, ' ')) << "a cleared screen first";
  EXPECT_FALSE(ScreenAtPause(1200).Contains("...gulls?"));
  EXPECT_TRUE(ScreenAtPause(1200).Contains(". . ."));
  // The reckoning has already used two pauses of 1500 ms, so the gulls' own is the third, index 2.
  const VirtualScreen beforeIsland = ScreenAtPause(1500, 2);
  EXPECT_TRUE(beforeIsland.Contains("...gulls?"));
  EXPECT_FALSE(beforeIsland.Contains("SEASON THREE"));
  // The hero line.
  const VirtualScreen hero = ScreenAtKey(10);
  EXPECT_TRUE(Centered(hero, 9, 15, "Hero Pat closed the jamboree with"));
  EXPECT_TRUE(Centered(hero, 11, 13, "THE LULLABY"));
  EXPECT_TRUE(Centered(hero, 14, 7, "Your name joins the JAMBOREE HEROES - beneath the Founders."));
  EXPECT_TRUE(Centered(hero, 15, 7, "The booths stay open.  The alley keeps your seat."));
  EXPECT_TRUE(PromptsOn(hero, 18));
  // Egg 2 has its place at column 18 of the shelf. Finding it shows its own character there.
  EXPECT_EQ(hero.Cp437At(18, 23), 237) << "the egg shelf";
}

// Roll 10, dart 5, chip 0: the lowest total, and the house's win.
TEST_F(ClosingNightTest, FifteenLosesAndALostAttemptLeavesClosingNightOnTheBoard) {
  SeedNight(1, [](const TNight& n) { return n.DartRow == 16 && n.ChipSlot == 1; });
  // The first frame shows power 4 and scores 10, row 16 gives 5 and slot 1 gives nothing: 10 + 5 +
  // 0 = 15.
  Throws(1, 1);
  Press("k");
  ASSERT_TRUE(Play());
  const VirtualScreen lost = ScreenAtKey(4);
  EXPECT_TRUE(Centered(lost, 6, 7, "The roll .......  10"));
  EXPECT_TRUE(Centered(lost, 7, 7, "The dart .......   5"));
  EXPECT_TRUE(Centered(lost, 8, 7, "The chip .......   0"));
  EXPECT_TRUE(Centered(lost, 10, 7, "YOUR TOTAL .....  15"));
  EXPECT_TRUE(
      Centered(lost, 16, 8, "THE HOUSE WINS.  Marguerite sweeps the cards without meeting"));
  EXPECT_TRUE(
      Centered(lost, 17, 8, "your eyes.  \"Closing Night,\" she says, \"can wait for you.\""));
  EXPECT_EQ(Music().back(), TuneLose);
  EXPECT_TRUE(PromptsOn(lost, 20));

  const TBacklotPlayer p = StoredPlayer();
  EXPECT_EQ(p.TicketsUsed, 3);
  EXPECT_EQ(p.ClosingTries, 1);
  EXPECT_EQ(p.SeasonComplete, 0);
  EXPECT_EQ(p.Ending, 0);
  // A lost night costs its tickets and counts as a try, but it must not even create the hero file.
  EXPECT_FALSE(std::filesystem::exists(HeroFilePath(dir.path())));

  // Back at the menu, [F] is still on the board.
  Press("q");
  MenuLoop(session);
  EXPECT_TRUE(ShowsAt(Screen(), 58, 8, 12, "[F] CLOSING NIGHT"));
}

struct HouseCase {
  int32_t HouseMin, HouseMax;
  bool Wins;
};

class TheHouse : public ClosingNightTest, public ::testing::WithParamInterface<HouseCase> {};

// Roll 50 (frame 23, power 92), dart 50, chip 50 (slot 4): a total of 150, against houses
// from the smallest to the largest jamb2.cfg accepts.
TEST_P(TheHouse, AFixedHouseOf150TiesAndATieGoesToTheHouse) {
  // The range has to be in place before SeedNight, which draws the house from it.
  session.config.HouseMin = GetParam().HouseMin;
  session.config.HouseMax = GetParam().HouseMax;
  // Slots 4 and 6 both pay 50, so either will do.
  const TNight night = SeedNight(
      4, [](const TNight& n) { return n.DartRow == 12 && (n.ChipSlot == 4 || n.ChipSlot == 6); });
  Throws(23, 4);
  // Enough keys for a win with the page screens. After a loss the rest stay unread, so neither the
  // result of Play nor the end of the script is checked.
  Press("kkkkkkk");
  Play();
  const VirtualScreen s = ScreenAtKey(4);
  EXPECT_TRUE(Centered(s, 10, 7, "YOUR TOTAL ..... 150"));
  EXPECT_TRUE(Centered(s, 14, 7, common::FormatText("HOUSE'S TOTAL .. %3d", night.House)));
  // The comparison is strict: 150 against 150 is a loss, and 149 is the highest house that this
  // total beats.
  EXPECT_EQ(StoredPlayer().SeasonComplete, 150 > night.House ? 1 : 0);
  // Only a range of one value has an answer known beforehand. For the widest range the Wins field
  // is not looked at.
  if (GetParam().HouseMin == GetParam().HouseMax) {
    EXPECT_EQ(night.House, GetParam().HouseMin);
    EXPECT_EQ(StoredPlayer().SeasonComplete, GetParam().Wins ? 1 : 0);
  }
}

// The first three cases stand on either side of the tie. The others reach the ends of the 32-bit
// range: the distance from INT32_MIN to INT32_MAX is 4,294,967,295, which does not fit in an
// int32_t, so the draw must not compute it in one.
INSTANTIATE_TEST_SUITE_P(Cases, TheHouse,
                         ::testing::Values(HouseCase{150, 150, false}, HouseCase{149, 149, true},
                                           HouseCase{151, 151, false},
                                           HouseCase{INT32_MIN, INT32_MIN, true},
                                           HouseCase{INT32_MAX, INT32_MAX, false},
                                           HouseCase{INT32_MIN, INT32_MAX, false}));

TEST_F(ClosingNightTest, AFixedHouseOf150IsAlways150) {
  session.config.HouseMin = session.config.HouseMax = 150;
  for (int i = 0; i < 50; ++i) EXPECT_EQ(DrawHouseTotal(session.config, random), 150);
}

TEST_F(ClosingNightTest, AWinWithPage5HeldSkipsThePageScreens) {
  // Page 1 is held as well, to show that the win leaves other bits alone: 16 | 1 = 17 before and
  // after. With page 5 already held its two screens drop out, so the ending is at key 6 and not 8.
  session.player.LogPages = kPage5 | 1;
  const TNight night = SeedNight(
      3, [](const TNight& n) { return n.DartRow == 12 && n.ChipSlot == 5 && n.Ending == 1; });
  Throws(25, 3);
  Press("kkkkk");
  ASSERT_TRUE(Play());
  EXPECT_TRUE(terminal.ScriptDone()) << "applause, midnight, ending, gulls, hero: five keys";
  EXPECT_EQ(TimesShown("A PAGE OF THE RINGMASTER'S LOG"), 0);
  EXPECT_EQ(StoredPlayer().LogPages, kPage5 | 1);
  const VirtualScreen ending = ScreenAtKey(6);
  EXPECT_TRUE(Centered(ending, 3, 15, TitledText("THE LAST BOAT")));
  for (int row : {6, 7, 9, 14}) EXPECT_EQ(ending.Fg(FirstColumn(ending, row), row), 7);
  for (int row : {11, 12}) EXPECT_EQ(ending.Fg(FirstColumn(ending, row), row), 3);
  EXPECT_TRUE(Centered(ending, 16, 8, "dark."));
  EXPECT_EQ(night.Ending, 1);
}

TEST_F(ClosingNightTest, TheSecondEndingAndTheOtherPastMidnightLines) {
  session.player.LogPages = kPage5;
  session.player.Nerve = 6;
  // Both items are held on purpose. The blessing alone brings the gold in the rain barrel; with
  // Bubbles still in the pocket, that line takes its place.
  session.player.Give(kBubbles);
  session.player.Give(kBubblesBlessing);
  SeedNight(3, [](const TNight& n) { return n.DartRow == 12 && n.ChipSlot == 5 && n.Ending == 2; });
  // NERVE 6 slows the meter: frame 25 still shows 100.
  Throws(25, 3);
  Press("kkkkk");
  ASSERT_TRUE(Play());
  const VirtualScreen midnight = ScreenAtKey(5);
  EXPECT_TRUE(Centered(midnight, 6, 13,
                       "Marguerite: \"The cards said tonight.  The cards are rarely wrong.\""));
  EXPECT_TRUE(
      Centered(midnight, 8, 10, "In your pocket, Bubbles' bag sloshes - once, approvingly."));
  EXPECT_TRUE(
      Centered(midnight, 10, 12, "Otto: \"Not even shaking.  Huh.  I'd have been shaking.\""));
  const VirtualScreen ending = ScreenAtKey(6);
  EXPECT_TRUE(Centered(ending, 3, 15, TitledText("A THOUSAND OF YOU")));
  for (int row : {6, 8, 9, 13}) EXPECT_EQ(ending.Fg(FirstColumn(ending, row), row), 7);
  EXPECT_EQ(ending.Fg(FirstColumn(ending, 11), 11), 3);
  EXPECT_TRUE(Centered(ending, 15, 8, "dark."));
}

TEST_F(ClosingNightTest, WithoutTheFishNoLineOnRowEightAndNoEncoreNoExtraLullabyLine) {
  SeedNight(3, [](const TNight& n) { return n.DartRow == 12 && n.ChipSlot == 5 && n.Ending == 3; });
  session.player.LogPages = kPage5;
  Throws(25, 3);
  Press("kkkkk");
  ASSERT_TRUE(Play());
  // A line that does not apply leaves its row empty, and the lines below do not move up.
  EXPECT_EQ(ScreenAtKey(5).Row(8), std::string(80, ' '));
  EXPECT_EQ(ScreenAtKey(6).Row(14), std::string(80, ' '));
}

// The caller drops at every key wait after the win (and in the reckoning's pauses): the season
// is closed and the hero listed all the same, once.
class HangUpAfterTheWin : public ClosingNightTest, public ::testing::WithParamInterface<int> {};

TEST_P(HangUpAfterTheWin, TheWinIsSavedWithItsHeroRowBeforeTheFirstKeyWait) {
  const TNight night =
      SeedNight(3, [](const TNight& n) { return n.DartRow == 12 && n.ChipSlot == 5; });
  Throws(25, 3);
  const int keys = GetParam();
  if (keys < 0) {
    // 25 + 8 + 2 = 35 pauses come before the one that drops. The win must be on file at that
    // point, although the caller has not yet been told of it.
    terminal.HangUpInPause(25 + 8 + 2);  // roll frames, chip rows, two results: the reckoning
  } else {
    Press(std::string(static_cast<size_t>(keys), 'k'));
  }
  // Seven keys answer every wait after the throws, so only that case runs to the end; the others
  // must end in a hang-up.
  EXPECT_EQ(Play(), keys == 7);
  const TBacklotPlayer p = StoredPlayer();
  EXPECT_EQ(p.SeasonComplete, 1);
  EXPECT_EQ(p.Ending, night.Ending);
  EXPECT_EQ(p.CompletedOn, Today());
  EXPECT_EQ(p.LogPages & kPage5, kPage5);
  const std::vector<TBacklotHero> heroes = Heroes();
  ASSERT_EQ(heroes.size(), 1u);
  EXPECT_EQ(heroes[0].Name, "Pat");
  EXPECT_EQ(heroes[0].Ending, night.Ending);

  // The next visit lists nobody twice, and F shows the reminder for nothing.
  LoadBacklotPlayer(session, "Pat");
  EXPECT_EQ(Heroes().size(), 1u);
}

// -1: in the reckoning; 0..6: applause, midnight, page-5 narration, page, ending, gulls, hero.
INSTANTIATE_TEST_SUITE_P(EveryScreen, HangUpAfterTheWin, ::testing::Range(-1, 8));

TEST_F(ClosingNightTest, FAfterTheWinCostsNothingAndShowsTheReminder) {
  session.player.SeasonComplete = 1;
  session.player.Ending = 2;
  // The name carries a colour code and an escape byte. The reminder prints the first as plain
  // characters and drops the second, so the name cannot change colours or clear the screen.
  session.player.Name = "Pat |0Ethe \x1b[2JGreat";
  SaveBacklotPlayer(session);
  const TBacklotPlayer before = StoredPlayer();
  // F is read by the menu as key 0, k closes the reminder as key 1 and q is read at the menu as
  // key 2. There the entry for F has changed its text and colour in the same place.
  Press("Fkq");
  MenuLoop(session);
  const VirtualScreen s = ScreenAtKey(1);
  EXPECT_TRUE(Centered(s, 8, 13, "You closed the jamboree, Pat |0Ethe [2JGreat."));
  EXPECT_TRUE(Centered(s, 10, 7, "The back lot plays on for high scores and stragglers' secrets,"));
  EXPECT_TRUE(Centered(s, 11, 7, "but Closing Night only happens once.  A THOUSAND OF YOU."));
  EXPECT_TRUE(Centered(s, 13, 8, "Somewhere, gulls."));
  EXPECT_EQ(s.Cp437At(9, 23), '?');
  EXPECT_TRUE(PromptsOn(s, 16));
  EXPECT_TRUE(ShowsAt(ScreenAtKey(2), 58, 8, 5, "[F] quiet midway"));
  EXPECT_EQ(StoredPlayer().TicketsUsed, before.TicketsUsed);
  EXPECT_EQ(StoredPlayer().ClosingTries, before.ClosingTries);
}

TEST_F(ClosingNightTest, AReminderForAnEndingOutsideOneToThreeNamesNoEnding) {
  EXPECT_EQ(EndingName(0), "");
  EXPECT_EQ(EndingName(4), "");
  session.player.SeasonComplete = 1;
  session.player.Ending = 0;
  Press("k");
  ClosingNight(session);
  // An unknown ending gives an empty name. The sentence then ends at its full stop, with nothing
  // added after it.
  EXPECT_TRUE(Centered(ScreenAtKey(0), 11, 7, "but Closing Night only happens once."));
}

TEST_F(ClosingNightTest, FewerThanThreeTicketsTakeNothing) {
  // Two tickets are left where three are needed. The refusal comes before any charge, so neither
  // the tickets used nor the number of tries may change.
  session.player.TicketsUsed = session.config.Tickets - 2;
  session.player.Charm = 10;  // no free ride here
  SaveBacklotPlayer(session);
  Press("k");
  ClosingNight(session);
  const VirtualScreen s = ScreenAtKey(0);
  EXPECT_TRUE(Centered(s, 10, 8, "Closing Night costs 3 tickets, and your pocket says tomorrow."));
  EXPECT_TRUE(PromptsOn(s, 13));
  EXPECT_EQ(StoredPlayer().TicketsUsed, session.config.Tickets - 2);
  EXPECT_EQ(StoredPlayer().ClosingTries, 0);
}

TEST_F(ClosingNightTest, InTourModeTheWinIsShownWholeButNothingIsWritten) {
  const TBacklotPlayer stored = StoredPlayer();
  session.PlayerSlot = -1;
  session.TourMode = true;
  SeedNight(3, [](const TNight& n) { return n.DartRow == 12 && n.ChipSlot == 5; });
  Throws(25, 3);
  Press("kkkkkkk");
  ASSERT_TRUE(Play());
  EXPECT_TRUE(terminal.ScriptDone());
  // The win does take effect in memory, so the screens that follow it can be shown. On disk the
  // record must be the same in every encoded byte and no hero file may appear.
  EXPECT_EQ(session.player.SeasonComplete, 1);
  EXPECT_EQ(TimesShown("closed the jamboree with"), 1);
  EXPECT_FALSE(std::filesystem::exists(HeroFilePath(dir.path())));
  EXPECT_EQ(EncodePlayer(StoredPlayer()), EncodePlayer(stored));
}

// A finished record whose hero row never reached the file (an older program dropped between
// the two writes) gets its row on the next visit, with the day of the win, once.
TEST_F(ClosingNightTest, AFinishedRecordWithoutAHeroRowGetsItOnTheNextVisit) {
  session.player.SeasonComplete = 1;
  session.player.Ending = 3;
  session.player.CompletedOn = 20251224;
  SaveBacklotPlayer(session);
  // Another caller's row is already in the file, so the check has to look for this player's name
  // and not just for an empty list.
  AppendBacklotHero(dir.path(), clock, "Someone Else", 1);
  LoadBacklotPlayer(session, "Pat");
  // The second load, with the name in lower case, must find the row that the first one added and
  // leave the list at two.
  LoadBacklotPlayer(session, "pat");
  const std::vector<TBacklotHero> heroes = Heroes();
  ASSERT_EQ(heroes.size(), 2u);
  EXPECT_EQ(heroes[1].Name, "Pat");
  EXPECT_EQ(heroes[1].Ending, 3);
  // The row takes the date from the record and not the day on which it was added.
  EXPECT_EQ(heroes[1].CompletedOn, 20251224);
}

}  // namespace
}  // namespace backlot
