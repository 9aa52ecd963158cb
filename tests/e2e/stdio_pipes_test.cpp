// midway with -X as a BBS that intercepts a door's input and output runs it: pipes (here
// files) as standard input and output, the drop file's comm type 0 and handle -1.
#include <gtest/gtest.h>

#include "tests/common/file_test_support.h"
#include "tests/e2e/midway_door.h"

namespace e2e {
namespace {

TEST(StdioPipes, AVisitOverStandardInputAndOutput) {
  testfiles::TempDir dir;
  testfiles::WriteFile(
      dir / "DOOR32.SYS",
      "0\r\n-1\r\n0\r\nTest BBS\r\n1\r\nPipe Caller\r\nPipe Caller\r\n100\r\n60\r\n1\r\n1\r\n");
  testsupport::ProgramOptions options;
  options.args = {"-X", "-D" + (dir / "DOOR32.SYS").string()};
  options.input = " ";  // the title's key; the end of input then hangs up at the menu
  options.workDir = dir.path();
  const testsupport::ProgramResult result = testsupport::RunProgram(kMidway, options);
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  const VirtualScreen screen(result.out);
  EXPECT_TRUE(screen.Contains("Welcome, Pipe Caller!")) << screen.Dump();
  EXPECT_EQ(testfiles::ReadFile(dir / "jambplay.dat").size(), midway::kPlayerRecordSize);
}

}  // namespace
}  // namespace e2e
