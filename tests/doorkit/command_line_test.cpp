/*
 * Checks how a door's argument list turns into a start mode, values and error messages. A single
 * table sends each list through ParseCommandLine and compares the resulting fields. Smaller tests
 * then cover the wording of errors, the options handed on to the game, the flag for a given -S,
 * and the usage text. Each case parses its own list from scratch, so rows can be added or moved
 * freely.
 */
#include "doorkit/command_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace doorkit {
namespace {

// One argument list and the result it must give. Rows fill the fields by position, so the order
// here must match the table. A node of 0 and a socket of -1 are expected both when the option is
// absent and when its value is refused; only errors tells the two apart.
struct LineCase {
  std::vector<std::string> args;
  StartMode mode;
  std::string dropPath;
  int32_t node;
  int64_t socket;
  bool stdio;
  size_t errors;
};

// The mode follows from which options are given, not from whether their numbers are valid: "-N1
// -S12x" is still Socket mode, with socket -1 and one error. A separate value is taken only if it
// does not look like an option, so in "-N -S7" the -N has no value and counts an error, while -S7
// still sets socket 7. Asking for usage silences the missing path: "-D" alone gives one error, "-D
// -?" none.
const LineCase kLineCases[] = {
    // No arguments, or -L: local mode.
    {{}, StartMode::Local, "", 0, -1, false, 0},
    {{"-L"}, StartMode::Local, "", 0, -1, false, 0},
    {{"/l"}, StartMode::Local, "", 0, -1, false, 0},
    // -D with a path, in any case and with '/'.
    {{"-D/bbs/node1/door32.sys"}, StartMode::DropFile, "/bbs/node1/door32.sys", 0, -1, false, 0},
    {{"-dC:\\BBS\\NODE1\\DOOR32.SYS"},
     StartMode::DropFile,
     "C:\\BBS\\NODE1\\DOOR32.SYS",
     0,
     -1,
     false,
     0},
    {{"/Ddoor.sys"}, StartMode::DropFile, "door.sys", 0, -1, false, 0},
    {{"-Ddoor.sys", "-L"}, StartMode::DropFile, "door.sys", 0, -1, false, 0},
    // -N and -S: remote over the socket.
    {{"-N1", "-S1000"}, StartMode::Socket, "", 1, 1000, false, 0},
    {{"/n3", "/s7"}, StartMode::Socket, "", 3, 7, false, 0},
    {{"-S5"}, StartMode::Socket, "", 0, 5, false, 0},
    // -S and -D together: the caller from the drop file, the socket from -S (any node).
    {{"-Ddoor32.sys", "-N2", "-S9"}, StartMode::DropFile, "door32.sys", 2, 9, false, 0},
    {{"-Ddoor32.sys", "-S9"}, StartMode::DropFile, "door32.sys", 0, 9, false, 0},
    {{"-Ddoor32.sys", "-N0", "-S9"}, StartMode::DropFile, "door32.sys", 0, 9, false, 0},
    {{"-N4"}, StartMode::Local, "", 4, -1, false, 0},
    // -X: standard input and output.
    {{"-X", "-Ddoor32.sys"}, StartMode::DropFile, "door32.sys", 0, -1, true, 0},
    {{"/x"}, StartMode::Local, "", 0, -1, true, 0},
    // -? or /?: usage, whatever else is given.
    {{"-?"}, StartMode::Usage, "", 0, -1, false, 0},
    {{"/?"}, StartMode::Usage, "", 0, -1, false, 0},
    {{"-N1", "-S1000", "/?"}, StartMode::Usage, "", 1, 1000, false, 0},
    // -D without a path: usage and an error.
    {{"-D"}, StartMode::Usage, "", 0, -1, false, 1},
    {{"-D", "-N1"}, StartMode::Usage, "", 1, -1, false, 1},
    {{"-D", "-?"}, StartMode::Usage, "", 0, -1, false, 0},
    {{"-D", "/?"}, StartMode::Usage, "", 0, -1, false, 0},
    // An empty -D beside -S: the socket alone.
    {{"-D", "-S4"}, StartMode::Socket, "", 0, 4, false, 0},
    {{"-D", "-N1", "-S4"}, StartMode::Socket, "", 1, 4, false, 0},
    // A value as the next argument, as BBSes that pass an argument list write it.
    {{"-D", "/bbs/node1/door32.sys"},
     StartMode::DropFile,
     "/bbs/node1/door32.sys",
     0,
     -1,
     false,
     0},
    {{"/d", "C:\\BBS\\DOOR.SYS", "-x"}, StartMode::DropFile, "C:\\BBS\\DOOR.SYS", 0, -1, true, 0},
    {{"-N", "2", "-S", "7"}, StartMode::Socket, "", 2, 7, false, 0},
    {{"-D", "door32.sys", "-S", "7"}, StartMode::DropFile, "door32.sys", 0, 7, false, 0},
    {{"-N", "-S7"}, StartMode::Socket, "", 0, 7, false, 1},
    // Arguments that are not options, and lone prefixes, are ignored.
    {{"hello", "-", "/", "x-N5"}, StartMode::Local, "", 0, -1, false, 0},
    // Later copies replace earlier ones.
    {{"-Dfirst.sys", "-Ddoor.sys"}, StartMode::DropFile, "door.sys", 0, -1, false, 0},
    // Bad numbers are errors, never wrapped values.
    {{"-Nabc"}, StartMode::Local, "", 0, -1, false, 1},
    {{"-N"}, StartMode::Local, "", 0, -1, false, 1},
    {{"-N-1"}, StartMode::Local, "", 0, -1, false, 1},
    {{"-N2147483648"}, StartMode::Local, "", 0, -1, false, 1},
    {{"-N2147483647"}, StartMode::Local, "", 2147483647, -1, false, 0},
    {{"-N1", "-S12x"}, StartMode::Socket, "", 1, -1, false, 1},
    {{"-N1", "-S99999999999999999999999"}, StartMode::Socket, "", 1, -1, false, 1},
    {{"-N1", "-S9223372036854775807"}, StartMode::Socket, "", 1, 9223372036854775807, false, 0},
};

// The brackets keep argument boundaries visible: {"-N", "2"} prints as "[-N][2]" and {"-N2"} as
// "[-N2]", which are different inputs to the parser.
std::string Joined(const std::vector<std::string>& args) {
  std::string text;
  for (const std::string& arg : args) text += "[" + arg + "]";
  return text;
}

TEST(CommandLine, OptionTable) {
  for (const LineCase& c : kLineCases) {
    // Rows have no names, so the joined arguments identify a failing one. The checks below do not
    // stop the loop, so one run reports each wrong field of each wrong row.
    SCOPED_TRACE(Joined(c.args));
    const TCommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.Mode, c.mode);
    EXPECT_EQ(line.DropPath, c.dropPath);
    EXPECT_EQ(line.Node, c.node);
    EXPECT_EQ(line.Socket, c.socket);
    EXPECT_EQ(line.Stdio, c.stdio);
    EXPECT_EQ(line.Errors.size(), c.errors);
    // The rows use no option letters but D, L, N, S, X and ?, so nothing may be passed on, not
    // even for "hello", "x-N5" or a lone "-".
    EXPECT_TRUE(line.OtherOptions.empty());
  }
}

// The message quotes the value without its option letter, so "-S-5" reports "-5" with its minus
// sign. Comparing the whole list also proves that exactly one error is recorded.
TEST(CommandLine, ErrorMessagesNameTheBadValue) {
  EXPECT_EQ(ParseCommandLine({"-N1x"}).Errors,
            std::vector<std::string>{"  Invalid node number: 1x"});
  EXPECT_EQ(ParseCommandLine({"-S-5"}).Errors,
            std::vector<std::string>{"  Invalid comm number: -5"});
  EXPECT_EQ(ParseCommandLine({"-D"}).Errors,
            std::vector<std::string>{"  No drop file given with -D"});
}

// Only the letter is upper-cased: "-t" gives 'T' with an empty value, and "help" stays in lower
// case. In "--help" the second dash counts as the letter. Repeats are kept in order, unlike a
// repeated -D where the last one wins, and -D itself is not passed on.
TEST(CommandLine, OtherLettersGoToTheGameUpperCasedWithTheirValue) {
  const TCommandLine line = ParseCommandLine({"-t", "/tH", "-P3", "-D/x/door32.sys", "--help"});
  const std::vector<std::pair<char, std::string>> expected = {
      {'T', ""}, {'T', "H"}, {'P', "3"}, {'-', "help"}};
  EXPECT_EQ(line.OtherOptions, expected);
  EXPECT_EQ(line.Mode, StartMode::DropFile);
}

// The flag records that -S was present, even with a value that cannot be read. It separates "-Sx"
// from no -S at all, since both leave the socket at -1.
TEST(CommandLine, SocketGivenOnlyWithS) {
  EXPECT_FALSE(ParseCommandLine({"-N1"}).SocketGiven);
  EXPECT_TRUE(ParseCommandLine({"-S3"}).SocketGiven);
  EXPECT_TRUE(ParseCommandLine({"-Sx"}).SocketGiven);
}

TEST(CommandLine, UsageTextLines) {
  const std::string expected =
      "\r\n"
      " USAGE: midway <PARAMETERS>\r\n"
      "\r\n"
      " Load settings from a dropfile (DOOR32.SYS, DOOR.SYS, DORINFO*.DEF or INFO.*)\r\n"
      "  -D         PATH\\FILENAME OF DROPFILE\r\n"
      " Example: midway -DC:\\BBS\\NODE1\\DOOR32.SYS\r\n"
      "\r\n"
      " Pass settings on command-line\r\n"
      "  -N         NODE NUMBER\r\n"
      "  -S         SOCKET HANDLE\r\n"
      " Example: midway -N1 -S1000\r\n"
      "\r\n"
      " Run in local mode\r\n"
      "  -L         LOCAL MODE\r\n"
      " Example: midway -L\r\n"
      "\r\n"
      " Optional parameters\r\n"
      "  -X         DISABLE COMM ROUTINES (STDIO MODE)\r\n"
      "\r\n";
  // The program name goes into the usage line and the three examples. The whole text is compared,
  // so blanks and CR LF endings count too.
  EXPECT_EQ(UsageText("midway"), expected);
}

}  // namespace
}  // namespace doorkit
