// The lean-to: its screen empty and furnished, sleeping (saved before the pause, even when the
// caller hangs up in it), thinking better of it, and one sleep's wake across a change of day.
#include <gtest/gtest.h>

#include "doorkit/session_end.h"
#include "island/camp/camp.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/screen/tunes.h"
#include "island/shell/calendar.h"
#include "island/shell/day_start.h"
#include "tests/island/camp/camp_checks.h"
#include "tests/island/island_bench.h"

namespace island {
namespace {

using testsupport::VirtualScreen;

// Runs the camp screen over queued keys and checks what it draws, what it returns and what it
// stores. CampComforts turns pockets and flag into the lines drawn from row 5, and their number
// decides where the prompt, the question and the sleep text go. VisitCamp returns true when the
// caller slept, which ends the walk, and false when they go back to the beach. Sleeping sets
// kSleptAtCamp and SleepDate, which WakeAtCamp uses on a later island day to give the SALT point
// once.
class LeanTo : public CallerTest {};

TEST_F(LeanTo, AnEmptyLeanToAndAnyOtherKeyLeaves) {
  Press("x");
  EXPECT_FALSE(VisitCamp(session));
  const VirtualScreen s = ScreenAtKey(0);
  ExpectHeading(s, 15, "YOUR CAMP, THE STRAND");
  ExpectCentered(s, 2, 8, "not numbers.  THINGS.  in a place that is yours.");
  ExpectAt(s, 6, 4, 14, "THE LEAN-TO");
  ExpectAt(s, 8, 5, 8, "(a lean-to.  sand.  a view.  it will grow.)");
  // Row 18 is the highest the prompt goes, even with only the empty lean-to's single line above
  // it.
  ExpectAt(s, 6, 18, 14, "[S] sleep for the night  ");
  ExpectAt(s, 31, 18, 8, "(leaves the island until tomorrow's tide)");
  ExpectAt(s, 6, 19, 14, "[any other key] back to the beach");
  EXPECT_EQ(s.Text(56, 23, 8), "eggs 0/6");  // the status bar
  EXPECT_EQ(s.CursorRow(), 25);
  EXPECT_FALSE(HasStory(StoredPlayers()[0], kSleptAtCamp));
}

TEST_F(LeanTo, EveryComfortInItsOrderAndColour) {
  TIslandPlayer& p = session.player;
  // Thirteen pockets make twelve lines, since the bowl and Bubbles share one. The flag adds the
  // thirteenth, filling rows 5 to 17 and leaving the prompt on row 18.
  for (int bit :
       {kHammock, kDriftwoodChair, kStormLantern, kWindChimes, kProperKettle, kDriftwoodPole,
        kTideChart, kReedOrgan, kGrandBowl, kBubbles, kWorkLights, kShipsBell, kFeatherHat}) {
    AddPocket(p, bit);
  }
  p.CampFlag = 3;
  Press("q");
  VisitCamp(session);
  const VirtualScreen s = ScreenAtKey(0);
  struct Line {
    int colour;
    const char* text;
  };
  const Line lines[] = {
      {11, "a hammock, between two posts that were a striker once"},
      {11, "a three-legged driftwood chair (the fourth leg is a philosophy)"},
      {11, "a storm lantern, lit at dusk, off a ship that didn't need it"},
      {11, "wind chimes.  they play.  actually play."},
      {11, "a proper copper kettle"},
      {11, "the driftwood pole, leaning by the door"},
      {11, "the tide chart, in your own hand"},
      {11, "Callie's reed organ.  \"for practicing.  BETTER than him.\""},
      {11, "Bubbles' grand bowl, and Bubbles, supervising"},
      {14, "a string of WORK LIGHTS, on, all night"},
      {6, "the bell of the Royal James, on a post, rung at low water"},
      {15, "a gull-feather hat.  the gulls find it hilarious."},
      {13, "a driftwood mast flying a lighthouse beam"},
  };
  int row = 5;
  for (const Line& line : lines) {
    // 254 is the small square of code page 437, drawn as a bullet two columns before the text and
    // in the same colour.
    EXPECT_EQ(s.Cp437At(8, row), 254) << row;
    EXPECT_EQ(s.Fg(8, row), line.colour) << row;
    ExpectAt(s, 10, row, line.colour, line.text);
    ++row;
  }
  // The empty lean-to's line gives way as soon as there is a comfort to show.
  EXPECT_FALSE(s.Contains("(a lean-to."));
}

TEST_F(LeanTo, TheGoldfishWithoutHisBowlAndTheKeys) {
  AddPocket(session.player, kBubbles);
  AddPocket(session.player, kBarkersKeys);
  const auto lines = CampComforts(session.player);
  ASSERT_EQ(lines.size(), 2u);
  // Without the bowl, Bubbles gets a line of his own in place of the shared one.
  EXPECT_EQ(lines[0].Text, "a jar.  Bubbles.  opinions.");
  EXPECT_EQ(lines[1].Text, "the Barker's keys, on a nail.  warm.");
  EXPECT_EQ(lines[1].Colour, 14);
  session.player.CampFlag = 200;  // a damaged byte still names a device: 200 mod 7 = 4
  // The flag comes last in the list, after the pockets' lines, so back() finds it.
  EXPECT_EQ(CampComforts(session.player).back().Text,
            "a driftwood mast flying a goldfish, rampant");
}

// A camp with every comfort and the flag has fourteen lines: rows 5 to 18, and the prompt,
// the question and the sleep below the last of them, never over it.
TEST_F(LeanTo, AFullyFurnishedCampShowsEveryComfortAndThePromptBelow) {
  TIslandPlayer& p = session.player;
  // Bubbles is left out and the Barker's keys are in, so no two pockets share a line: thirteen
  // lines, and the flag makes fourteen.
  for (int bit :
       {kHammock, kDriftwoodChair, kStormLantern, kWindChimes, kProperKettle, kDriftwoodPole,
        kTideChart, kReedOrgan, kGrandBowl, kWorkLights, kShipsBell, kFeatherHat, kBarkersKeys}) {
    AddPocket(p, bit);
  }
  p.CampFlag = 2;
  ASSERT_EQ(CampComforts(p).size(), 14u);
  Press("sy");
  EXPECT_TRUE(VisitCamp(session));
  const VirtualScreen camp = ScreenAtKey(0);
  EXPECT_EQ(camp.Cp437At(8, 18), 254);
  ExpectAt(camp, 10, 18, 13, "a driftwood mast flying a black pearl");
  // Fourteen lines from row 5 end on row 18, which pushes the prompt down one row from its usual
  // 18.
  ExpectAt(camp, 6, 19, 14, "[S] sleep for the night  ");
  ExpectAt(camp, 31, 19, 8, "(leaves the island until tomorrow's tide)");
  ExpectAt(camp, 6, 20, 14, "[any other key] back to the beach");
  EXPECT_EQ(camp.Text(56, 23, 8), "eggs 0/6");
  const VirtualScreen ask = ScreenAtKey(1);
  ExpectAt(ask, 10, 18, 13, "a driftwood mast flying a black pearl");
  ExpectAt(ask, 6, 19, 14, "Sleep for the night?  You'll leave the island until tomorrow.  [Y/N]");
  // The question takes the place of both prompt lines, so the second, 33 characters long, must be
  // blanked.
  EXPECT_EQ(ask.Text(6, 20, 33), std::string(33, ' '));
  const VirtualScreen slept = ScreenAtPause(2200);
  ExpectAt(slept, 10, 18, 13, "a driftwood mast flying a black pearl");
  ExpectCentered(slept, 19, 7,
                 "You sleep.  The tide does what it does.  Tomorrow it'll be different.");
  ExpectCentered(slept, 20, 8, "(the chimes play you out.)");
  // The chimes line on row 20 is the lowest text here; the status bar on row 23 has to stay
  // untouched.
  EXPECT_EQ(slept.Text(56, 23, 8), "eggs 0/6");
}

TEST_F(LeanTo, SleepingIsSavedAndEndsTheWalk) {
  session.MusicOn = true;
  Press("sy");
  EXPECT_TRUE(VisitCamp(session));
  // Key wait 0 is the lean-to and wait 1 the question, so the y is read by the question.
  const VirtualScreen ask = ScreenAtKey(1);
  ExpectAt(ask, 6, 18, 14, "Sleep for the night?  You'll leave the island until tomorrow.  [Y/N]");
  EXPECT_EQ(ask.Text(6, 19, 10), "          ");
  const VirtualScreen slept = ScreenAtPause(2200);
  ExpectCentered(slept, 18, 7,
                 "You sleep.  The tide does what it does.  Tomorrow it'll be different.");
  // With no wind chimes in a pocket, the sleeper gets neither the chimes line nor their tune, but
  // TuneEbb.
  EXPECT_FALSE(slept.Contains("chimes"));
  EXPECT_EQ(Music().back(), TuneEbb);
  const TIslandPlayer stored = StoredPlayers()[0];
  EXPECT_TRUE(HasStory(stored, kSleptAtCamp));
  // The date is kept as year, month and day in one number: 4 September 2026.
  EXPECT_EQ(stored.SleepDate, 20260904);
}

TEST_F(LeanTo, WindChimesPlayTheSleeperOut) {
  session.MusicOn = true;
  AddPocket(session.player, kWindChimes);
  // A capital S works as well as a small one.
  Press("Sy");
  EXPECT_TRUE(VisitCamp(session));
  // One comfort leaves the sleep text on row 18, so the chimes line falls on row 19.
  ExpectCentered(ScreenAtPause(2200), 19, 8, "(the chimes play you out.)");
  EXPECT_EQ(Music().back(), TuneChimes);
}

TEST_F(LeanTo, NoOrEscapeGoesBackToTheLeanTo) {
  // Five keys for five waits: s asks, n declines, s asks again, Escape declines, and q leaves for
  // the beach.
  Press(
      "sns\x1b"
      "q");
  EXPECT_FALSE(VisitCamp(session));
  // Waits 2 and 4 follow the two refusals, and by then the prompt must be drawn again over the
  // question.
  EXPECT_TRUE(ScreenAtKey(2).Contains("[S] sleep for the night"));
  EXPECT_TRUE(ScreenAtKey(4).Contains("[S] sleep for the night"));
  EXPECT_FALSE(HasStory(StoredPlayers()[0], kSleptAtCamp));
  // A SleepDate of 0 means the caller has never slept at camp.
  EXPECT_EQ(StoredPlayers()[0].SleepDate, 0);
}

TEST_F(LeanTo, KeysTypedBeforeTheQuestionAreNotItsAnswer) {
  terminal.KeyAfter(IslandBench::kKeyGapMs, "s");
  // Were this y taken as the answer, VisitCamp would return true. It has to be dropped, so that
  // the n declines and the q leaves.
  terminal.KeyAfter(0, "y");  // typed with the s, before the question was asked
  terminal.KeyAfter(IslandBench::kKeyGapMs, "n");
  terminal.KeyAfter(IslandBench::kKeyGapMs, "q");
  EXPECT_FALSE(VisitCamp(session));
  EXPECT_FALSE(HasStory(session.player, kSleptAtCamp));
}

TEST_F(LeanTo, ACallerWhoHangsUpAsTheySleepHasSlept) {
  Press("sy");
  // Pause 0 is the one after the sleep text. The record must be saved before it, or the night
  // would be lost with the line.
  terminal.HangUpInPause(0);
  EXPECT_TRUE(VisitCamp(session));
  // Once the caller is gone, no further pause is asked for.
  EXPECT_EQ(terminal.PausesAsked(), 1);
  const TIslandPlayer stored = StoredPlayers()[0];
  EXPECT_TRUE(HasStory(stored, kSleptAtCamp));
  EXPECT_EQ(stored.SleepDate, 20260904);
}

// Sleeping twice on one island day wakes the caller once, with one SALT point, the next day.
TEST_F(LeanTo, OneSleepADayAcrossAPushedDay) {
  // Set in memory only; the save made by sleeping carries it through the reload below.
  session.player.Salt = 3;
  Press("sy");
  VisitCamp(session);
  EXPECT_EQ(WakeAtCamp(session), "");  // back the same day: no wake
  // A call on the day of the sleep must leave the flag set, or the next day would bring no wake.
  EXPECT_TRUE(HasStory(session.player, kSleptAtCamp));
  Press("sy");
  VisitCamp(session);
  session.PushDays = 1;
  // Loads the player again under the pushed calendar, so the stored sleep now lies a day back.
  LoadOrCreatePlayer(session, "Pat");
  EXPECT_EQ(WakeAtCamp(session), "You slept at camp through a tide change.  +1 SALT.");
  EXPECT_EQ(session.player.Salt, 4);
  // The first wake used up the sleep, so a second call finds nothing and SALT stays at 3 + 1 = 4.
  EXPECT_EQ(WakeAtCamp(session), "");
  EXPECT_EQ(session.player.Salt, 4);
}

}  // namespace
}  // namespace island
