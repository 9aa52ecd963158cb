/*
 * Checks how the eleven lines of a DOOR32.SYS become a TDoorDropInfo. Tests start from one good
 * telnet file, replace a few lines and parse the result, so a difference in a field comes from the
 * replaced lines. Lines that are missing or unreadable give fallback values, and the fields from
 * the other lines stay as they were.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "doorkit/drop_file.h"
#include "tests/doorkit/drop_file_lines.h"

namespace doorkit {
namespace {

// A DOOR32.SYS as a telnet BBS writes it, with some lines replaced.
std::string Door32(const std::map<int, std::string>& replaced = {}) {
  const std::map<int, std::string> lines = {
      {1, "2"},  {2, "7"},          {3, "115200"}, {4, "Mystic BBS v1.12 A48"},
      {5, "42"}, {6, "John Smith"}, {7, "Sparky"}, {8, "20"},
      {9, "45"}, {10, "1"},         {11, "3"}};
  return DropFileText(lines, replaced);
}

TDoorDropInfo Parse(const std::string& text) { return ParseAs(DropFileKind::Door32Sys, text); }

TEST(Door32Sys, TelnetCaller) {
  const TDoorDropInfo info = Parse(Door32());
  EXPECT_EQ(info.CommType, 2);
  EXPECT_EQ(info.CommHandle, 7);
  EXPECT_EQ(info.RealName, "John Smith");
  EXPECT_EQ(info.Handle, "Sparky");
  EXPECT_EQ(info.UserName, "Sparky");
  EXPECT_EQ(info.FullName, "John Smith");
  EXPECT_EQ(info.SecondsAllowed, 45 * 60);
  EXPECT_EQ(info.NoAnsi, 0);
  EXPECT_EQ(info.NodeNumber, 3);
}

// The unchanged file gives 2, 7, 2700, 0 and 3 in the number columns, so other values in a row
// show the effect of its replaced line.
struct FieldCase {
  const char* what;
  std::map<int, std::string> lines;
  int commType;
  int64_t commHandle;
  int32_t seconds;
  int32_t noAnsi;
  int32_t node;
};

// Unreadable values fall back: comm type to 0, handle to -1, minutes to an hour, node to 0. Values
// too large for time or node are capped instead: 2700 minutes becomes 1440 * 60 = 86400 seconds. A
// leading number is enough for the minutes, so "90 min" gives 5400. Of the emulation values tried,
// only "0" turns ANSI off.
const FieldCase kFieldCases[] = {
    {"stdio door", {{1, "0"}, {2, "-1"}}, 0, -1, 2700, 0, 3},
    {"socket on a local line", {{1, "0"}, {2, "12"}}, 0, 12, 2700, 0, 3},
    {"other comm type", {{1, "3"}}, 3, 7, 2700, 0, 3},
    {"unknown comm type", {{1, "9"}}, 0, 7, 2700, 0, 3},
    {"comm type text", {{1, "telnet"}}, 0, 7, 2700, 0, 3},
    {"large handle", {{2, "4294967296"}}, 2, 4294967296, 2700, 0, 3},
    {"negative handle", {{2, "-5"}}, 2, -1, 2700, 0, 3},
    {"handle text", {{2, "abc"}}, 2, -1, 2700, 0, 3},
    {"handle too long", {{2, "99999999999999999999999"}}, 2, -1, 2700, 0, 3},
    {"ascii emulation", {{10, "0"}}, 2, 7, 2700, 1, 3},
    {"avatar", {{10, "2"}}, 2, 7, 2700, 0, 3},
    {"rip", {{10, "3"}}, 2, 7, 2700, 0, 3},
    {"max graphics", {{10, "4"}}, 2, 7, 2700, 0, 3},
    {"no emulation", {{10, ""}}, 2, 7, 2700, 0, 3},
    {"zero minutes", {{9, "0"}}, 2, 7, 3600, 0, 3},
    {"negative minutes", {{9, "-30"}}, 2, 7, 3600, 0, 3},
    {"unlimited", {{9, "unlimited"}}, 2, 7, 3600, 0, 3},
    {"seconds in the minutes line", {{9, "2700"}}, 2, 7, 1440 * 60, 0, 3},
    {"absurd minutes", {{9, "99999999999999999999999999"}}, 2, 7, 1440 * 60, 0, 3},
    {"minutes with a word", {{9, "90 min"}}, 2, 7, 5400, 0, 3},
    {"no node", {{11, ""}}, 2, 7, 2700, 0, 0},
    {"negative node", {{11, "-2"}}, 2, 7, 2700, 0, 0},
    {"huge node", {{11, "99999999999"}}, 2, 7, 2700, 0, 2147483647},
};

TEST(Door32Sys, FieldVariants) {
  for (const FieldCase& c : kFieldCases) {
    SCOPED_TRACE(c.what);
    const TDoorDropInfo info = Parse(Door32(c.lines));
    EXPECT_EQ(info.CommType, c.commType);
    EXPECT_EQ(info.CommHandle, c.commHandle);
    EXPECT_EQ(info.SecondsAllowed, c.seconds);
    EXPECT_EQ(info.NoAnsi, c.noAnsi);
    EXPECT_EQ(info.NodeNumber, c.node);
  }
}

TEST(Door32Sys, NamesAreTrimmedCleanedAndCut) {
  const TDoorDropInfo info = Parse(Door32(
      {{6, "  Maximilian Alexander Worthington-Smythe III  "}, {7, "\tSp\x1b[2Jarky\x07 "}}));
  // Blanks are trimmed before the name is cut to 35 characters. In the handle below, only the
  // control bytes go; the printable "[2J" after the escape stays.
  EXPECT_EQ(info.RealName, "Maximilian Alexander Worthington-Sm");
  EXPECT_EQ(info.Handle, "Sp[2Jarky");
}

TEST(Door32Sys, EmptyHandleUsesRealName) {
  const TDoorDropInfo info = Parse(Door32({{7, "   "}}));
  EXPECT_EQ(info.Handle, "");
  // A handle of blanks trims to nothing, so the real name takes its place.
  EXPECT_EQ(info.UserName, "John Smith");
  EXPECT_EQ(info.FullName, "John Smith");
}

TEST(Door32Sys, TruncatedFileKeepsWhatItHas) {
  const TDoorDropInfo info = Parse("2\n7\n115200\nMystic\n42\nJohn Smith\n");
  EXPECT_EQ(info.CommType, 2);
  EXPECT_EQ(info.CommHandle, 7);
  EXPECT_EQ(info.UserName, "John Smith");
  EXPECT_EQ(info.SecondsAllowed, 3600);
  EXPECT_EQ(info.NoAnsi, 0);
  EXPECT_EQ(info.NodeNumber, 0);
}

}  // namespace
}  // namespace doorkit
