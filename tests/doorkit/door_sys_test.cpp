/*
 * Turns DOOR.SYS texts into TDoorDropInfo records and checks the comm type and handle, node,
 * names, time and graphics flag that come out. DoorSys builds a complete text, swaps in the lines
 * a test names by number and can cut off the tail. ParseDoorSys passes that text through ParseAs,
 * which starts from a new record, so no state carries over from one test to the next. A test
 * therefore spells out just the lines it depends on and takes the rest from the stock text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "doorkit/drop_file.h"
#include "tests/doorkit/drop_file_lines.h"

namespace doorkit {
namespace {

// A full 52-line DOOR.SYS, with some lines replaced; count cuts it short like older BBSes.
std::string DoorSys(const std::map<int, std::string>& replaced = {}, size_t count = 52) {
  // Position is what gives a line its meaning here, so adding or removing an entry shifts the
  // lines after it. The tests rely on 1 (port), 4 (node), 10 (real name), 18 (seconds), 19
  // (minutes), 20 (graphics) and 36 (alias).
  std::vector<std::string> lines = {"COM1:",
                                    "38400",
                                    "8",
                                    "2",
                                    "38400",
                                    "Y",
                                    "N",
                                    "Y",
                                    "Y",
                                    "John Smith",
                                    "Springfield",
                                    "555-555-1212",
                                    "555-555-1213",
                                    "PASSWORD",
                                    "100",
                                    "42",
                                    "01/01/26",
                                    "5400",
                                    "90",
                                    "GR",
                                    "24",
                                    "N",
                                    "1,2,3",
                                    "1",
                                    "12/31/99",
                                    "17",
                                    "Z",
                                    "0",
                                    "0",
                                    "0",
                                    "9999",
                                    "01/01/80",
                                    "C:\\BBS\\",
                                    "C:\\BBS\\GEN\\",
                                    "Sysop",
                                    "Sparky",
                                    "00:00",
                                    "Y",
                                    "N",
                                    "Y",
                                    "7",
                                    "0",
                                    "01/01/26",
                                    "12:00",
                                    "11:00",
                                    "9999",
                                    "0",
                                    "0",
                                    "0",
                                    "None",
                                    "0",
                                    "0"};
  // Keys count from 1, so key 20 replaces lines[19]. A key has to lie between 1 and 52, because
  // the index is not checked.
  for (const auto& [number, text] : replaced) lines[static_cast<size_t>(number - 1)] = text;
  // Cutting comes after replacing, so a replacement beyond count is dropped with the tail.
  lines.resize(count);
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

TDoorDropInfo ParseDoorSys(const std::string& text) { return ParseAs(DropFileKind::DoorSys, text); }

TEST(DoorSys, SerialCaller) {
  const TDoorDropInfo info = ParseDoorSys(DoorSys());
  EXPECT_EQ(info.CommType, 1);
  EXPECT_EQ(info.CommHandle, -1);
  EXPECT_EQ(info.NodeNumber, 2);
  EXPECT_EQ(info.RealName, "John Smith");
  EXPECT_EQ(info.Handle, "Sparky");
  EXPECT_EQ(info.UserName, "Sparky");
  EXPECT_EQ(info.SecondsAllowed, 90 * 60);
  EXPECT_EQ(info.NoAnsi, 0);
}

TEST(DoorSys, CommPortVariants) {
  struct Case {
    const char* line;
    int commType;
    int64_t handle;
  };
  // Port number 0 or no number means local (0), another number means serial (1), even one too
  // large for an integer. A SOCKET suffix gives type 2 with or without the colon, and its handle
  // falls back to -1 when no plain number follows, as with "xyz" or "-4".
  const Case cases[] = {
      {"COM0:", 0, -1},
      {"COM0", 0, -1},
      {"COM00:", 0, -1},
      {"COM2:", 1, -1},
      {"COM2", 1, -1},
      {"com1:", 1, -1},
      {"COM0:SOCKET123", 2, 123},
      {"com0:socket 45", 2, 45},
      {"COM0SOCKET8", 2, 8},
      {"COM0:SOCKET", 2, -1},
      {"COM0:SOCKETxyz", 2, -1},
      {"COM0:SOCKET-4", 2, -1},
      {"COM0:STDIO", 0, -1},
      {"com0:stdio", 0, -1},
      {"LOCAL", 0, -1},
      {"", 0, -1},
      {"COM:", 0, -1},
      {"COM99999999999999999999:", 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const TDoorDropInfo info = ParseDoorSys(DoorSys({{1, c.line}}));
    EXPECT_EQ(info.CommType, c.commType);
    EXPECT_EQ(info.CommHandle, c.handle);
  }
}

TEST(DoorSys, GraphicsLine) {
  // NG and 7E turn ANSI off, in either case and with blanks around them; the other values here, an
  // empty line included, leave it on.
  const std::pair<const char*, int32_t> cases[] = {{"GR", 0}, {"gr", 0}, {"RIP", 0}, {"", 0},
                                                   {"NG", 1}, {"ng", 1}, {"7E", 1},  {" NG ", 1}};
  for (const auto& [line, noAnsi] : cases) {
    SCOPED_TRACE(line);
    EXPECT_EQ(ParseDoorSys(DoorSys({{20, line}})).NoAnsi, noAnsi);
  }
}

TEST(DoorSys, TimeFromMinutesThenSeconds) {
  struct Case {
    const char* seconds;
    const char* minutes;
    int32_t allowed;
  };
  // Seconds count when the minutes are zero or empty: "1200" with "0" gives 1200. When neither is
  // positive the result is the default hour, 3600. Large values stop at one day: 100000 minutes
  // would be 6000000 seconds and becomes 86400, and so do digits that overflow an integer.
  const Case cases[] = {
      {"5400", "90", 5400},        {"1200", "0", 1200},
      {"1234", "", 1234},          {"0", "0", 3600},
      {"-60", "-1", 3600},         {"", "100000", 86400},
      {"999999999999", "", 86400}, {"", "99999999999999999999999", 86400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.seconds) + " / " + c.minutes);
    EXPECT_EQ(ParseDoorSys(DoorSys({{18, c.seconds}, {19, c.minutes}})).SecondsAllowed, c.allowed);
  }
}

TEST(DoorSys, OlderShortFileHasNoAlias) {
  const TDoorDropInfo info = ParseDoorSys(DoorSys({}, 31));
  EXPECT_EQ(info.Handle, "");
  EXPECT_EQ(info.UserName, "John Smith");
  EXPECT_EQ(info.NodeNumber, 2);
}

TEST(DoorSys, LocalSysopWithUpperCasedFile) {
  // A blank alias has the same effect as a missing one: UserName takes the real name, with its
  // capitals kept.
  const TDoorDropInfo info =
      ParseDoorSys(DoorSys({{1, "COM0:"}, {4, "1"}, {10, "THE SYSOP"}, {36, ""}, {20, "GR"}}));
  EXPECT_EQ(info.CommType, 0);
  EXPECT_EQ(info.UserName, "THE SYSOP");
  EXPECT_EQ(info.NodeNumber, 1);
}

}  // namespace
}  // namespace doorkit
