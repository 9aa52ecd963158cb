// Beating the house: the offers, the endings, the departure, the final question, the hero row
// and the camp epilogue; and a caller who hangs up anywhere in it keeps the win.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "doorkit/session_end.h"
#include "island/files/player_rules.h"
#include "island/legacy/legacy_record.h"
#include "island/legacy/legacy_screens.h"
#include "island/manor/manor.h"
#include "island/shell/calendar.h"
#include "tests/island/manor/manor_bench.h"

namespace island {
namespace {

// Tests change caller first and then file it, as the season's end works on the stored record. The
// screens are answered by reactions queued before the call, because one call runs through many
// screens without returning to the test.
class SeasonEndTest : public ManorTest {
 protected:
  SeasonEndTest() : caller(ReadyCaller()) {}
  TIslandPlayer caller;
};

TEST_F(SeasonEndTest, WithNerveFourAndSaltFiveOnlyTheFirstOfferCanBeTaken) {
  // Both values stand one below their gates, NERVE 5 and SALT 6, so this is the closest a caller
  // comes with both offers shut.
  caller.Nerve = 4;
  caller.Salt = 5;
  PutOnFile(caller);
  // The keys for the two shut offers come first. ChooseOffer has to pass over 3 and 2 and wait for
  // a key whose offer is open, which leaves 1.
  WhenAsked(Showing("THE ACCOUNTING"), "321");
  EXPECT_EQ(ChooseOffer(session), 1);
  const VirtualScreen screen = Screen();
  EXPECT_EQ(screen.Find("THE ACCOUNTING")->row, 1);
  const auto one = screen.Find("[1] OFFER THE SEASON.  Everything you earned - the stats, the");
  ASSERT_TRUE(one);
  // A Position is column first, then row, the same order that Fg takes.
  EXPECT_EQ(*one, (VirtualScreen::Position{6, 9}));
  EXPECT_EQ(screen.Fg(6, 9), 11);
  EXPECT_EQ(screen.Find("keepsakes, the camp, the wins - honestly, fully, and then LEAVE.")->column,
            10);
  EXPECT_EQ(*screen.Find("[2] (a con.  you can feel the shape of it.  not enough NERVE - yet.)"),
            (VirtualScreen::Position{6, 12}));
  // A shut offer keeps its place on the screen, but as a hint in colour 8. The test below finds
  // the same rows in their own colours once the gates are met.
  EXPECT_EQ(screen.Fg(6, 12), 8);
  EXPECT_EQ(
      *screen.Find("[3] (the island could be yours.  it doesn't know you well enough - yet.)"),
      (VirtualScreen::Position{6, 15}));
  EXPECT_EQ(screen.Fg(6, 15), 8);
}

TEST_F(SeasonEndTest, NerveFiveOpensTheConAndSaltSixTheRetirement) {
  // Exactly on both gates, which shows that the limits themselves count as enough.
  caller.Nerve = 5;
  caller.Salt = 6;
  PutOnFile(caller);
  WhenAsked(Showing("THE ACCOUNTING"), "3");
  EXPECT_EQ(ChooseOffer(session), 3);
  const VirtualScreen screen = Screen();
  EXPECT_EQ(*screen.Find("[2] \"Double or nothing.\"  Out-con him at his own boardwalk.  Risky."),
            (VirtualScreen::Position{6, 12}));
  EXPECT_EQ(screen.Fg(6, 12), 12);
  EXPECT_EQ(*screen.Find("Glorious.  (you have the NERVE for it)"),
            (VirtualScreen::Position{10, 13}));
  EXPECT_EQ(*screen.Find("[3] \"Retire.\"  The island likes you.  It has told you so, in SALT."),
            (VirtualScreen::Position{6, 15}));
  EXPECT_EQ(screen.Fg(6, 15), 10);
  EXPECT_EQ(*screen.Find("Offer to take over the winter place.  Kindly.  (SALT 6)"),
            (VirtualScreen::Position{10, 16}));
  // The same record is asked again with the other key, to show that both offers are open at once
  // and not just the last one.
  WhenAsked(Showing("THE ACCOUNTING"), "2");
  EXPECT_EQ(ChooseOffer(session), 2);
}

// Each ending, the whole way: beaten house, offer, ending, departure, the final question, the
// hero row, the epilogue and the caller back at camp.
struct TEndingCase {
  // The key that takes the offer; its digit is also the number stored as Ending, so '2' must be
  // saved as 2.
  char offer;
  int nerve, salt;
  const char* heading;
  int closingRow;
};

// Joins the fixture, with its filed caller, to gtest's parameter, so one test body plays the whole
// way for the three endings.
class EachEnding : public SeasonEndTest, public ::testing::WithParamInterface<TEndingCase> {};

TEST_P(EachEnding, IsWonSavedListedAndShown) {
  const TEndingCase& c = GetParam();
  caller.Nerve = static_cast<uint8_t>(c.nerve);
  caller.Salt = static_cast<uint8_t>(c.salt);
  AddPocket(caller, kBubbles);
  PutOnFile(caller);
  PlayGauntlet();
  // The second argument answers the final question. Choice 2 leaves the cache, which asks for no
  // text, and that is why kLeftCache is expected in both the record and the hero row.
  PlayEnd(c.offer, '2');
  VisitManor(session);
  // A reaction left over means that an expected screen did not appear. This comes before the looks
  // at single screens, so a visit that went astray is reported with the screen it stopped on.
  EXPECT_EQ(terminal.ReactionsLeft(), 0u) << Screen().Dump();

  const VirtualScreen scene = ScreenWhen(c.heading);
  EXPECT_EQ(scene.Find(c.heading)->row, 2);
  EXPECT_EQ(scene.Fg(scene.Find(c.heading)->column, 2), 15);
  // find_first_not_of counts from 0 and screen columns from 1, hence the + 1 below. A blank row
  // would give npos, so the assertion stands before the colour is read.
  const size_t closing = scene.Row(c.closingRow).find_first_not_of(' ');
  ASSERT_NE(closing, std::string::npos) << "the closing line on row " << c.closingRow;
  EXPECT_EQ(scene.Fg(static_cast<int>(closing) + 1, c.closingRow), 11);
  EXPECT_NE(scene.Row(c.closingRow).find(c.heading), std::string::npos);
  EXPECT_EQ(scene.Find("- press any key -")->row, 21);

  const TIslandPlayer p = Stored();
  EXPECT_TRUE(p.Finished);
  EXPECT_EQ(p.Ending, c.offer - '0');
  EXPECT_EQ(p.FinishedDate, IslandDate(session));
  // From here on the record must be the same for all three endings: the act, the legacy, the keys
  // and the place on the map where the caller wakes do not depend on the offer taken.
  EXPECT_EQ(p.Act, 3);
  EXPECT_EQ(p.Legacy, kLeftCache);
  EXPECT_TRUE(HasStory(p, kFinalAnswered));
  EXPECT_TRUE(HasPocket(p, kBarkersKeys));
  EXPECT_EQ(p.RegionX, 1);
  EXPECT_EQ(p.RegionY, 1);
  EXPECT_EQ(p.PosX, 18);
  EXPECT_EQ(p.PosY, 8);
  const std::vector<TIslandHero> heroes = Heroes();
  ASSERT_EQ(heroes.size(), 1u);
  EXPECT_EQ(heroes[0].Name, "Pat Quill");
  EXPECT_EQ(heroes[0].Ending, c.offer - '0');
  EXPECT_EQ(heroes[0].Legacy, kLeftCache);
  // The percentage is worked out again from the stored record, so the hero row has to agree with
  // what the record holds when the visit is over.
  EXPECT_EQ(heroes[0].JournalPercent, JournalPercent(p));
  EXPECT_EQ(heroes[0].Date, IslandDate(session));
}

// The stats open no more than the case needs: 3 and 3 for the first offer, NERVE 5 for the second,
// SALT 6 for the third. The last number is the row of the closing line, which lies one lower in
// the two longer scenes.
INSTANTIATE_TEST_SUITE_P(Manor, EachEnding,
                         ::testing::Values(TEndingCase{'1', 3, 3, "THE ACCOUNT CLOSED", 18},
                                           TEndingCase{'2', 5, 3, "THE LONG CON", 19},
                                           TEndingCase{'3', 3, 6, "THE NEW MANAGEMENT", 19}));

TEST_F(SeasonEndTest, TheDeparturePausesAndTheBubblesLines) {
  // Bubbles adds a line at the dock and one in the epilogue, and the epilogue's line pushes down
  // what follows it.
  AddPocket(caller, kBubbles);
  PutOnFile(caller);
  PlayGauntlet();
  PlayEnd('1', '2');
  VisitManor(session);
  // The visit has already run to its end here, so the screens on the way are looked up by a text
  // they showed.
  const VirtualScreen gulls = ScreenWhen("gulls.  singing.");
  EXPECT_EQ(gulls.Find(". . .")->row, 10);
  EXPECT_EQ(gulls.Fg(gulls.Find(". . .")->column, 10), 8);
  EXPECT_EQ(gulls.Find("gulls.  singing.")->row, 12);
  const VirtualScreen dock = ScreenWhen("DAWN, THE DOCK");
  EXPECT_EQ(dock.Find("\"Shows need running,\" he says.  \"No hurry.  The sea keeps.\"")->row, 11);
  const auto bubbles = dock.Find("Bubbles, in your pocket, does not watch it go.  He watches YOU.");
  ASSERT_TRUE(bubbles);
  EXPECT_EQ(bubbles->row, 15);
  EXPECT_EQ(dock.Fg(bubbles->column, 15), 13);
  const VirtualScreen camp = ScreenWhen("THE STRAND, YOUR CAMP");
  // Two rows of camp (the lean-to, the tide chart, the bare mast), then Bubbles.
  EXPECT_EQ(camp.Find("the lean-to that became a place.  The tide chart in your own hand.")->row,
            6);
  // Bubbles comes right under the last camp row and the sentence about the season two rows lower:
  // 7, 8 and 10 here, against 9, 10 and 12 in the fullest epilogue. The title on row 17 and the
  // lines after it do not move.
  EXPECT_EQ(camp.Find("A bowl.  A fish.  Opinions.")->row, 8);
  EXPECT_EQ(camp.Find("The whole season you built, in a place that is yours.")->row, 10);
  EXPECT_EQ(camp.Find("JAMBOREE - SEASON THREE: THE ISLAND")->row, 17);
  EXPECT_EQ(camp.Find("settled, by Pat Quill")->row, 18);
  EXPECT_EQ(camp.Find("( the keys fit every lock you've ever met.  funny, that.  no hurry. )")->row,
            20);
  EXPECT_EQ(camp.Find("- press any key -")->row, 22);
}

TEST_F(SeasonEndTest, TheEpilogueWithEverythingWrapsToFourRowsAndKeepsTheLastLinesInPlace) {
  // The longest epilogue the camp can give: with these things and a flag the text fills rows 6 to
  // 9, and the bowl's line starts on row 10 instead of running into the title.
  for (int item : {kDriftwoodPole, kDriftwoodChair, kWindChimes, kGrandBowl, kTideChart, kReedOrgan,
                   kWorkLights, kShipsBell}) {
    AddPocket(caller, item);
  }
  caller.CampFlag = 6;
  PutOnFile(caller);
  WhenAsked(AnyScreen(), " ");
  ShowCampEpilogue(session);
  const VirtualScreen camp = Screen();
  EXPECT_EQ(camp.Find("the lean-to that became a place.")->row, 6);
  for (int row = 6; row <= 9; ++row) {
    EXPECT_NE(camp.Row(row).find_first_not_of(' '), std::string::npos) << row;
    // The + 1 turns the string's index, counted from 0, into a screen column, counted from 1.
    EXPECT_EQ(camp.Fg(camp.Row(row).find_first_not_of(' ') + 1, row), 3);
  }
  EXPECT_EQ(camp.Find("Bubbles' grand bowl, catching the first light, Bubbles supervising.")->row,
            10);
  EXPECT_EQ(camp.Find("The whole season you built, in a place that is yours.")->row, 12);
  EXPECT_EQ(camp.Find("JAMBOREE - SEASON THREE: THE ISLAND")->row, 17);
  EXPECT_EQ(camp.Find("( the keys fit every lock you've ever met.  funny, that.  no hurry. )")->row,
            20);
}

TEST_F(SeasonEndTest, NamingBoothSixWithNothingTypedNamesItForTheCaller) {
  PutOnFile(caller);
  WhenAsked(Showing("WHAT WILL YOU LEAVE?"), "1");
  WhenAsked(Showing("Which booth?  [1-6]"), "6");
  // The prompt already ends in THE, so the caller types the rest of the name. A bare Enter falls
  // back to the caller's own name.
  WhenAsked(Showing("Its name (up to 20 letters):  THE "), "\r");
  WhenAsked(Showing("Forever."), " ");
  AskWhatYouLeave(session);
  const VirtualScreen screen = Screen();
  const auto named = screen.Find("THE PAT QUILL - relit by Pat Quill.  Forever.");
  // Asserted before the position is read, because an empty result must not be dereferenced; the
  // dump shows what stood there instead.
  ASSERT_TRUE(named) << screen.Dump();
  EXPECT_EQ(*named, (VirtualScreen::Position{6, 15}));
  EXPECT_EQ(screen.Fg(6, 15), 11);
  // The screen shows the booth's name in capitals, while the file keeps it as given. The caller's
  // name and the booth's are the same here, so the second and fourth fields match.
  EXPECT_NE(LegacyText().find("BOOTH6|Pat Quill|2026-09-04|Pat Quill"), std::string::npos)
      << LegacyText();
  EXPECT_EQ(Stored().Legacy, kNamedBooth);
  EXPECT_TRUE(HasStory(Stored(), kFinalAnswered));
}

TEST_F(SeasonEndTest, TheFinalAnswerKeepsOnlyItsCharactersAndShowsThemLiterally) {
  // A name with a colour code in it tests the display as well as the typed line: both are text
  // from a caller and must be shown as they are, not obeyed.
  caller.Name = "Pat |12Quill";
  PutOnFile(caller);
  WhenAsked(Showing("WHAT WILL YOU LEAVE?"), "3");
  // A colour code, a bell, a shift-out and a pipe: only the allowed bytes stay.
  WhenAsked(Showing("One short line for the rail"), "|04hi\a\x0e there|\r");
  WhenAsked(Showing("carved:"), " ");
  AskWhatYouLeave(session);
  const VirtualScreen screen = Screen();
  // Of the typed bytes, "04hi there" is left: the pipes, the bell and the shift-out are gone, but
  // the digits after the pipe stay as plain text. The name keeps its pipe on the screen.
  const auto carved = screen.Find("carved: \"04hi there\"  - Pat |12Quill");
  ASSERT_TRUE(carved) << screen.Dump();
  EXPECT_EQ(*carved, (VirtualScreen::Position{6, 16}));
  EXPECT_EQ(screen.Fg(6, 16), 6);
  // Offset 28 is the pipe in the name: 8 for the label, 12 for the quoted line, 2 spaces, 2 for
  // the dash and 4 for "Pat ". Had the code been obeyed, the Q would stand there in colour 12.
  EXPECT_EQ(screen.Fg(carved->column + 28, 16), 6) << "the name's |12 is no colour";
  // Pipes divide the fields of this file, so the name loses its own on the way in. Otherwise
  // "12Quill" would be read as the date.
  EXPECT_NE(LegacyText().find("RAIL|Pat 12Quill|2026-09-04|04hi there"), std::string::npos)
      << LegacyText();

  // Read back on the lighthouse rail for later castaways: the same words, literally.
  WhenAsked(Showing("THE LIGHTHOUSE RAIL"), " ");
  ShowRail(session);
  const VirtualScreen rail = Screen();
  const auto line = rail.Find("\"04hi there\"");
  ASSERT_TRUE(line) << rail.Dump();
  // One column past the quotation mark is the first carved character. Colour 7 there shows that
  // the leading 04 did not act as a colour on the way back either.
  EXPECT_EQ(rail.Fg(line->column + 1, line->row), 7);
  EXPECT_TRUE(rail.Contains("Pat 12Quill"));
}

TEST_F(SeasonEndTest, EmptyAnswersGetTheirDefaults) {
  PutOnFile(caller);
  WhenAsked(Showing("WHAT WILL YOU LEAVE?"), "4");
  // Three blanks and Enter count as nothing typed, so a line of spaces gets the default just as an
  // empty one does.
  WhenAsked(Showing("What will Jim say?  (up to 50 characters, he has no shame):"), "   \r");
  WhenAsked(Showing("taught me that."), " ");
  AskWhatYouLeave(session);
  EXPECT_TRUE(
      Screen().Contains("Jim, already: \"Trade up, friend.\"  (Pat Quill taught me that.)"));
  EXPECT_NE(LegacyText().find("JIM|Pat Quill|2026-09-04|Trade up, friend."), std::string::npos);

  // A second caller with another name asks the question afresh; the first one has already left a
  // mark under his.
  TIslandPlayer again = ReadyCaller();
  again.Name = "Lee Marsh";
  PutOnFile(again);
  WhenAsked(Showing("WHAT WILL YOU LEAVE?"), "3");
  WhenAsked(Showing("One short line"), "\r");
  WhenAsked(Showing("carved:"), " ");
  AskWhatYouLeave(session);
  EXPECT_TRUE(Screen().Contains("carved: \"was here\"  - Lee Marsh"));
}

// With a long line and a long name the attribution takes a row of its own; nothing runs past
// column 80 and no word is cut.
struct TLongAnswerCase {
  // The key pressed at the question. Its digit is also the number expected in Legacy.
  const char* choice;
  std::vector<std::pair<std::string, std::string>> steps;  // shown, keys
  int firstRow;
  std::string first;  // from column 6
  int secondColumn;
  std::string second;  // on the next row
  int colour;
};

TEST_F(SeasonEndTest, ALongAnswerAndALongNameKeepToTheScreen) {
  const std::string name = "Bartholomew Quartermain-Fitzwillia";                  // 34 characters
  const std::string line = "Everything floats if you wait long enough, friend.";  // 50
  // From column 6 a row has room for 75 characters. Jim's quoted line takes 15 + 50 + 1 = 66, and
  // the attribution of 52 would run far past that, so it moves to column 21 of the next row and
  // ends in column 72. The booth's name is 21 letters long and is cut to 20, which is why REPAIR
  // loses its R.
  const TLongAnswerCase cases[] = {
      {"4",
       {{"What will Jim say?", line + "\r"}},
       16,
       "Jim, already: \"" + line + "\"",
       21,
       "(" + name + " taught me that.)",
       6},
      {"3", {{"One short line", line + "\r"}}, 16, "carved: \"" + line + "\"", 15, "- " + name, 6},
      {"1",
       {{"Which booth?", "2"}, {"Its name", "Gulls Rest and Repair\r"}},
       15,
       "THE GULLS REST AND REPAI - relit by",
       10,
       name + ".  Forever.",
       11},
      {"2", {}, 16, "\"Somebody was here before you.  Somebody kind.\"", 8, "- " + name, 7},
  };
  for (const TLongAnswerCase& c : cases) {
    TIslandPlayer p = ReadyCaller();
    p.Name = name;
    PutOnFile(p);
    // The cases share one name, so the mark left by the last one could be taken for this one's
    // answer. Removing the file makes the question start clean each time.
    std::filesystem::remove(dir / "jmb3lgcy.dat");
    WhenAsked(Showing("WHAT WILL YOU LEAVE?"), c.choice);
    for (const auto& [shown, keys] : c.steps) WhenAsked(Showing(shown), keys);
    // One last key for whichever closing screen the choice leads to. It is queued after the steps,
    // in the order the screens appear.
    WhenAsked(Showing("- press any key -"), " ");
    AskWhatYouLeave(session);
    const VirtualScreen screen = Screen();
    // The expected text is padded with blanks to column 80, so anything left over or running on
    // behind it fails too.
    EXPECT_EQ(screen.Text(6, c.firstRow, 75), c.first + std::string(75 - c.first.size(), ' '))
        << c.choice << "\n"
        << screen.Dump();
    EXPECT_EQ(screen.Fg(6, c.firstRow), c.colour) << c.choice;
    // The number of columns from the start of the second line up to and including column 80: 81 -
    // 21 = 60 for Jim's attribution.
    const int room = 81 - c.secondColumn;
    EXPECT_EQ(screen.Text(c.secondColumn, c.firstRow + 1, room),
              c.second + std::string(static_cast<size_t>(room) - c.second.size(), ' '))
        << c.choice << "\n"
        << screen.Dump();
    EXPECT_EQ(screen.Fg(c.secondColumn, c.firstRow + 1), c.colour) << c.choice;
    EXPECT_EQ(Stored().Legacy, c.choice[0] - '0');
  }
}

// A visit cut off between the mark and the answer (the mark on file, the answer not): the
// next visit takes the answer from the mark, asks nothing and leaves no second mark.
TEST_F(SeasonEndTest, AMarkWrittenBeforeTheAnswerWasSavedIsTheAnswer) {
  TIslandPlayer p = ReadyCaller();
  // The season is finished but kFinalAnswered is not set, the state in which ResumeSeasonEnd still
  // has something to settle.
  p.Finished = 1;
  p.Ending = 1;
  p.FinishedDate = 20260903;
  PutOnFile(p);
  // What the cut-off visit left: the rail carved the day it finished, and the record unanswered.
  TLegacyEntry older;  // a mark of an earlier season, before this one was finished
  older.Name = "pat quill";
  // The older mark is of another kind than the right one, so taking it by mistake would show up as
  // kLeftCache. Its date lies before FinishedDate, which tells it apart from a mark of this
  // season.
  older.Kind = kLeftCache;
  older.Date = 20260101;
  TLegacyEntry mark;
  mark.Name = "Pat Quill";
  mark.Kind = kCarvedRail;
  mark.Date = 20260903;
  const LegacyBytes a = EncodeLegacy(older), b = EncodeLegacy(mark);
  testfiles::WriteFile(dir / "jmb3lgcy.dat",
                       std::string(a.begin(), a.end()) + std::string(b.begin(), b.end()));
  testfiles::WriteFile(dir / "legacy.txt", "RAIL|Pat Quill|2026-09-03|salt and more\n");
  ResumeSeasonEnd(session);
  EXPECT_FALSE(Screen().Contains("WHAT WILL YOU LEAVE?"));
  // No keys were queued, so a question asked here would have had no answer. The check of the
  // screen above and the stored result below show that the mark alone settled it.
  EXPECT_EQ(terminal.ReactionsLeft(), 0u);
  const TIslandPlayer stored = Stored();
  EXPECT_TRUE(HasStory(stored, kFinalAnswered));
  EXPECT_EQ(stored.Legacy, kCarvedRail);
  // A mark takes 96 bytes, so two come to 192. A third one, written for an answer that was already
  // there, would make it 288.
  EXPECT_EQ(testfiles::ReadFile(dir / "jmb3lgcy.dat").size(), 2u * 96u);
  EXPECT_EQ(LegacyText(), "RAIL|Pat Quill|2026-09-03|salt and more\n");
  // Settling the answer also completes the hero row, with the legacy taken from the mark.
  ASSERT_EQ(Heroes().size(), 1u);
  EXPECT_EQ(Heroes()[0].Legacy, kCarvedRail);

  // Without a mark of this season on file, the question is asked.
  TIslandPlayer other = ReadyCaller();
  // No mark on file carries this name, so the question has to come up, and the two reactions below
  // must both be used.
  other.Name = "Lee Marsh";
  other.Finished = 1;
  other.FinishedDate = 20260903;
  PutOnFile(other);
  WhenAsked(Showing("WHAT WILL YOU LEAVE?"), "2");
  WhenAsked(Showing("- press any key -"), " ");
  ResumeSeasonEnd(session);
  EXPECT_EQ(terminal.ReactionsLeft(), 0u);
  EXPECT_EQ(Stored().Legacy, kLeftCache);
}

// Hanging up on each screen of the end: the win is on file from the offer on; a later visit
// asks the final question if it went unanswered and writes the hero row once.
struct THangUpCase {
  const char* screen;  // the caller hangs up when this shows
  // It turns true at "carved:", since the answer is saved before that screen waits for its key.
  // Breaking off while the line is still being typed leaves the question open.
  bool answered;       // the final question was answered before
};

// The same pairing as EachEnding, here with the screen at which the line drops.
class HangUpInTheEnd : public SeasonEndTest, public ::testing::WithParamInterface<THangUpCase> {};

TEST_P(HangUpInTheEnd, KeepsTheWinAndALaterVisitFinishesIt) {
  const THangUpCase& c = GetParam();
  PutOnFile(caller);
  PlayGauntlet();
  WhenAsked(Showing("THE RECKONING"), " ");
  WhenAsked(Showing("THE ACCOUNTING"), "1");
  // The screens after the offer in the order they appear, with the key for each. A case's screen
  // must be spelled exactly as in this list, because the loop below stops on an equal string;
  // otherwise keys for the whole way would be queued.
  const std::vector<std::pair<std::string, std::string>> steps = {
      {"THE ACCOUNT CLOSED", " "},
      {"gulls.  singing.", " "},
      {"DAWN, THE DOCK", " "},
      {"WHAT WILL YOU LEAVE?", "3"},
      {"One short line", "salt and more\r"},
      {"carved:", " "},
      {"THE STRAND, YOUR CAMP", " "}};
  for (const auto& [shown, key] : steps) {
    // The keys stop short of the screen where the caller leaves, so the visit gets there and finds
    // no answer but the hang-up.
    if (shown == c.screen) break;
    WhenAsked(Showing(shown), key);
  }
  // The caller is gone the moment the screen asks for a key.
  WhenAsked(
      [this, text = std::string(c.screen)](const VirtualScreen& screen) {
        if (!screen.Contains(text)) return false;
        terminal.HangUp();
        return true;
      },
      "");
  // The hang-up leaves the visit as an exception and no code after the lost screen runs. What the
  // record shows below was therefore saved earlier on the way.
  EXPECT_THROW(VisitManor(session), doorkit::SessionEnd);
  TIslandPlayer p = Stored();
  EXPECT_TRUE(p.Finished) << c.screen;
  EXPECT_EQ(p.Ending, 1);
  EXPECT_TRUE(HasPocket(p, kBarkersKeys));
  // The win and the keys are on file in all the cases; whether the question was answered is what
  // differs with the screen.
  EXPECT_EQ(HasStory(p, kFinalAnswered), c.answered);
  const size_t rowsBefore = Heroes().size();

  // The next visit.
  ManorBench later;
  for (const auto& file : std::filesystem::directory_iterator(dir.path())) {
    // Files the new bench may have set up for itself are replaced, so that the first visit's state
    // is the one that counts.
    std::filesystem::copy_file(file.path(), later.dir.path() / file.path().filename(),
                               std::filesystem::copy_options::overwrite_existing);
  }
  later.PutOnFile(Stored());
  // Keys are queued just for a question that is still open. In the answered cases they would stay
  // unused and fail the check for leftover reactions.
  if (!c.answered) {
    later.WhenAsked(Showing("WHAT WILL YOU LEAVE?"), "3");
    later.WhenAsked(Showing("One short line"), "salt and more\r");
    later.WhenAsked(Showing("carved:"), " ");
  }
  ResumeSeasonEnd(later.session);
  EXPECT_EQ(later.terminal.ReactionsLeft(), 0u);
  p = later.Stored();
  EXPECT_TRUE(HasStory(p, kFinalAnswered));
  EXPECT_EQ(p.Legacy, kCarvedRail);
  const std::vector<TIslandHero> heroes = later.Heroes();
  ASSERT_EQ(heroes.size(), 1u) << c.screen << " (rows before: " << rowsBefore << ")";
  EXPECT_EQ(heroes[0].Ending, 1);
  EXPECT_EQ(heroes[0].Legacy, kCarvedRail);
  // The row carries the day the season was finished, as stored in the record, even when a later
  // visit is the one that writes it.
  EXPECT_EQ(heroes[0].Date, p.FinishedDate);
  // The rail was carved once, however the visits went.
  const std::string text = later.LegacyText();
  // The first and the last match at the same place means there is no second one.
  EXPECT_EQ(text.find("RAIL|"), text.rfind("RAIL|"));

  // And a visit after that changes nothing.
  ResumeSeasonEnd(later.session);
  EXPECT_EQ(later.Heroes().size(), 1u);
}

// One case for each screen from the ending to the epilogue. The first five break off before the
// answer is saved, the last two after it.
INSTANTIATE_TEST_SUITE_P(Manor, HangUpInTheEnd,
                         ::testing::Values(THangUpCase{"THE ACCOUNT CLOSED", false},
                                           THangUpCase{"gulls.  singing.", false},
                                           THangUpCase{"DAWN, THE DOCK", false},
                                           THangUpCase{"WHAT WILL YOU LEAVE?", false},
                                           THangUpCase{"One short line", false},
                                           THangUpCase{"carved:", true},
                                           THangUpCase{"THE STRAND, YOUR CAMP", true}));

}  // namespace
}  // namespace island
