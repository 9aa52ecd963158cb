// The real program, its standard input and output redirected to files.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "door_dir.h"
#include "menu_text.h"
#include "tests/support/door_runner.h"

namespace jambcfg {
namespace {

using namespace testing;

#ifdef JAMBCFG_BINARY

// Runs the program on the door directory with the given input (standard input and output are
// files); returns its exit status.
int RunProgram(const std::string& doorDir, const std::string& input, std::string& output) {
  const testsupport::ProgramResult result = testsupport::RunProgram(
      JAMBCFG_BINARY, {.args = {doorDir}, .input = input, .timeout = std::chrono::seconds(30)});
  // A console program's lines end in CR LF on Windows; the texts compared end in LF.
  output.clear();
  for (size_t i = 0; i < result.out.size(); ++i) {
    if (result.out[i] != '\r' || i + 1 >= result.out.size() || result.out[i + 1] != '\n') {
      output += result.out[i];
    }
  }
  return result.exitStatus.value_or(-1);
}

TEST(Program, TakesItsAnswersFromStandardInput) {
  TempDoorDir dir;
  std::string output;
  EXPECT_EQ(RunProgram(dir.Arg(), "3\nt\n12\nx\ns\n", output), 0);
  const std::string others =
      "  [1] Season One  (not present, will be created if edited)\n"
      "      jamb.cfg:  BBSNAME=(default)   TICKETS=8   MUSIC=On\n" +
      kSeasonTwoAbsent;
  const std::string heading = "Season Three: The Island  (jamb3.cfg)";
  const std::string absentNote = "  (not present, will be created if edited)";
  const std::string saved =
      "  [3] Season Three: The Island\n"
      "      jamb3.cfg:  BBSNAME=(default)   TICKETS=12   MUSIC=On\n";
  EXPECT_EQ(output,
            MainMenu(dir.Shown(), others + kSeasonThreeAbsent) +
                SeasonMenu(heading + absentNote, "8", "On") + kTicketsPrompt +
                "8]: " + "  TICKETS=12\n" + SeasonMenu(heading + " *" + absentNote, "12", "On") +
                MainMenu(dir.Shown(),
                         others + "  [3] Season Three: The Island *  (not present, will be "
                                  "created if edited)\n"
                                  "      jamb3.cfg:  BBSNAME=(default)   TICKETS=12   MUSIC=On\n",
                         true) +
                "\n  Created " + dir.Full("jamb3.cfg") + "\n\n" +
                MainMenu(dir.Shown(), others + saved));
  EXPECT_TRUE(dir.Read("jamb3.cfg").ends_with(FileText({"", "TICKETS=12"})));
}

TEST(Program, FailsForAMissingDirectory) {
  TempDoorDir dir;
  std::string output;
  EXPECT_NE(RunProgram(dir.Full("missing"), "", output), 0);
  EXPECT_EQ(output, "Directory not found: " + dir.Full("missing") + "\n");
}

#else

TEST(Program, TakesItsAnswersFromStandardInput) {
  GTEST_SKIP() << "the build did not name the program's path";
}

#endif

}  // namespace
}  // namespace jambcfg
