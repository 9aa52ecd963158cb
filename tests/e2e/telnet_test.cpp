// The socket carries telnet: what a BBS's telnet client sends besides keys must never reach the
// game, CR LF is one Enter, and a data byte 255 goes out doubled.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/midway_door.h"

namespace e2e {
namespace {

using namespace std::string_literals;

// IAC WILL TTYPE, IAC DO SGA, IAC SB TTYPE IS "ANSI" IAC SE, IAC NOP.
const std::string kNegotiation =
    "\xff\xfb\x18"
    "\xff\xfd\x03"
    "\xff\xfa\x18\x00"
    "ANSI\xff\xf0"
    "\xff\xf1"s;
// IAC SB NAWS 0 80 0 24 IAC SE: a late window size (80 is the letter P).
const std::string kWindowSize = "\xff\xfa\x1f\x00\x50\x00\x18\xff\xf0"s;

const std::string kMenu = "[Q] Leave the midway";

TEST(Telnet, NegotiationIsSkippedAndCrLfIsOneEnter) {
  DoorRunner door(kMidway);
  door.Start();
  ASSERT_TRUE(door.ReadUntil(Prompting("Six booths. Six secrets."))) << door.Screen().Dump();

  // Before the first key: had any of it reached the game, its letters would be typed at the
  // menu (I opens the help, X the tunes) or its first byte would be taken for the title's key.
  door.Send(kNegotiation + "\r\n");
  ASSERT_TRUE(door.ReadUntilText(kMenu)) << door.Screen().Dump();

  // Between typed letters: anything let through would break the secret word POEM.
  door.Send("PO" + kWindowSize + "\xff\xf1"s + "EM");
  ASSERT_TRUE(door.ReadUntil(Prompting("THE LIZARD AND THE PICKLE"))) << door.Screen().Dump();

  // CR LF ends the poem; a stray LF would also dismiss the egg screen, and the Q meant for it
  // would leave the midway.
  door.Send("\r\n");
  ASSERT_TRUE(door.ReadUntil(Prompting("* EASTER EGG FOUND! *"))) << door.Screen().Dump();
  door.Send("q");
  ASSERT_TRUE(door.ReadUntilText(kMenu)) << door.Screen().Dump();
  door.Send("i");
  ASSERT_TRUE(door.ReadUntil(Prompting("WELCOME TO THE JAMBOREE"))) << door.Screen().Dump();
  door.Send("\r\0"s);  // CR NUL, as some clients send Enter
  ASSERT_TRUE(door.ReadUntilText(kMenu)) << door.Screen().Dump();
  EXPECT_TRUE(door.Screen().Contains("[X] Tunes: OFF")) << door.Screen().Dump();
  EXPECT_TRUE(door.Screen().Music().empty());

  door.Send("q");
  EXPECT_EQ(door.WaitExit(), 0) << door.Screen().Dump();
  const auto players = PlayersIn(door);
  ASSERT_EQ(players.size(), 1u);
  EXPECT_EQ(players[0].EggFound[0], 1) << "the poem's egg";
  EXPECT_EQ(players[0].MusicPref, 0);
}

// A caller's name may hold byte 255 (a blank in code page 437). Sent doubled, two of them
// arrive as two; sent undoubled, the pair would read as one escaped 255.
TEST(Telnet, AByte255InOutputIsDoubled) {
  DoorRunner door(kMidway, {.userName = "Ada\xff\xffLovelace"});
  door.Start();
  ASSERT_TRUE(door.ReadUntil(Prompting("Six booths. Six secrets."))) << door.Screen().Dump();
  door.Send(" ");
  ASSERT_TRUE(door.ReadUntilText(kMenu)) << door.Screen().Dump();
  EXPECT_EQ(door.Screen().Text(4, 4, 23), "Welcome, Ada\u00a0\u00a0Lovelace!")
      << door.Screen().Dump();
  door.Send("q");
  EXPECT_EQ(door.WaitExit(), 0);
}

}  // namespace
}  // namespace e2e
