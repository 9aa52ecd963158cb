// midway.exe started as a Windows BBS starts a door: the caller's socket inherited, its handle
// on DOOR32.SYS line 2. The title is read cell by cell from the BBS side of the socket.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/midway_door.h"

namespace e2e {
namespace {

void ExpectCentered(const VirtualScreen& s, int row, int colour, const std::string& text) {
  const int column = (80 - static_cast<int>(text.size())) / 2 + 1;
  EXPECT_EQ(s.Text(column, row, static_cast<int>(text.size())), text) << "row " << row;
  EXPECT_EQ(s.Fg(column, row), colour) << "row " << row;
}

TEST(InheritedSocket, TitleScreenCellByCellThenGoodbye) {
  DoorRunner door{kMidway};
  door.WriteFile("jamb.cfg", "BBSNAME=Night Owl BBS\r\n");
  door.Start();
  ASSERT_TRUE(door.ReadUntil(Prompting("Six booths. Six secrets.")))
      << door.Screen().Dump() << door.Log();
  const VirtualScreen& s = door.Screen();
  for (int column = 1; column <= 79; ++column) {
    EXPECT_EQ(s.Cp437At(column, 17), 223) << "grass at " << column;
    EXPECT_EQ(s.Fg(column, 17), 2) << "grass at " << column;
  }
  ExpectCentered(s, 18, 11, "Step right up! The midway opens tonight at Night Owl BBS!");
  ExpectCentered(s, 20, 8, "Compiled for: Windows x86-64");
  ExpectCentered(s, 22, 8, "- press any key -");

  door.Send(" ");
  ASSERT_TRUE(door.ReadUntil(Shows({"Welcome back, Test Caller!", "[Q] Leave the midway"})))
      << door.Screen().Dump();
  door.Send("q");
  ASSERT_TRUE(door.ReadUntilText("Returning to the BBS.")) << door.Screen().Dump();
  EXPECT_EQ(door.WaitExit(), 0) << door.Log();
  const auto players = PlayersIn(door);
  ASSERT_EQ(players.size(), 1u);
  EXPECT_EQ(players[0].Name, "Test Caller");
  EXPECT_FALSE(std::filesystem::exists(door.Dir() / "jamb.lck"));
}

TEST(InheritedSocket, ACallerWhoDropsEndsTheVisitWithTheRecordSaved) {
  DoorRunner door{kMidway};
  door.Start();
  ASSERT_TRUE(door.ReadUntil(Prompting("Six booths. Six secrets."))) << door.Log();
  door.HangUp();
  EXPECT_TRUE(door.WaitExit().has_value()) << door.Log();
  EXPECT_EQ(PlayersIn(door).size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(door.Dir() / "jamb.lck"));
}

}  // namespace
}  // namespace e2e
