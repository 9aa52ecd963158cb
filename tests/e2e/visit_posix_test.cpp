// A short visit over the socket: the title as the caller's terminal shows it, the goodbye, and
// the ways a visit ends when the caller drops.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/e2e/midway_door.h"

namespace e2e {
namespace {

using Stopwatch = std::chrono::steady_clock;

// Screen cells the UTF-8 text takes: one per code point.
int Cells(std::string_view utf8) {
  int cells = 0;
  for (char c : utf8) cells += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return cells;
}

// The text stands centred on the row, in the colour.
void ExpectCentered(const VirtualScreen& s, int row, int colour, std::string_view text) {
  const int column = std::max(1, (80 - Cells(text)) / 2 + 1);
  EXPECT_EQ(s.Text(column, row, Cells(text)), text) << "row " << row;
  EXPECT_EQ(s.Fg(column, row), colour) << "row " << row;
}

void ExpectCell(const VirtualScreen& s, int column, int row, int cp437, int colour) {
  EXPECT_EQ(s.Cp437At(column, row), cp437) << "at " << column << "," << row;
  EXPECT_EQ(s.Fg(column, row), colour) << "at " << column << "," << row;
}

// Seconds of CPU the process has used so far, from /proc/<pid>/stat.
double CpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Fields after the command name, which ends at the last ')': state is field 3, utime 14,
  // stime 15.
  std::istringstream rest(stat.substr(stat.rfind(')') + 2));
  std::string field;
  long long utime = 0, stime = 0;
  for (int n = 3; n <= 15 && rest >> field; ++n) {
    if (n == 14) utime = std::stoll(field);
    if (n == 15) stime = std::stoll(field);
  }
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

class Visit : public ::testing::Test {
 protected:
  // Starts the program and waits until the title waits for its key.
  void StartAtTitle() {
    door.WriteFile("jamb.cfg", "BBSNAME=Night Owl BBS\r\n");
    door.Start();
    ASSERT_TRUE(door.ReadUntil(Prompting("Six booths. Six secrets.")))
        << door.Screen().Dump() << door.Log();
  }

  // The caller's record is on disk, whole, as start-up left it.
  void ExpectRecordIntact() {
    EXPECT_EQ(door.ReadFile("jambplay.dat").size(), midway::kPlayerRecordSize);
    const auto players = PlayersIn(door);
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0].Name, "Test Caller");
    EXPECT_EQ(players[0].BoothOpen[0], 1);
    EXPECT_NE(players[0].LastDay, 0);
    EXPECT_FALSE(std::filesystem::exists(door.Dir() / "jamb.lck"));
  }

  DoorRunner door{kMidway};
};

TEST_F(Visit, TitleScreenCells) {
  StartAtTitle();
  const VirtualScreen& s = door.Screen();
  // Night sky: stars 1 and 2 are small dots, star 3 a "*"; the moon.
  ExpectCell(s, 4, 2, 250, 15);
  ExpectCell(s, 11, 1, 250, 15);
  ExpectCell(s, 21, 2, '*', 15);
  ExpectCell(s, 70, 1, '(', 14);
  // The block letters: each 5 x 5 grid holds only full blocks in the letter's colour.
  const int letterColours[8] = {12, 14, 10, 11, 13, 9, 12, 14};
  for (int k = 0; k < 8; ++k) {
    int filled = 0;
    for (int row = 3; row <= 7; ++row) {
      for (int column = 13 + 7 * k; column < 18 + 7 * k; ++column) {
        if (s.Char(column, row) == U' ') continue;
        ++filled;
        ExpectCell(s, column, row, 219, letterColours[k]);
      }
    }
    EXPECT_GE(filled, 10) << "letter " << k;
  }
  ExpectCentered(s, 8, 14, "\u263C  S E A S O N   O N E  \u263C");
  // The tent: pennant and pole, the door posts, the dark doorway and its sign.
  ExpectCell(s, 40, 10, 16, 12);
  ExpectCell(s, 39, 10, '|', 7);
  ExpectCell(s, 37, 15, 179, 8);
  ExpectCell(s, 42, 16, 179, 8);
  EXPECT_EQ(s.Text(37, 14, 6), "      ");
  EXPECT_EQ(s.Text(39, 15, 5), "ENTER");
  EXPECT_EQ(s.Fg(39, 15), 15);
  ExpectCell(s, 22, 14, 178, 12);
  ExpectCell(s, 25, 14, 178, 14);
  // The grass runs from column 1 to 79.
  for (int column = 1; column <= 79; ++column) ExpectCell(s, column, 17, 223, 2);
  EXPECT_EQ(s.Char(80, 17), U' ');
  ExpectCentered(s, 18, 11, "Step right up! The midway opens tonight at Night Owl BBS!");
  ExpectCentered(s, 21, 7,
                 "Six booths. Six secrets. One Final Night. Only heroes finish a season.");
  ExpectCentered(s, 22, 8, "- press any key -");
}

TEST_F(Visit, LeavingFromTheMenuSaysGoodbyeAndKeepsTheRecord) {
  StartAtTitle();
  door.Send(" ");
  ASSERT_TRUE(door.ReadUntil(Shows({"Welcome, Test Caller!", "[Q] Leave the midway"})))
      << door.Screen().Dump();
  door.Send("q");
  ASSERT_TRUE(door.ReadUntilText("Returning to the BBS.")) << door.Screen().Dump();
  EXPECT_EQ(door.WaitExit(), 0) << door.Log();
  const VirtualScreen& s = door.Screen();
  ExpectCentered(s, 8, 14, "The lights of the midway dim behind you...");
  ExpectCentered(s, 10, 7, "Come back tomorrow, Test Caller - 8 fresh tickets are waiting.");
  ExpectCentered(s, 12, 8, "JAMBOREE SEASON ONE  v2026.8.6.2");
  ExpectCentered(s, 15, 8, "Returning to the BBS.");
  EXPECT_EQ(s.Text(2, 24, 7), "secrets");
  EXPECT_EQ(s.Text(74, 24, 3), "0/6");
  EXPECT_TRUE(door.OutputEnded());
  ExpectRecordIntact();
  EXPECT_EQ(PlayersIn(door)[0].LastDay, Today());
}

// How a BBS tells the door its caller is gone.
class HangUp : public Visit, public ::testing::WithParamInterface<HangUpBy> {};

TEST_P(HangUp, EndsTheVisitPromptlyThroughTheCarrierLostPath) {
  StartAtTitle();
  const auto began = Stopwatch::now();
  switch (GetParam()) {
    case HangUpBy::ClosingTheSocket:
      door.HangUp();
      break;
    case HangUpBy::Sighup:
      door.Signal(SIGHUP);
      break;
    case HangUpBy::Sigterm:
      door.Signal(SIGTERM);
      break;
  }
  // Handled, not killed by the signal: the kit's own ending, exit code 0.
  EXPECT_EQ(door.WaitExit(10s), 0) << door.Log();
  const auto took = Stopwatch::now() - began;
  // A door that showed the carrier message and paused (2.5 s) would end after the hang-up by
  // more than that; the rest is room for a busy machine.
  EXPECT_LT(took, 2s) << std::chrono::duration<double>(took).count() << " s";
  if (GetParam() != HangUpBy::ClosingTheSocket) {
    EXPECT_TRUE(door.Screen().Contains("Caller Dropped Carrier.")) << door.Screen().Dump();
  }
  ExpectRecordIntact();
}

std::string WayName(const ::testing::TestParamInfo<HangUpBy>& way) {
  switch (way.param) {
    case HangUpBy::ClosingTheSocket:
      return "ClosingTheSocket";
    case HangUpBy::Sighup:
      return "Sighup";
    case HangUpBy::Sigterm:
      return "Sigterm";
  }
  return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(Ways, HangUp,
                         ::testing::Values(HangUpBy::ClosingTheSocket, HangUpBy::Sighup,
                                           HangUpBy::Sigterm),
                         WayName);

TEST_F(Visit, WaitingForAKeyCostsNoCpu) {
  StartAtTitle();
  const double before = CpuSeconds(door.Pid());
  const auto began = Stopwatch::now();
  door.ReadFor(2s);
  const double waited = std::chrono::duration<double>(Stopwatch::now() - began).count();
  const double used = CpuSeconds(door.Pid()) - before;
  EXPECT_LT(used, 0.05 * waited) << used << " s of CPU in " << waited << " s at the prompt";
  EXPECT_FALSE(door.WaitExit(0ms).has_value()) << "still waiting for the caller";
}

}  // namespace
}  // namespace e2e
