#pragma once
// One visit over the socket, the same whether the door runs as a child process or on a thread
// of the test: the title read cell by cell, the menu, Q, the goodbye, the record on disk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/build_target.h"
#include "common/random.h"
#include "doorkit/backends.h"
#include "midway/shell/session.h"
#include "midway/shell/shell.h"
#include "tests/e2e/midway_door.h"

namespace e2e {

inline void ExpectCenteredText(const VirtualScreen& s, int row, int colour,
                               const std::string& text) {
  const int column = (80 - static_cast<int>(text.size())) / 2 + 1;
  EXPECT_EQ(s.Text(column, row, static_cast<int>(text.size())), text) << "row " << row;
  EXPECT_EQ(s.Fg(column, row), colour) << "row " << row;
}

// The door must be started on a door directory holding jamb.cfg with BBSNAME=Night Owl BBS.
inline void PlayTitleAndGoodbye(DoorRunner& door) {
  ASSERT_TRUE(door.ReadUntil(Prompting("Six booths. Six secrets.")))
      << door.Screen().Dump() << door.Log();
  const VirtualScreen& s = door.Screen();
  for (int column = 1; column <= 79; ++column) {
    EXPECT_EQ(s.Cp437At(column, 17), 223) << "grass at " << column;
    EXPECT_EQ(s.Fg(column, 17), 2) << "grass at " << column;
  }
  ExpectCenteredText(s, 18, 11, "Step right up! The midway opens tonight at Night Owl BBS!");
  ExpectCenteredText(s, 20, 8, std::string("Compiled for: ") + common::BuildTarget());
  ExpectCenteredText(s, 22, 8, "- press any key -");

  door.Send(" ");
  ASSERT_TRUE(door.ReadUntil(Shows({"Welcome, Test Caller!", "[Q] Leave the midway"})))
      << door.Screen().Dump();
  door.Send("q");
  ASSERT_TRUE(door.ReadUntilText("Returning to the BBS.")) << door.Screen().Dump();
  EXPECT_EQ(door.WaitExit(), 0) << door.Log();
  const auto players = PlayersIn(door);
  ASSERT_EQ(players.size(), 1u);
  EXPECT_EQ(players[0].Name, "Test Caller");
  EXPECT_FALSE(std::filesystem::exists(door.Dir() / "jamb.lck"));
}

// midway's own start-up on this thread: the real kit, clock and connection backends.
inline int RunMidwayHere(const std::filesystem::path& dir, const std::vector<std::string>& args) {
  doorkit::SystemClock clock;
  doorkit::SystemConnectionFactory factory;
  doorkit::Kit kit(clock, factory);
  kit.ProgramFile = kMidway.filename().string();
  common::Random random(7);
  midway::TSession session(kit, random, dir);
  return midway::RunMidway(session, args);
}

}  // namespace e2e
