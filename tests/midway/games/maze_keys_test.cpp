/*
 * Feeds raw key bytes to a virtual terminal and checks the single maze key that ReadMazeKey makes
 * of them. Letters come back in upper case, recognised arrow sequences, whether ESC or NUL
 * prefixed, as W, A, S or D, and unknown or incomplete sequences as 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "midway/games/fun_house_maze.h"
#include "tests/midway/midway_fixture.h"

namespace midway {
namespace {

using MazeKeys = MidwayTest;

TEST_F(MazeKeys, SequencesBecomeMoves) {
  const struct {
    std::string bytes;
    uint8_t key;
  } cases[] = {
      {"w", 'W'},
      {"D", 'D'},
      {"q", 'Q'},
      {"z", 'Z'},
      {"7", '7'},
      {"\x1b[A", 'W'},
      {"\x1b[B", 'S'},
      {"\x1b[C", 'D'},
      {"\x1b[D", 'A'},
      {"\x1bOA", 'W'},
      {"\x1bOB", 'S'},
      {"\x1bOC", 'D'},
      {"\x1bOD", 'A'},
      {"\x1bOx", 0},
      {"\x1bx", 0},
      {"\x1b", 0},
      {std::string("\0H", 2), 'W'},
      {std::string("\0K", 2), 'A'},
      {std::string("\0M", 2), 'D'},
      {std::string("\0P", 2), 'S'},
      {std::string("\0x", 2), 0},
      {std::string("\0", 1), 0},
  };
  for (const auto& c : cases) {
    terminal.KeyAfter(1000, c.bytes);
    EXPECT_EQ(ReadMazeKey(kit), c.key) << testing::PrintToString(c.bytes);
    // Whatever a case left waiting must not reach the next one.
    while (kit.WaitForKey(600)) kit.KitReadKey();
  }
}

TEST_F(MazeKeys, FollowingBytesMustComeWithin150Ms) {
  const struct {
    std::string first;
    int64_t gap;
    uint8_t key;
  } cases[] = {
      {std::string("\0", 1), 140, 'W'},
      {std::string("\0", 1), 160, 0},
      {"\x1bO", 140, 'W'},
      {"\x1bO", 160, 0},
  };
  for (const auto& c : cases) {
    terminal.KeyAfter(1000, c.first);
    // The second byte completes either prefix to an up arrow, so a pair split by 140 ms still
    // gives W. At 160 ms the read has already ended with 0, and the late byte is left for the loop
    // below to drain.
    terminal.KeyAfter(c.gap, c.first[0] == 0 ? "H" : "A");
    EXPECT_EQ(ReadMazeKey(kit), c.key) << c.gap;
    while (kit.WaitForKey(600)) kit.KitReadKey();
  }
}

}  // namespace
}  // namespace midway
