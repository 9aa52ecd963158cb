// Calling out into the wind: every word's answer, the gulls' egg and the Pickle's letter (each
// found once, shown again), and the whole poem once the three seasons' files hold its parts.
#include <gtest/gtest.h>

#include <string>

#include "common/season_one_records.h"
#include "common/season_two_records.h"
#include "island/camp/camp.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/map/walk_screen.h"
#include "island/screen/tunes.h"
#include "tests/island/camp/camp_checks.h"
#include "tests/island/island_bench.h"

namespace island {
namespace {

using testsupport::VirtualScreen;

// Each test runs whole calls against keys queued beforehand, then reads back the screens, the
// message lines and the stored record. The two season helpers write their files into the test's
// own directory, and the name in them has to match Pat, the caller's name, before they can count
// towards the whole poem.
class CallingOut : public CallerTest {
 protected:
  // CallOut reads its keys while it runs, so all of them are queued first: the word, Enter, then
  // one key for each screen expected to wait. The mark makes SinceMark cover this call alone, but
  // ScreenAtKey goes on counting from the test's first key, so a second call's indexes start where
  // the first one's ended.
  void Call(std::string_view word, std::string_view keysAfter = "") {
    terminal.Mark();
    Press(word);
    Press("\r");
    Press(keysAfter);
    CallOut(session);
  }
  // These read the session's message lines, not the drawn rows, so a test of what the caller sees
  // has to look at the screen as well.
  const std::string& Line1() const { return session.Walk.MessageLine1; }
  const std::string& Line2() const { return session.Walk.MessageLine2; }

  // The file holds this one record. EggFound[0] stands for the first poem, so a false egg gives a
  // caller who has a record of that season but never found it.
  void SeasonOne(std::string_view name, bool egg) {
    common::TMidwayPlayer one;
    one.Name = name;
    one.EggFound[0] = egg ? 1 : 0;
    const auto bytes = common::EncodeMidwayPlayer(one);
    testfiles::WriteFile(dir.path() / common::kMidwayPlayerFile,
                         std::string(bytes.begin(), bytes.end()));
  }
  // The caller's record goes second, so the lookup has to go by name. The stranger in front has
  // the poem found: code that simply took the first record would show the whole poem even when egg
  // is false. The extra zero bytes spoil the file's length.
  void SeasonTwo(std::string_view name, bool egg, size_t extraBytes = 0) {
    common::TBacklotPlayer other;
    other.Name = "Somebody Else";
    other.EggFound[0] = 1;
    common::TBacklotPlayer two;
    two.Name = name;
    two.EggFound[0] = egg ? 1 : 0;
    const auto first = common::EncodeBacklotPlayer(other);
    const auto second = common::EncodeBacklotPlayer(two);
    std::string bytes(first.begin(), first.end());
    bytes.append(second.begin(), second.end());
    bytes.append(extraBytes, '\0');
    testfiles::WriteFile(dir.path() / common::kBacklotPlayerFile, bytes);
  }
};

TEST_F(CallingOut, ThePromptAndTheWordsTheWindAnswers) {
  DrawWalkScreen(session);
  // Old lines are put up first, so that the blank row 20 checked below shows the prompt clearing
  // them.
  SetMessage(session, "an old line one", "an old line two");
  Call("pickle");
  const VirtualScreen asked = ScreenAtKey(0);
  ExpectAt(asked, 4, 19, 14, "You call out into the wind: ");
  EXPECT_EQ(asked.Text(4, 20, 74), std::string(74, ' '));
  // The prompt starts in column 4 and is 28 characters long with its last space, so typing begins
  // at 4 + 28 = 32.
  EXPECT_EQ(asked.CursorCol(), 32);
  EXPECT_EQ(Line1(), "The wind takes it.  Somewhere far off, a kettle goes on.");
  EXPECT_EQ(Line2(), "");

  struct Case {
    const char* word;
    int act;
    const char* line1;
    const char* line2;
  };
  // Otto and Callie come twice because their answers depend on the act; in act 1 both get only the
  // gull. The digit in pic1kle is ignored, so it is answered as pickle. The empty word must stay
  // last, because the check after the loop reads the screen it leaves.
  const Case cases[] = {
      {"xyzzy", 1, "The wind takes it.  A gull answers, unhelpfully.", ""},
      {"BUBBLES", 1, "The wind takes it.  A gull answers, unhelpfully.", ""},
      {"otto", 1, "The wind takes it.  A gull answers, unhelpfully.", ""},
      {"Otto", 2, "From the quarters, faint: \"FRIEND.\"  Just that.", ""},
      {"callie", 1, "The wind takes it.  A gull answers, unhelpfully.", ""},
      {"CALLIE", 3, "Three notes, fast, wrong, perfect.  She heard.", ""},
      {"pic1kle", 1, "The wind takes it.  Somewhere far off, a kettle goes on.", ""},
      {"", 2, "", ""},
  };
  for (const Case& c : cases) {
    session.player.Act = static_cast<uint8_t>(c.act);
    Call(c.word);
    EXPECT_EQ(Line1(), c.line1) << c.word;
    EXPECT_EQ(Line2(), c.line2) << c.word;
  }
  EXPECT_EQ(Screen().Text(4, 19, 74), std::string(74, ' '));  // nothing typed: both rows clear
}

TEST_F(CallingOut, BubblesHearsWhenHeIsNear) {
  AddPocket(session.player, kBubbles);
  Call("bubbles");
  EXPECT_EQ(Line1(), "A small gold flicker, somewhere near.  He heard.");
  EXPECT_EQ(Line2(), "He is not coming; he is BUSY.");
  // With the pocket emptied only the story flag can bring the answer, so each of the two
  // conditions is shown to be enough alone.
  session.player.Pockets = 0;
  SetStory(session.player, kBubblesFound);
  Call("Bubbles");
  EXPECT_EQ(Line2(), "He is not coming; he is BUSY.");
}

TEST_F(CallingOut, CallieAnswersWithTheWaltz) {
  session.MusicOn = true;
  // Act 2 is already enough for her; the table above has act 1 getting the gull.
  session.player.Act = 2;
  Call("callie");
  EXPECT_EQ(Music().back(), TuneWaltz);
}

TEST_F(CallingOut, GullInSmallLettersReachesTheGullsEggOnce) {
  Call("gull", "  ");
  // Keys count from zero: the four letters are 0 to 3 and Enter is 4, so the scene waits at key 5
  // and the egg box at key 6.
  const VirtualScreen s = ScreenAtKey(5);
  ExpectHeading(s, 15, "WHAT THE GULLS KNOW");
  ExpectCentered(s, 3, 7,
                 "Every bird on the island stops.  Mid-cry.  Mid-theft.  Mid-air, somehow.");
  ExpectCentered(s, 10, 11, "\"WE ARE NOT CREDITORS.  WE ARE THE RECEIPT.\"");
  ExpectCentered(s, 13, 3,
                 "\"Three hundred years of tally.  We have been waiting for an accountant.\"");
  ExpectCentered(s, 18, 7,
                 "and one of them steals your hat.  You weren't wearing a hat.  It found one.");
  ExpectCentered(s, 21, 8, "- press any key -");
  // The box is drawn over the scene without clearing it, so the heading can still be read.
  EXPECT_TRUE(ScreenAtKey(6).Contains("WHAT THE GULLS KNOW"));  // the egg's screen
  EXPECT_TRUE(ScreenAtKey(6).Contains("* EASTER EGG FOUND! *"));
  TIslandPlayer stored = StoredPlayers()[0];
  // Egg numbers start at 1 and the array at 0, so this slot is egg 2.
  EXPECT_EQ(stored.Eggs[1], 1);
  EXPECT_EQ(stored.Feathers, 3);
  EXPECT_TRUE(Screen().Contains("THE STRAND"));

  Call("GULLS", " ");  // the scene again; no egg, no feathers
  // The first call used keys 0 to 6, the five letters take 7 to 11 and Enter 12, which puts the
  // repeated scene at key 13.
  EXPECT_TRUE(ScreenAtKey(13).Contains("WE ARE THE RECEIPT."));
  EXPECT_EQ(terminal.KeysLeft(), 0u);
  stored = StoredPlayers()[0];
  EXPECT_EQ(stored.Feathers, 3);
}

TEST_F(CallingOut, TheGullsFeathersStopAt255) {
  // The egg's 3 feathers would make 257, so the count has to be cut to 255.
  session.player.Feathers = 254;
  Call("gulls", "  ");
  EXPECT_EQ(StoredPlayers()[0].Feathers, 255);
}

TEST_F(CallingOut, LizardShowsThePicklesLetterAndItsEggOnce) {
  session.player.Charm = 4;
  Call("lizard", "  ");
  const VirtualScreen s = ScreenAtKey(7);
  ExpectHeading(s, 10, "THE PICKLE'S LAST WORD");
  ExpectCentered(s, 2, 8, "(the third poem.  she insisted on going last.  she usually does.)");
  ExpectCentered(s, 4, 7, "Dear Lizard,");
  ExpectCentered(s, 10, 7, "let him finish the work.  Let him finish it QUICKLY.");
  ExpectCentered(s, 17, 7, "The porch.  The kettle.  The long, slow, ordinary rest of it.");
  ExpectAt(s, 66, 19, 10, "- Pickle");
  ExpectCentered(s, 21, 8, "- press any key -");
  EXPECT_TRUE(ScreenAtKey(8).Contains("* EASTER EGG FOUND! *"));
  TIslandPlayer stored = StoredPlayers()[0];
  EXPECT_EQ(stored.Eggs[0], 1);
  EXPECT_EQ(stored.Charm, 5);
  EXPECT_FALSE(HasStory(stored, kThreeSeasonPoem));  // no earlier seasons' files

  Call("LIZARD", " ");
  EXPECT_TRUE(ScreenAtKey(16).Contains("Dear Lizard,"));
  EXPECT_EQ(terminal.KeysLeft(), 0u);
  EXPECT_EQ(StoredPlayers()[0].Charm, 5);
}

TEST_F(CallingOut, ThePicklesEggAddsNoCharmPastTen) {
  // Ten is the ceiling for CHARM; the egg itself must still be recorded.
  session.player.Charm = 10;
  Call("lizard", "  ");
  EXPECT_EQ(StoredPlayers()[0].Eggs[0], 1);
  EXPECT_EQ(StoredPlayers()[0].Charm, 10);
}

// The first poem in Season One's file, the second in Season Two's, the third just read: the
// whole poem, once.
TEST_F(CallingOut, TheWholePoemAcrossTheThreeSeasonsFilesOnce) {
  session.MusicOn = true;
  SeasonOne("PAT", true);  // names match without regard to case
  SeasonTwo("  pat ", true);
  // One key each for the letter, the egg box and the whole poem, which wait at keys 7, 8 and 9.
  Call("lizard", "   ");
  const VirtualScreen s = ScreenAtKey(9);
  ExpectHeading(s, 13, "THE LIZARD AND THE PICKLE");
  ExpectCentered(s, 2, 8, "You have completed the love-poem trilogy of the Lizard and the Pickle.");
  ExpectCentered(s, 3, 8, "(the whole poem, at last)");
  ExpectAt(s, 13, 5, 7, "A lizard on a midway rail sat watching lights go by;");
  ExpectAt(s, 13, 20, 7, "he says, \"Let's run off again.\"  She says, \"We might.\"  They will.");
  ExpectCentered(s, 22, 8, "- press any key -");
  // The egg box plays a tune too, so the waltz being last shows that it belongs to the poem.
  EXPECT_EQ(Music().back(), TuneWaltz);
  EXPECT_TRUE(HasStory(StoredPlayers()[0], kThreeSeasonPoem));

  Call("lizard", " ");  // the letter again, the whole poem not
  // Only the output since this call's mark is searched; the first call's poem would otherwise be
  // found.
  EXPECT_EQ(terminal.SinceMark().find("THE LIZARD AND THE PICKLE"), std::string::npos);
  EXPECT_EQ(terminal.KeysLeft(), 0u);
}

TEST_F(CallingOut, NoWholePoemWithoutBothEarlierSeasons) {
  struct Case {
    const char* what;
    bool one, oneEgg, two, twoEgg;
    size_t torn;
  };
  // Each row breaks one condition and leaves the others met, so a failure names the check that was
  // lost.
  const Case cases[] = {
      {"no Season One file", false, false, true, true, 0},
      {"no Season Two file", true, true, false, false, 0},
      {"the first poem not found", true, false, true, true, 0},
      {"the second poem not found", true, true, true, false, 0},
      {"a Season Two file of a wrong size", true, true, true, true, 44},
  };
  // Without this the first round would also stop at the egg box and need a second key.
  session.player.Eggs[0] = 1;  // the letter's egg found before: one key for the letter
  for (const Case& c : cases) {
    // Files from the round before must go, or the second case would still find a Season Two file.
    // Removing a file that does not exist is no error, which the first round relies on.
    std::filesystem::remove(dir.path() / common::kMidwayPlayerFile);
    std::filesystem::remove(dir.path() / common::kBacklotPlayerFile);
    if (c.one) SeasonOne("Pat", c.oneEgg);
    if (c.two) SeasonTwo("Pat", c.twoEgg, c.torn);
    Call("lizard", " ");
    EXPECT_FALSE(HasStory(StoredPlayers()[0], kThreeSeasonPoem)) << c.what;
    EXPECT_EQ(terminal.SinceMark().find("THE LIZARD AND THE PICKLE"), std::string::npos) << c.what;
  }
}

}  // namespace
}  // namespace island
