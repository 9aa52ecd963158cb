// The whole tool run in-process: answers in, the complete output compared.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "door_dir.h"
#include "menu_text.h"
#include "tests/support/virtual_screen.h"

namespace jambcfg {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// Each test gets its own directory, and the tool gets that directory as its one argument. The
// answers are not echoed in the output, so the expected text runs straight from a prompt to the
// tool's reply.
class TranscriptTest : public ::testing::Test {
 protected:
  TRun Run(const std::string& input) { return RunTool({dir_.Arg()}, input); }
  // The unsaved flag does not add the " *" marks to the season rows; a caller has to put them into
  // seasonLines itself.
  std::string Main(const std::string& seasonLines, bool unsaved = false) const {
    return MainMenu(dir_.Shown(), seasonLines, unsaved);
  }

  TempDoorDir dir_;
};

TEST_F(TranscriptTest, NoFilesCreatesSeasonOneWithItsHeader) {
  // The answers in order: open Season One, ask for tickets, 12, back to the main menu, save, quit.
  const TRun run = Run("1\nT\n12\nX\nS\nQ\n");
  const std::string rule(62, '-');
  // This menu is spelled out in full, while the later ones come from Main, so the layout is also
  // checked without the helper. The raw string opens with a line break, so the output must start
  // with an empty line.
  const std::string firstMenu = R"(
JAMBCFG 2026.9.5  -  Jamboree trilogy configuration
Directory: )" + dir_.Shown() + "\n" +
                                rule + R"(
  [1] Season One  (not present, will be created if edited)
      jamb.cfg:  BBSNAME=(default)   TICKETS=8   MUSIC=On
  [2] Season Two: After Hours  (not present, will be created if edited)
      jamb2.cfg:  BBSNAME=(default)   TICKETS=8   MUSIC=On
  [3] Season Three: The Island  (not present, will be created if edited)
      jamb3.cfg:  BBSNAME=(default)   TICKETS=8   MUSIC=On
)" + rule + R"(
  [B] Set BBS name in every season
  [1] [2] [3] Tickets and music for a season
  [S] Save changes       [Q] Quit

Choice: )";
  // An edited season that has no file yet carries both the star and the "not present" note; after
  // the save both are gone.
  const std::string editedOne =
      "  [1] Season One *  (not present, will be created if edited)\n"
      "      jamb.cfg:  BBSNAME=(default)   TICKETS=12   MUSIC=On\n";
  const std::string savedOne =
      "  [1] Season One\n"
      "      jamb.cfg:  BBSNAME=(default)   TICKETS=12   MUSIC=On\n";
  const std::string others = kSeasonTwoAbsent + kSeasonThreeAbsent;
  const std::string heading = "Season One  (jamb.cfg)";
  const std::string absentNote = "  (not present, will be created if edited)";
  EXPECT_EQ(run.Output, firstMenu + SeasonMenu(heading + absentNote, "8", "On") +
                            kTicketsPromptOne + "8]: " + "  TICKETS=12\n" +
                            SeasonMenu(heading + " *" + absentNote, "12", "On") +
                            Main(editedOne + others, true) + "\n  Created " +
                            dir_.Full("jamb.cfg") + "\n\n" + Main(savedOne + others));
  EXPECT_EQ(run.ExitCode, 0);
  // Seasons Two and Three were not edited, so saving must not create their files.
  EXPECT_EQ(dir_.Names(), std::vector<std::string>{"jamb.cfg"});
  // A new file gets the header lines first, and the setting is appended after the empty line that
  // closes them.
  EXPECT_EQ(
      dir_.Read("jamb.cfg"),
      FileText(
          {"; jamb.cfg - JAMBOREE Season One sysop configuration", "; created by jambcfg 2026.9.5",
           "; Lines are KEY=VALUE.  Lines starting with ; or # are comments.", "", "TICKETS=12"}));
}

TEST_F(TranscriptTest, LowerCaseKeyIsReplacedInPlaceAndMusicTwoToggles) {
  // Mixes what an edit must handle: a lower-case key with spaces around it, a key the tool does
  // not edit, a commented-out MUSIC and a live one.
  const std::string original =
      "; my midway\n  tickets = 5 \nG3PLAYS = 2 \t\n# MUSIC=1\nMUSIC=2\nBBSNAME=The Pit\n";
  dir_.Write("jamb.cfg", original);
  // M asks nothing and switches at once. A value of 2 counts as on, so the switch leads to 0.
  const TRun run = Run("1\nT\n6\nM\nX\nS\nQ\n");
  const std::string others = kSeasonTwoAbsent + kSeasonThreeAbsent;
  const auto row = [](const std::string& marks, const std::string& tickets,
                      const std::string& music) {
    return "  [1] Season One" + marks + "\n      jamb.cfg:  BBSNAME=The Pit   TICKETS=" + tickets +
           "   MUSIC=" + music + "\n";
  };
  EXPECT_EQ(run.Output,
            Main(row("", "5", "2") + others) + SeasonMenu("Season One  (jamb.cfg)", "5", "2") +
                kTicketsPromptOne + "5]: " + "  TICKETS=6\n" +
                SeasonMenu("Season One  (jamb.cfg) *", "6", "2") + "\n  MUSIC=0  (Off)\n" +
                SeasonMenu("Season One  (jamb.cfg) *", "6", "Off") +
                Main(row(" *", "6", "Off") + others, true) + "\n  Updated " +
                dir_.Full("jamb.cfg") + "  (backup: jamb.bak)\n\n" +
                Main(row("", "6", "Off") + others));
  // Only the two edited lines are normalised. The G3PLAYS line keeps its spaces and its tab, and
  // the commented MUSIC line stays as it was.
  EXPECT_EQ(dir_.Read("jamb.cfg"), FileText({"; my midway", "TICKETS=6", "G3PLAYS = 2 \t",
                                             "# MUSIC=1", "MUSIC=0", "BBSNAME=The Pit"}));
  // The backup holds the text from before the save, byte for byte.
  EXPECT_EQ(dir_.Read("jamb.bak"), original);
}

TEST_F(TranscriptTest, UnchangedOrEmptyAnswersLeaveTheSeasonUnmodified) {
  dir_.Write("jamb2.cfg", "TICKETS=8\nMUSIC=1\n");
  // The first T is answered with the value already held, the second with an empty line that keeps
  // it. The third empty line reaches the season menu itself, which is simply drawn again.
  const TRun run = Run("2\nT\n8\nT\n\n\nX\nQ\n");
  const std::string rows =
      "  [1] Season One  (not present, will be created if edited)\n"
      "      jamb.cfg:  BBSNAME=(default)   TICKETS=8   MUSIC=On\n"
      "  [2] Season Two: After Hours\n"
      "      jamb2.cfg:  BBSNAME=(default)   TICKETS=8   MUSIC=On\n" +
      kSeasonThreeAbsent;
  const std::string menu = SeasonMenu("Season Two: After Hours  (jamb2.cfg)", "8", "On");
  // With no change made there is no star, and Q leaves without the question about unsaved changes.
  EXPECT_EQ(run.Output, Main(rows) + menu + kTicketsPrompt + "8]: " + "  TICKETS=8\n" + menu +
                            kTicketsPrompt + "8]: " + menu + menu + Main(rows));
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(dir_.Names(), std::vector<std::string>{"jamb2.cfg"});
}

TEST_F(TranscriptTest, BadTicketAnswersUnknownChoicesAndDiscardingAtQuit) {
  dir_.Write("jamb3.cfg", "TICKETS=10\n");
  // Z and K are unknown choices, one at each menu. The answers 0, abc and -4 are refused as not
  // being numbers, 50 is refused for its range, and 12 is taken. The final "no" answers the quit
  // question.
  const TRun run = Run("Z\n3\nT\n0\nT\nabc\nT\n-4\nK\nT\n50\nT\n12\nX\nQ\nno\n");
  const auto rows = [](const std::string& marks, const std::string& tickets) {
    return "  [1] Season One  (not present, will be created if edited)\n"
           "      jamb.cfg:  BBSNAME=(default)   TICKETS=8   MUSIC=On\n" +
           kSeasonTwoAbsent + "  [3] Season Three: The Island" + marks +
           "\n      jamb3.cfg:  BBSNAME=(default)   TICKETS=" + tickets + "   MUSIC=On\n";
  };
  const std::string menu = SeasonMenu("Season Three: The Island  (jamb3.cfg)", "10", "On");
  // Zero gets this reply too, not the one about the range, so the two refusals are told apart by
  // whether the answer is a positive number.
  const std::string notNumber = kTicketsPrompt + "10]: " + "  Not a number, unchanged.\n";
  EXPECT_EQ(run.Output,
            Main(rows("", "10")) + "  ?\n" + Main(rows("", "10")) + menu + notNumber + menu +
                notNumber + menu + notNumber + menu + "  ?\n" + menu + kTicketsPrompt +
                "10]: " + "  Outside 3..30, unchanged.\n" + menu + kTicketsPrompt +
                "10]: " + "  TICKETS=12\n" +
                SeasonMenu("Season Three: The Island  (jamb3.cfg) *", "12", "On") +
                Main(rows(" *", "12"), true) +
                "\nYou have unsaved changes.  Save before quitting? (y/N) Changes discarded.\n");
  // The accepted 12 lived only in memory, so declining to save leaves the file and the directory
  // as they were.
  EXPECT_EQ(dir_.Read("jamb3.cfg"), "TICKETS=10\n");
  EXPECT_EQ(dir_.Names(), std::vector<std::string>{"jamb3.cfg"});
}

TEST_F(TranscriptTest, YesAtTheQuitQuestionSaves) {
  dir_.Write("jamb.cfg", "MUSIC=0\n");
  // The choices work in lower case as well, and an answer with leading spaces and further words
  // still counts as yes.
  const TRun run = Run("1\nm\nx\nq\n  yes please\n");
  const std::string rows =
      "  [1] Season One *\n      jamb.cfg:  BBSNAME=(default)   TICKETS=8   MUSIC=On\n" +
      kSeasonTwoAbsent + kSeasonThreeAbsent;
  // After a successful save at the quit question the tool ends at once: the output stops with the
  // save message and no further menu follows.
  EXPECT_TRUE(run.Output.ends_with(
      Main(rows, true) + "\nYou have unsaved changes.  Save before quitting? (y/N) \n  Updated " +
      dir_.Full("jamb.cfg") + "  (backup: jamb.bak)\n\n"));
  EXPECT_EQ(dir_.Read("jamb.cfg"), FileText({"MUSIC=1"}));
}

TEST_F(TranscriptTest, EndOfInputWithUnsavedChangesWritesNothing) {
  dir_.Write("jamb.cfg", "TICKETS=4\n");
  // The last answer has no line break, yet the 9 is still taken. The input then runs out inside
  // the season menu, so the main menu is drawn once more before the tool stops.
  const TRun run = Run("B\nThe Pit\n1\nT\n9");
  const auto rows = [](const std::string& marks, const std::string& name,
                       const std::string& tickets) {
    std::string others = kSeasonTwoAbsent + kSeasonThreeAbsent;
    // A star on Season One stands here for the state after the name was set, when the two absent
    // seasons are changed as well.
    if (!marks.empty()) {  // the BBS name went to every season
      others =
          "  [2] Season Two: After Hours *  (not present, will be created if edited)\n"
          "      jamb2.cfg:  BBSNAME=The Pit   TICKETS=8   MUSIC=On\n"
          "  [3] Season Three: The Island *  (not present, will be created if edited)\n"
          "      jamb3.cfg:  BBSNAME=The Pit   TICKETS=8   MUSIC=On\n";
    }
    return "  [1] Season One" + marks + "\n      jamb.cfg:  BBSNAME=" + name +
           "   TICKETS=" + tickets + "   MUSIC=On\n" + others;
  };
  EXPECT_EQ(run.Output,
            Main(rows("", "(default)", "4")) + "\nBBS name (blank to cancel): " +
                "  Season One: BBSNAME=The Pit\n"
                "  Season Two: After Hours: BBSNAME=The Pit  (jamb2.cfg will be created)\n"
                "  Season Three: The Island: BBSNAME=The Pit  (jamb3.cfg will be created)\n" +
                Main(rows(" *", "The Pit", "4"), true) +
                SeasonMenu("Season One  (jamb.cfg) *", "4", "On") + kTicketsPromptOne +
                "4]: " + "  TICKETS=9\n" + SeasonMenu("Season One  (jamb.cfg) *", "9", "On") +
                Main(rows(" *", "The Pit", "9"), true) +
                "\nInput ended with unsaved changes; nothing written.\n");
  // Running out of input is no failure in itself, so the exit code stays 0 although changes were
  // dropped.
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(dir_.Names(), std::vector<std::string>{"jamb.cfg"});
  EXPECT_EQ(dir_.Read("jamb.cfg"), "TICKETS=4\n");
}

// The main menu says absent files "will be created if edited": the BBS name is such an edit.
TEST_F(TranscriptTest, BbsNameOnAFreshDirectoryCreatesEverySeason) {
  // Season Two is changed first, but its file does not exist until the save, so the confirmation
  // still says it will be created. There is no Q: the input ends after the save with nothing left
  // unsaved.
  const TRun run = Run("2\nM\nX\nB\nBig=Top\nS\n");
  EXPECT_NE(run.Output.find("  Season One: BBSNAME=Big=Top  (jamb.cfg will be created)\n"
                            "  Season Two: After Hours: BBSNAME=Big=Top  (jamb2.cfg will be "
                            "created)\n"
                            "  Season Three: The Island: BBSNAME=Big=Top  (jamb3.cfg will be "
                            "created)\n"),
            std::string::npos)
      << run.Output;
  EXPECT_EQ(dir_.Names(), (std::vector<std::string>{"jamb.cfg", "jamb2.cfg", "jamb3.cfg"}));
  EXPECT_TRUE(dir_.Read("jamb.cfg").ends_with(FileText({"", "BBSNAME=Big=Top"})));
  // New keys are appended in the order of the edits, so MUSIC, switched first, stands before
  // BBSNAME. The empty string is the last line of the header.
  EXPECT_TRUE(dir_.Read("jamb2.cfg").ends_with(FileText({"", "MUSIC=0", "BBSNAME=Big=Top"})));
  EXPECT_TRUE(dir_.Read("jamb3.cfg").ends_with(FileText({"", "BBSNAME=Big=Top"})));
  EXPECT_EQ(run.ExitCode, 0);
}

// The sysop's terminal is 80 columns wide: with the longest name, the [B] confirmation and
// the menu after it stay within their lines (the name cut on the screen, kept whole in the file).
TEST_F(TranscriptTest, BbsNameLinesFitEightyColumns) {
  // An empty file is still a present one, so Season One's confirmation has no note about being
  // created.
  dir_.Write("jamb.cfg", "");
  // The name is 4 + 90 + 4 = 98 characters long, wider than the whole screen.
  const std::string name = "The " + std::string(90, 'W') + " End";
  const TRun run = Run("B\n" + name + "\nS\n");
  // The lines after the question (and the sysop's answer) up to the menu drawn after them, as
  // an 80-column terminal shows them.
  const size_t from = run.Output.find("  Season One: BBSNAME=");
  // If the first search fails, its result is a start position past the end and this search fails
  // too, so the one assertion below covers both.
  const size_t to = run.Output.find("Directory: ", from);
  ASSERT_NE(to, std::string::npos) << run.Output;
  std::string crlf;
  // On a terminal a bare line feed moves down without going back to the left edge, so each line
  // break gets a carriage return before it is drawn.
  for (char c : run.Output.substr(from, to - from)) {
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  }
  const testsupport::VirtualScreen screen(crlf);
  const int row = 1;
  // Each cut confirmation fills exactly 80 columns. For Season One that is 26 characters up to and
  // including "The ", 51 letters and 3 dots. The longer titles of the other two leave room for 38
  // and 37 letters, and their notes move to a line of their own.
  const struct {
    int row;
    std::string text;
  } rows[] = {
      {row, "  Season One: BBSNAME=The " + std::string(51, 'W') + "..."},
      {row + 1, "  Season Two: After Hours: BBSNAME=The " + std::string(38, 'W') + "..."},
      {row + 2, "      (jamb2.cfg will be created)"},
      {row + 3, "  Season Three: The Island: BBSNAME=The " + std::string(37, 'W') + "..."},
      {row + 4, "      (jamb3.cfg will be created)"},
      {row + 5, ""},
      {row + 6, "JAMBCFG 2026.9.5  -  Jamboree trilogy configuration"},
  };
  for (const auto& r : rows) {
    std::string text = screen.Row(r.row);
    // Screen rows are padded with spaces. On a blank row the search returns npos, and adding 1
    // wraps it to 0, so the whole text is erased and compares equal to the empty string.
    text.erase(text.find_last_not_of(' ') + 1);
    EXPECT_EQ(text, r.text) << screen.Dump();
  }
  // The menu cuts the name shorter than the confirmation does, to 29 characters and 3 dots,
  // because tickets and music share the line. With them the row is again exactly 80 columns wide.
  EXPECT_NE(run.Output.find("      jamb.cfg:  BBSNAME=The " + std::string(25, 'W') +
                            "...   TICKETS=8   MUSIC=On\n"),
            std::string::npos)
      << run.Output;
  EXPECT_TRUE(dir_.Read("jamb.cfg").ends_with(FileText({"BBSNAME=" + name})));
}

TEST_F(TranscriptTest, DuplicateKeyShowsAndEditsTheLineTheGamesUse) {
  // The two TICKETS lines differ, so the value shown tells which one was read: 7 is the last.
  dir_.Write("jamb.cfg", "TICKETS=5\nMUSIC=1\nTICKETS=7\n");
  const TRun run = Run("1\nT\n9\nX\nS\nQ\n");
  EXPECT_NE(run.Output.find("jamb.cfg:  BBSNAME=(default)   TICKETS=7   MUSIC=On\n"),
            std::string::npos);
  EXPECT_NE(run.Output.find(kTicketsPromptOne + "7]: "), std::string::npos);
  // The earlier duplicate keeps its 5. Rewriting that line instead would have no effect, since the
  // last one counts.
  EXPECT_EQ(dir_.Read("jamb.cfg"), FileText({"TICKETS=5", "MUSIC=1", "TICKETS=9"}));
}

TEST_F(TranscriptTest, UpperCaseFileIsEditedAndReplaced) {
  dir_.Write("JAMB.CFG", "Tickets=4\n");
  // Where case is ignored the lower-case name already finds this file, and the names expected
  // below would not hold.
  if (dir_.Has("jamb.cfg")) GTEST_SKIP() << "file names are not case-sensitive here";
  const TRun run = Run("1\nT\n7\nX\nS\nQ\n");
  // The backup takes the stem as it is spelled on disk and a lower-case extension, hence JAMB.bak.
  const std::string saved = "\n  Updated " + dir_.Full("JAMB.CFG") + "  (backup: JAMB.bak)\n\n";
  EXPECT_NE(run.Output.find(saved), std::string::npos);
  // The save goes back to the name that was loaded; a second, lower-case file beside it would win
  // at the next load.
  EXPECT_EQ(dir_.Names(), (std::vector<std::string>{"JAMB.CFG", "JAMB.bak"}));
  EXPECT_EQ(dir_.Read("JAMB.CFG"), FileText({"TICKETS=7"}));
  EXPECT_EQ(dir_.Read("JAMB.bak"), "Tickets=4\n");
}

TEST_F(TranscriptTest, NothingToSave) {
  // The input ends after S. Nothing is unsaved at that point, so the output closes with the menu
  // and no message.
  const TRun run = Run("S\n");
  const std::string rows =
      "  [1] Season One  (not present, will be created if edited)\n"
      "      jamb.cfg:  BBSNAME=(default)   TICKETS=8   MUSIC=On\n" +
      kSeasonTwoAbsent + kSeasonThreeAbsent;
  EXPECT_EQ(run.Output, Main(rows) + "\n  Nothing to save.\n\n" + Main(rows));
  EXPECT_TRUE(dir_.Names().empty());
}

// A failed save, also at the quit question, leaves the old file and returns to the menu.
TEST_F(TranscriptTest, FailedSaveKeepsTheFileAndTheChanges) {
  dir_.Write("jamb.cfg", "TICKETS=4\n");
  // A directory that is not empty cannot be replaced by a file, so the backup step fails and the
  // save with it.
  fs::create_directories(dir_.Path() / "jamb.bak" / "old");
  // The save fails twice, once from the menu and once at the quit question. The second failure
  // cancels the quit, and the tool stops only when the input runs out.
  const TRun run = Run("1\nT\n5\nX\nS\nQ\ny\n");
  const std::string rows =
      "  [1] Season One *\n      jamb.cfg:  BBSNAME=(default)   TICKETS=5   MUSIC=On\n" +
      kSeasonTwoAbsent + kSeasonThreeAbsent;
  const std::string failed =
      "\n  ERROR: could not replace backup " + dir_.Full("jamb.bak") + "\n\n";
  // The star is still there after each failure, which shows that the edit is kept and could be
  // saved again.
  EXPECT_TRUE(run.Output.ends_with(Main(rows, true) + failed + Main(rows, true) +
                                   "\nYou have unsaved changes.  Save before quitting? (y/N) " +
                                   failed + Main(rows, true) +
                                   "\nInput ended with unsaved changes; nothing written.\n"));
  EXPECT_EQ(dir_.Read("jamb.cfg"), "TICKETS=4\n");
  // The failed save must not leave its temporary file behind.
  EXPECT_FALSE(dir_.Has("jamb.tmp"));
  EXPECT_EQ(run.ExitCode, 1) << "a script can tell that nothing was saved";
}

// Season One takes any TICKETS from 1 up: 50 is taken there. Seasons Two and Three play 3..30:
// a number outside is refused, so the file never holds one number while the game plays another.
TEST_F(TranscriptTest, EachSeasonsTicketRange) {
  // Season One takes 50. Season Two refuses 50 and 2, one beyond each end of its range. Season
  // Three takes 30, the upper limit itself.
  const TRun run = Run("1\nT\n50\nX\n2\nT\n50\nT\n2\nX\n3\nT\n30\nX\nS\nQ\n");
  EXPECT_NE(run.Output.find(kTicketsPromptOne + "8]: " + "  TICKETS=50\n"), std::string::npos)
      << run.Output;
  EXPECT_NE(run.Output.find(kTicketsPrompt + "8]: " + "  Outside 3..30, unchanged.\n"),
            std::string::npos)
      << run.Output;
  // The heading after the refusal has no star, so a refused number does not mark the season as
  // changed.
  EXPECT_NE(
      run.Output.find(kTicketsPrompt + "8]: " + "  Outside 3..30, unchanged.\n" +
                      SeasonMenu("Season Two: After Hours  (jamb2.cfg)" +
                                     std::string("  (not present, will be created if edited)"),
                                 "8", "On")),
      std::string::npos)
      << run.Output;
  EXPECT_TRUE(dir_.Read("jamb.cfg").ends_with(FileText({"TICKETS=50"})));
  // With both answers refused Season Two has nothing to save, so no file is created for it.
  EXPECT_FALSE(dir_.Has("jamb2.cfg"));
  EXPECT_TRUE(dir_.Read("jamb3.cfg").ends_with(FileText({"TICKETS=30"})));
}

// A file edited by hand with a number the season clamps shows what the season plays.
TEST_F(TranscriptTest, AClampedTicketsValueShowsWhatIsPlayed) {
  dir_.Write("jamb.cfg", "TICKETS=0\n");
  dir_.Write("jamb2.cfg", "TICKETS=50\n");
  dir_.Write("jamb3.cfg", "TICKETS=2\n");
  // Season Two is opened but not edited, because its own menu must show the played number as well.
  const TRun run = Run("2\nX\nQ\n");
  // Each row shows the stored number first and the played one in brackets: 0 is raised to 1 in
  // Season One, 50 is lowered to 30 and 2 is raised to 3 in the others.
  for (const char* row : {"jamb.cfg:  BBSNAME=(default)   TICKETS=0 (plays 1)   MUSIC=On\n",
                          "jamb2.cfg:  BBSNAME=(default)   TICKETS=50 (plays 30)   MUSIC=On\n",
                          "jamb3.cfg:  BBSNAME=(default)   TICKETS=2 (plays 3)   MUSIC=On\n",
                          "  [T] Tickets per day ....... 50 (plays 30)\n"}) {
    EXPECT_NE(run.Output.find(row), std::string::npos) << row << run.Output;
  }
}

// What a file holds is shown, never played on the sysop's terminal, and a long value is cut.
TEST_F(TranscriptTest, ValuesShowControlBytesVisiblyAndLongOnesCut) {
  // The literal is split after the first \x07 because a hex escape takes in every hex digit that
  // follows, and the B of BBS is one.
  dir_.Write("jamb.cfg",
             "BBSNAME=Evil\x1b[2J\x07"
             "BBS\nTICKETS=" +
                 std::string(1'000'000, '9') +
                 "\nMUSIC=\x1b]0;pwned\x07"
                 "!\n");
  const TRun run = Run("1\nX\nQ\n");
  // Neither an escape nor a bell may reach the output, wherever the value is shown.
  EXPECT_EQ(run.Output.find('\x1b'), std::string::npos);
  EXPECT_EQ(run.Output.find('\x07'), std::string::npos);
  // The bell appears as ^G, and the million nines are cut to 60 with three dots after them.
  EXPECT_NE(run.Output.find("BBSNAME=Evil^[[2J^GBBS   TICKETS=" + std::string(60, '9') +
                            "...   MUSIC=]0;pwned^G!\n"),
            std::string::npos)
      << run.Output.substr(0, 600);
  // The values are drawn in the main menu and again in the season menu; the limit on the total
  // size catches a place that prints the long one in full.
  EXPECT_LT(run.Output.size(), 4000u);
}

// A jamb.cfg that several doors share through a symbolic link stays a link: the file it
// points to is replaced, atomically as ever, with its backup beside it.
TEST_F(TranscriptTest, ALinkedConfigurationKeepsItsLink) {
  fs::create_directory(dir_.Path() / "shared");
  dir_.Write("shared/jamb.cfg", "TICKETS=4\n");
  // The link's target is relative, so it has to be resolved from the directory of the link and not
  // from the working directory.
  fs::create_symlink("shared/jamb.cfg", dir_.Path() / "jamb.cfg");
  const TRun run = Run("1\nT\n6\nX\nS\nQ\n");
  EXPECT_EQ(run.ExitCode, 0) << run.Output;
  // Renaming a new file over the link would turn it into a plain file and cut it off from the
  // shared one.
  EXPECT_TRUE(fs::is_symlink(dir_.Path() / "jamb.cfg"));
  EXPECT_EQ(dir_.Read("shared/jamb.cfg"), FileText({"TICKETS=6"}));
  EXPECT_EQ(dir_.Read("shared/jamb.bak"), "TICKETS=4\n");
  // The backup belongs beside the real file, so none may appear beside the link.
  EXPECT_FALSE(dir_.Has("jamb.bak"));
}

TEST_F(TranscriptTest, BbsNameLosesControlBytes) {
  dir_.Write("jamb.cfg", "");
  // The name holds an escape, a tab and the carriage return of its line ending. Just these bytes
  // are dropped, and the printable "[2J" after the escape stays in the name.
  Run("B\nThe\x1b[2J\tPit\r\nS\n");
  EXPECT_EQ(dir_.Read("jamb.cfg"), FileText({"BBSNAME=The[2JPit"}));
}

}  // namespace
}  // namespace jambcfg
