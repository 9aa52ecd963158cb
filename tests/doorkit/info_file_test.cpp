/*
 * Checks that an INFO file gives just the trimmed handle on its first line, the later lines having
 * no effect.
 */
#include <gtest/gtest.h>

#include "doorkit/drop_file.h"

namespace doorkit {
namespace {

TEST(InfoFile, HandleFromTheFirstLineAndDefaultsForTheRest) {
  TDoorDropInfo info;
  // Set to 9 beforehand so that the 0 expected below proves parsing resets it.
  info.NodeNumber = 9;
  ParseDropFile(DropFileKind::InfoFile, "  Sparky \r\n2\r\n7\r\nJohn Smith\r\n0\r\n", info);
  EXPECT_EQ(info.Handle, "Sparky");
  EXPECT_EQ(info.RealName, "");
  EXPECT_EQ(info.UserName, "Sparky");
  EXPECT_EQ(info.FullName, "Sparky");
  EXPECT_EQ(info.CommType, 0);
  EXPECT_EQ(info.CommHandle, -1);
  EXPECT_EQ(info.NoAnsi, 0);
  EXPECT_EQ(info.SecondsAllowed, 3600);
  EXPECT_EQ(info.NodeNumber, 0);
}

}  // namespace
}  // namespace doorkit
