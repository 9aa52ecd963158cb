/*
 * Runs the tool in-process with different arguments and checks the exit code and output. Help ends
 * with 0, while a bad directory or an unreadable file ends with 1. Menu input is supplied even
 * where the menu must not be reached, so a tool that went on would show it in the output.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "door_dir.h"

namespace jambcfg {
namespace {

namespace fs = std::filesystem;
using namespace testing;

const std::string kUsage =
    "JAMBCFG 2026.9.5 - Jamboree trilogy configuration menu\n"
    " Usage:  jambcfg [door-directory]\n"
    "Run it from the directory holding jamb.cfg / jamb2.cfg / jamb3.cfg,\n"
    "or name that directory as the only argument.  Everything else is a menu.\n";

TEST(CommandLine, HelpOptionsPrintTheUsage) {
  for (const std::string option : {"--help", "-h", "/?", "-?"}) {
    const TRun run = RunTool({option, "ignored"}, "Q\n");
    EXPECT_EQ(run.ExitCode, 0) << option;
    EXPECT_EQ(run.Output, kUsage) << option;
  }
}

TEST(CommandLine, AnythingElseMustBeAnExistingDirectory) {
  TempDoorDir dir;
  dir.Write("plain.txt", "x");
  // Options match by case, so "-H" and "--HELP" are taken as directory names. An existing plain
  // file and an empty argument are refused too.
  for (const std::string& arg : {std::string("-H"), std::string("--HELP"), dir.Full("missing"),
                                 dir.Full("plain.txt"), std::string("")}) {
    const TRun run = RunTool({arg}, "Q\n");
    EXPECT_EQ(run.ExitCode, 1) << arg;
    EXPECT_EQ(run.Output, "Directory not found: " + arg + "\n");
  }
}

TEST(CommandLine, FurtherArgumentsAreIgnored) {
  TempDoorDir dir;
  // "--help" counts only as the first argument; here the menu opens as usual.
  const TRun run = RunTool({dir.Arg(), "--help"}, "Q\n");
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_TRUE(
      run.Output.starts_with("\nJAMBCFG 2026.9.5  -  Jamboree trilogy configuration\n"
                             "Directory: " +
                             dir.Shown() + "\n"));
}

// A file that is there but cannot be read must not be replaced by the tool's few lines.
TEST(CommandLine, UnreadableFileStopsBeforeTheMenu) {
  TempDoorDir dir;
  // A directory under the file's name makes reading fail for every user, root included.
  fs::create_directory(dir.Path() / "jamb2.cfg");
  const TRun run = RunTool({dir.Arg()}, "2\nT\n5\nX\nS\nQ\n");
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_EQ(run.Output, "Cannot read " + dir.Full("jamb2.cfg") + ": " +
                            std::make_error_code(std::errc::is_a_directory).message() + "\n");
}

}  // namespace
}  // namespace jambcfg
