/*
 * Checks how a DORINFO text becomes a TDoorDropInfo, above all how the two name lines join into
 * one name. Dorinfo supplies a complete 13-line text with chosen lines replaced, and ParseDorinfo
 * reads it into a new record. The text alone yields node 0; the node from the file name is a
 * matter for ReadDropFile.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "doorkit/drop_file.h"
#include "tests/doorkit/drop_file_lines.h"

namespace doorkit {
namespace {

// A DORINFO1.DEF as an upper-casing BBS writes it, with some lines replaced.
std::string Dorinfo(const std::map<int, std::string>& replaced = {}) {
  const std::map<int, std::string> lines = {{1, "THE JAMBOREE BBS"},
                                      {2, "JOHN"},
                                      {3, "SYSOP"},
                                      {4, "COM1"},
                                      {5, "9600 BAUD,N,8,1"},
                                      {6, "0"},
                                      {7, "BOB"},
                                      {8, "SMITH"},
                                      {9, "SPRINGFIELD, IL"},
                                      {10, "1"},
                                      {11, "100"},
                                      {12, "45"},
                                      {13, "-1"}};
  return DropFileText(lines, replaced);
}

TDoorDropInfo ParseDorinfo(const std::string& text) { return ParseAs(DropFileKind::DorinfoDef, text); }

TEST(DorinfoDef, SerialCaller) {
  const TDoorDropInfo info = ParseDorinfo(Dorinfo());
  EXPECT_EQ(info.RealName, "BOB SMITH");
  EXPECT_EQ(info.Handle, "");
  EXPECT_EQ(info.UserName, "BOB SMITH");
  EXPECT_EQ(info.CommType, 1);
  EXPECT_EQ(info.CommHandle, -1);
  EXPECT_EQ(info.NoAnsi, 0);
  EXPECT_EQ(info.SecondsAllowed, 45 * 60);
  EXPECT_EQ(info.NodeNumber, 0);
}

TEST(DorinfoDef, NameLines) {
  struct Case {
    const char* first;
    const char* last;
    const char* name;
  };
  // The parts are trimmed and joined with one blank, and an empty part leaves no blank behind.
  // Parts that match in any case count as one name, in the first line's spelling. The joined name
  // is cut at 35 characters: 21 for the first part, 1 blank and 13 of the last name end it at
  // "Worthington-S".
  const Case cases[] = {
      {"BOB", "SMITH", "BOB SMITH"},
      {"BOB", "", "BOB"},
      {"Sparky", "Sparky", "Sparky"},
      {"SPARKY", "sparky", "SPARKY"},
      {"Sparky the Great", "", "Sparky the Great"},
      {"", "SMITH", "SMITH"},
      {"  BOB ", "  SMITH  ", "BOB SMITH"},
      {"Bartholomew Fortescue", "Worthington-Smythe", "Bartholomew Fortescue Worthington-S"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + "|" + c.last);
    const TDoorDropInfo info = ParseDorinfo(Dorinfo({{7, c.first}, {8, c.last}}));
    EXPECT_EQ(info.RealName, c.name);
    EXPECT_EQ(info.UserName, c.name);
  }
}

TEST(DorinfoDef, GraphicsCommPortAndTime) {
  // Of the values tried, "0" alone turns ANSI off; "2" and an empty line keep it on.
  EXPECT_EQ(ParseDorinfo(Dorinfo({{10, "0"}})).NoAnsi, 1);
  EXPECT_EQ(ParseDorinfo(Dorinfo({{10, "2"}})).NoAnsi, 0);
  EXPECT_EQ(ParseDorinfo(Dorinfo({{10, ""}})).NoAnsi, 0);
  EXPECT_EQ(ParseDorinfo(Dorinfo({{4, "COM0"}})).CommType, 0);
  EXPECT_EQ(ParseDorinfo(Dorinfo({{4, "COM0:SOCKET5"}})).CommHandle, 5);
  // Zero minutes give the default hour, and 600000 minutes are capped at one day.
  EXPECT_EQ(ParseDorinfo(Dorinfo({{5, "57600"}, {12, "0"}})).SecondsAllowed, 3600);
  EXPECT_EQ(ParseDorinfo(Dorinfo({{12, "600000"}})).SecondsAllowed, 86400);
}

}  // namespace
}  // namespace doorkit
