// Every row of the island's longer scenes as the caller sees it: each line centred on its row in
// its colour, and every row between the heading and the key prompt that holds no line blank.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "island/encounters/encounters.h"
#include "island/files/player_rules.h"
#include "tests/island/camp/camp_checks.h"
#include "tests/island/island_bench.h"

namespace island {
namespace {

using testsupport::VirtualScreen;

// One line a scene should show. Row counts screen rows from 1, and Text is the bare words without
// padding, because the check works out the centring itself.
struct TRow {
  int Row;
  int Colour;
  std::string Text;
};

class SceneRows : public CallerTest {
 protected:
  // The scene at its key: each expected row centred, every other row from 2 to the prompt's
  // row blank, and the prompt.
  VirtualScreen Expect(void (*scene)(TSession&), int promptRow, const std::vector<TRow>& rows,
                       int otherRow = 0) {
    // The key goes in before the scene starts, since the call does not come back until the scene's
    // prompt has been answered.
    Press(" ");
    scene(session);
    // Index 0 is the first time the scene waited for a key, so a scene that paused earlier than
    // its prompt would be compared at the wrong moment and fail.
    VirtualScreen s = ScreenAtKey(0);
    // Row 1 and the rows below the prompt are not looked at. An expected row is only ever looked
    // up by this loop, so one listed outside 2 to promptRow - 1 would go unchecked without any
    // failure; keep each table inside that range.
    for (int row = 2; row < promptRow; ++row) {
      // The default of 0 matches no row here, as the loop starts at 2. A scene with one line that
      // is not centred passes that row's number, and then has to check the row itself on the
      // returned screen.
      if (row == otherRow) continue;
      const TRow* expected = nullptr;
      // The table need not be in row order. The search runs to its end without stopping, so if a
      // row were listed twice the later entry would be the one compared.
      for (const TRow& r : rows) {
        if (r.Row == row) expected = &r;
      }
      if (expected == nullptr) {
        // The whole width of 80 columns is compared, so a stray character anywhere on an unlisted
        // row fails, and the message names the row.
        EXPECT_EQ(s.Text(1, row, 80), std::string(80, ' ')) << "row " << row;
      } else {
        ExpectCentered(s, row, expected->Colour, expected->Text);
        // The same centring function gives the column where the text starts, and everything left
        // of it must be spaces. Text starting in column 30, for example, needs 29 spaces before
        // it. Without this, leftovers from an earlier line could stand to the left unnoticed.
        const int column = common::CenteredColumn(expected->Text);
        EXPECT_EQ(s.Text(1, row, column - 1), std::string(static_cast<size_t>(column - 1), ' '))
            << "row " << row;
      }
    }
    // The prompt is held to its exact row, so a scene that grows or loses a line and moves its
    // prompt fails here even if its text is right.
    ExpectCentered(s, promptRow, 8, "- press any key -");
    return s;
  }
};

// Nothing is set on the player before this visit. The next test calls the same VisitKeeper with
// kKeeperMet set and gets other lines, so the two tables together pin both sides of that choice.
TEST_F(SceneRows, TheKeepersMeeting) {
  Expect(
      VisitKeeper, 21,
      {
          {3, 7, "A man in an old good coat opens the door before you knock."},
          {4, 7, "He looks at you the way sailors look at weather: long, and without hurry."},
          {6, 3, "\"Tea,\" he says.  Not a question.  The kettle is older than the lighthouse."},
          {7, 7, "It whistles in a key nobody uses anymore.  He pours two cups."},
          {9, 3, "\"The light needs turning in a storm.  I'm not as quick as I was.\""},
          {10, 3, "\"The LAMP ROOM is up the stairs.  Mind the ninth step.  It minds you.\""},
          {12, 7, "He drinks his tea and watches the sea as if it owed him money."},
          {13, 7, "The stairs go up into the dark.  They smell of oil and patience."},
          {17, 8, "(he asked no name and gave none.  the bottled letters aren't signed either.)"},
      });
}

TEST_F(SceneRows, TheKeepersTeaAndWeather) {
  // The flag has to be on the record before the scene runs, as it decides which conversation is
  // drawn. Only rows 4 to 13 hold text this time, yet the prompt stays on row 21, so rows 14 to 20
  // must be blank.
  SetStory(session.player, kKeeperMet);
  Expect(VisitKeeper, 21,
         {
             {4, 7, "Tea, and weather.  He talks about the wind like an old friend who owes him."},
             {5, 3, "\"Wreck on the south shore,\" he says.  \"The Royal James, what's left.\""},
             {6, 3, "\"Her hold gives up bottles at low tide.  Letters in them, mostly.\""},
             {7, 3, "\"Read them.  Somebody ought to.\""},
             {9, 7, "He fills your cup again without asking.  He never asks anything."},
             {13, 8, "(he has never once asked your name.  you notice that now.)"},
         });
}

TEST_F(SceneRows, BubblesFound) {
  // The pocket is put straight on the record, which spares the test the play that would earn it.
  // It must be there before the visit for this version of the pool.
  AddPocket(session.player, kBubblesBlessing);
  Expect(
      VisitWarmPool, 19,
      {
          {4, 7, "The pool is warm as a held hand.  Steam lifts off it in the morning cold."},
          {5, 7, "You wade in to the ankle.  Something gold flickers against your skin."},
          {6, 7, "Then again.  Deliberately."},
          {8, 3, "It is Bubbles."},
          {9, 7, "Let go on the mainland, he found the sea.  He found the current."},
          {10, 7, "He found this island, and this pool, and waited in it,"},
          {11, 7, "because he knew, the way fish know things, that you would come."},
          {12, 7, "He circles your ankle twice.  This is, for him, a parade."},
          {14, 13, "BUBBLES scouts for you now.  Underwater things.  He has opinions."},
          {16, 8, "(there were five doubloons at the bottom of the pool.  he was keeping them.)"},
      });
}

TEST_F(SceneRows, TheWreckNamed) {
  // Salt is set to 10, the cap RaiseStat keeps a stat to, before the visit that names the ship.
  session.player.Salt = 10;
  Expect(VisitWreck, 22,
         {
             {4, 7, "Ribs of a sloop stand out of the sand like the fingers of a buried hand."},
             {5, 7, "Barnacles.  Weed.  A cannon, rusted into a sort of sculpture."},
             {6, 7, "On the stern, a nameplate.  Somebody scraped it clean once, with care."},
             {7, 7, "The letters are gilt under the salt.  You rub them with your sleeve."},
             {8, 7, "They come up gold."},
             {10, 14, "R O Y A L   J A M E S"},
             {12, 7, "You know the story.  Everyone on the mainland knows half of it:"},
             {13, 7, "a gentleman who bought a ship and a crew of misfits and went to sea,"},
             {14, 7, "three hundred years ago, and did not come back."},
             {16, 11, "ROYAL JAMES ISLAND.  The chart never had a name for it.  You do."},
             {18, 8, "(the island has always collected people.  the show was never"},
             {19, 8, "the first to winter here.  it just brought the best lights.)"},
         });
}

TEST_F(SceneRows, SongHollowFirst) {
  Expect(VisitSongHollow, 19,
         {
             {4, 7, "A bowl of rock, open to the west, gaps cut in its rim too even for weather."},
             {5, 7, "The wind finds the gaps and plays them."},
             {7, 11, "Three notes.  A fall.  Three notes.  A rise."},
             {9, 7, "You knew this tune before you knew anything.  Callie would never play it."},
             {10, 7, "Not once, in two seasons, not even when asked nicely."},
         });
}

TEST_F(SceneRows, WhatTheGullsKnow) {
  // Eggs holds one byte for each egg, 0 or 1. This test sets index 1 and the letter's test index
  // 0, both directly on the session's record.
  session.player.Eggs[1] = 1;
  Expect(AnswerGulls, 21,
         {
             {3, 7, "Every bird on the island stops.  Mid-cry.  Mid-theft.  Mid-air, somehow."},
             {4, 7, "The silence is enormous.  You had not known how loud they were."},
             {5, 7, "The nearest gull walks up to you.  It takes its time.  It has all of it."},
             {6, 7, "It looks at you with one eye, then the other, as if checking a figure."},
             {7, 7, "Then it speaks.  Of course it speaks.  It always could."},
             {8, 7, "It just never had anything to say to you before."},
             {10, 11, "\"WE ARE NOT CREDITORS.  WE ARE THE RECEIPT.\""},
             {12, 3, "\"We counted every soul this island kept, and every one it let go.\""},
             {13, 3, "\"Three hundred years of tally.  We have been waiting for an accountant.\""},
             {14, 7, "It looks you over.  Your boots.  Your pockets.  Your face."},
             {15, 3, "\"You'll do,\" it says.  \"Probably.\""},
             {17, 7, "Then every gull on the island goes back to screaming at once,"},
             {18, 7, "and one of them steals your hat.  You weren't wearing a hat.  It found one."},
         });
}

TEST_F(SceneRows, ThePicklesLetter) {
  session.player.Eggs[0] = 1;
  // The screen is kept because the signature on row 19 stands to the right instead of centred. Row
  // 19 is passed as otherRow so that the common check skips it, and the two lines after the call
  // check it instead.
  const VirtualScreen s =
      Expect(ShowPicklesLastWord, 21,
             {
                 {2, 8, "(the third poem.  she insisted on going last.  she usually does.)"},
                 {4, 7, "Dear Lizard,"},
                 {5, 7, "You ran away with a show.  I let you."},
                 {6, 7, "You ran away with a show again.  I let you again."},
                 {7, 7, "I am very good at letting you.  Ask anyone."},
                 {9, 7, "So this is to the island, not to you:"},
                 {10, 7, "let him finish the work.  Let him finish it QUICKLY."},
                 {11, 7, "Whatever he owes, whoever is counting,"},
                 {12, 7, "take it in one payment and send him home."},
                 {14, 7, "Because the fast part of life was his idea,"},
                 {15, 7, "and I went along, and it was wonderful,"},
                 {16, 7, "but I want the slow part now.  With him."},
                 {17, 7, "The porch.  The kettle.  The long, slow, ordinary rest of it."},
             },
             19);
  // The 65 spaces, the 8 characters of the signature and 7 more spaces make up the full 80
  // columns, so this fixes both where the signature starts, column 66, and that nothing else
  // shares its row.
  EXPECT_EQ(s.Text(1, 19, 80), std::string(65, ' ') + "- Pickle" + std::string(7, ' '));
  // Text compares characters only, so the colour is read separately, at column 66 where the dash
  // stands. Column comes before row here, as it does in Text.
  EXPECT_EQ(s.Fg(66, 19), 10);
}

}  // namespace
}  // namespace island
