/*
 * Checks the harness that runs a door as a child process with a drop file and a socket. Small
 * shell scripts play the door, and each test drives one through DoorRunner: construct, Start,
 * exchange data, then wait for the exit. Output read from the socket is kept as bytes and also
 * drawn on a screen that tests can query. Destroying the runner kills a program that is still
 * running and removes its directory. RunProgram, tested last, runs a program with plain captured
 * output.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/door_runner.h"

namespace testsupport {
namespace {

using ::testing::HasSubstr;

// A shell script standing in for a door program; it finds the socket through the drop file.
class ScriptFile {
 public:
  explicit ScriptFile(const std::string& body) {
    std::string pattern = (std::filesystem::temp_directory_path() / "jamb-door-XXXXXX").string();
    // mkstemp creates the file and writes the unique name into pattern, which is why it needs a
    // writable string.
    const int fd = mkstemp(pattern.data());
    if (fd < 0) throw std::runtime_error("mkstemp");
    close(fd);
    path_ = pattern;
    // The temporary stream closes at the end of this statement, so the script is complete and no
    // longer open for writing when it is started.
    std::ofstream(path_) << "#!/bin/sh\n"
                         << "drop=\"${1#-D}\"\n"
                         << "fd=$(sed -n 2p \"$drop\" | tr -d '\\r')\n"
                         << body << "\n";
    // mkstemp gives the file no execute permission, and without it the script could not be
    // started.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
  }
  ~ScriptFile() { std::filesystem::remove(path_); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

TEST(DoorRunner, WritesTheDropFileAndStartsTheProgramInTheDoorDirectory) {
  ScriptFile script("pwd > cwd.txt; printf '%s' \"$*\" > args.txt");
  DoorRunner door(
      script.Path(),
      {.userName = "Ada Lovelace", .emulation = 0, .minutesLeft = 42, .extraArgs = {"-T"}});
  door.Start();
  EXPECT_EQ(door.WaitExit(), 0);
  EXPECT_EQ(door.ReadFile("DOOR32.SYS"),
            "2\r\n5\r\n115200\r\nTest BBS\r\n1\r\nAda Lovelace\r\nAda Lovelace\r\n100\r\n42\r\n"
            "0\r\n1\r\n");
  // The temporary directory may be reached through a symbolic link; canonical gives the resolved
  // path to compare with.
  EXPECT_EQ(door.ReadFile("cwd.txt"), std::filesystem::canonical(door.Dir()).string() + "\n");
  EXPECT_EQ(door.ReadFile("args.txt"), "-D" + door.DropFile().string() + " -T");
}

TEST(DoorRunner, TalksOverTheInheritedSocket) {
  ScriptFile script(
      "eval \"exec 3<&$fd 4>&$fd\"\n"
      "printf '\\033[2J\\033[1;1HName? ' >&4\n"
      "read line <&3\n"
      "printf '\\033[2;1H\\033[1;33mHello %s \\333' \"$line\" >&4\n"
      "exit 3");
  DoorRunner door(script.Path());
  door.Start();
  ASSERT_TRUE(door.ReadUntilText("Name?")) << door.Screen().Dump() << door.Log();
  door.Send("Bob\n");
  ASSERT_TRUE(door.ReadUntilText("Hello Bob")) << door.Screen().Dump() << door.Log();
  EXPECT_EQ(door.Screen().Fg(1, 2), 14);
  // Octal 333 is byte 219, the full block. "Hello Bob " fills ten columns, so it lands in column
  // 11.
  EXPECT_EQ(door.Screen().Cp437At(11, 2), 219);
  EXPECT_EQ(door.WaitExit(), 3);
  EXPECT_TRUE(door.OutputEnded());
}

// A doubled 0xFF must arrive as one. The second pair is cut between two printf calls, so the
// reader must remember the first half across writes.
TEST(DoorRunner, UndoublesTelnetIacAndRecordsMusic) {
  ScriptFile script(
      "eval \"exec 4>&$fd\"\n"
      "printf 'A\\377\\377B\\033[|T120C\\016C\\377' >&4\n"
      "printf '\\377D' >&4");
  DoorRunner door(script.Path());
  door.Start();
  EXPECT_EQ(door.WaitExit(), 0);
  EXPECT_EQ(door.Received(),
            "A\xff"
            "B\x1b[|T120C\x0e"
            "C\xff"
            "D");
  EXPECT_EQ(door.Screen().Text(1, 1, 5), "A\u00A0BC\u00A0");
  EXPECT_THAT(door.Screen().Music(), ::testing::ElementsAre("T120C"));
}

// What a test waits for instead of a sleep: the program has read what was sent, and has
// written a line to a file of its own.
TEST(DoorRunner, WaitsUntilTheProgramHasReadTheInputAndUntilAFileHoldsAText) {
  ScriptFile script(
      "eval \"exec 3<&$fd\"\n"
      "while [ ! -e go ]; do sleep 0.05; done\n"
      "read line <&3\n"
      "echo \"took $line\" > door.log\n"
      "exec sleep 30");
  DoorRunner door(script.Path());
  door.Start();
  door.Send("abc\n");
  // The script waits for the file "go" before it reads, so the input stays unread and this call
  // must time out.
  EXPECT_FALSE(door.ReadUntilTaken(std::chrono::milliseconds(300))) << "nothing read yet";
  EXPECT_FALSE(door.ReadUntilFileHas("door.log", "took", std::chrono::milliseconds(100)));
  door.WriteFile("go", "");
  EXPECT_TRUE(door.ReadUntilTaken()) << door.Log();
  EXPECT_TRUE(door.ReadUntilFileHas("door.log", "took abc")) << door.Log();
}

// cat ends only at end of input, so exit status 7 proves that the hang-up reached the program. The
// empty result before it means the program was still running after 200 ms.
TEST(DoorRunner, SeesAHangUpAsEndOfInput) {
  ScriptFile script("eval \"cat <&$fd >/dev/null\"; exit 7");
  DoorRunner door(script.Path());
  door.Start();
  EXPECT_EQ(door.WaitExit(std::chrono::milliseconds(200)), std::nullopt);
  door.HangUp();
  EXPECT_EQ(door.WaitExit(), 7);
}

TEST(DoorRunner, KillsALingeringProgramAndRemovesTheDirectory) {
  // exec puts sleep in the shell's own process, so the pid checked below is the sleep itself.
  ScriptFile script("echo started; exec sleep 30");
  std::filesystem::path dir;
  pid_t pid = -1;
  const auto began = std::chrono::steady_clock::now();
  {
    DoorRunner door(script.Path());
    dir = door.Dir();
    door.Start();
    pid = door.Pid();
    // Waits at most 100 * 50 ms, about five seconds, for the script to start.
    for (int i = 0; i < 100 && door.Log().find("started") == std::string::npos; ++i) {
      door.ReadFor(std::chrono::milliseconds(50));
    }
    EXPECT_THAT(door.Log(), HasSubstr("started"));
    EXPECT_EQ(kill(pid, 0), 0);
  }
  // Ten seconds is well under the script's 30, so the program cannot have ended by itself.
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(10));
  // Signal 0 only tests whether the process exists. A killed child that nobody has waited for
  // still counts as existing, so failure here also shows it was reaped.
  EXPECT_NE(kill(pid, 0), 0) << "the program was killed and reaped";
  EXPECT_FALSE(std::filesystem::exists(dir));
}

TEST(DoorRunner, ReportsASignalAsItsExitStatus) {
  ScriptFile script("exec sleep 30");
  DoorRunner door(script.Path());
  door.Start();
  door.Signal(SIGTERM);
  // Follows the shell's convention of 128 plus the signal number.
  EXPECT_EQ(door.WaitExit(), 128 + SIGTERM);
}

TEST(RunProgram, CapturesOutputErrorAndStatus) {
  // cat runs until its input ends, so the script reaches "exit 4" only if standard input is closed
  // after "typed".
  const auto result = RunProgram(
      "/bin/sh", {.args = {"-c", "echo out; echo err >&2; cat; exit 4"}, .input = "typed\n"});
  EXPECT_EQ(result.exitStatus, 4);
  EXPECT_EQ(result.out, "out\ntyped\n");
  EXPECT_EQ(result.err, "err\n");
}

TEST(RunProgram, RunsInTheGivenDirectoryAndStopsAtTheTimeout) {
  const auto dir = std::filesystem::temp_directory_path();
  const auto here = RunProgram("/bin/sh", {.args = {"-c", "pwd"}, .workDir = dir});
  EXPECT_EQ(here.out, std::filesystem::canonical(dir).string() + "\n");

  const auto slow = RunProgram(
      "/bin/sh", {.args = {"-c", "exec sleep 30"}, .timeout = std::chrono::milliseconds(200)});
  // A run stopped by the timeout has no exit status.
  EXPECT_EQ(slow.exitStatus, std::nullopt);
}

}  // namespace
}  // namespace testsupport
