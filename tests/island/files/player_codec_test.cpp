/*
 * Pins the layout of the 324-byte player record and what the decoder makes of bad bytes. One
 * hand-laid fixture serves three ways: decoded field by field, encoded back byte for byte, and
 * spoiled in its unused bytes. The damage tests build their own records and show two kinds of
 * repair: some values are cut to the nearest limit, others fall back to a default.
 */
#include "island/files/player_codec.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/island/files/record_bytes.h"

namespace island {
namespace {

// A caller in act two with something in every field, laid out by hand.
std::vector<uint8_t> Fixture() {
  HandRecord r(324);
  r.Name(0, "Marina Vell").Le32(36, 20260904).Le32(40, 20260820).Le32(44, 9).Le32(48, 5);
  // Four arrays of six 32-bit numbers lie end to end, 24 bytes each: 52, 76, 100, 124, ending at
  // 148. Each array has its own base value, so a wrong array or index shows; Plays[5] is at 52 +
  // 20 = 72 and holds 15.
  for (uint32_t b = 0; b < 6; ++b) {
    r.Le32(52 + 4 * b, 10 + b)
        .Le32(76 + 4 * b, 20 + b)
        .Le32(100 + 4 * b, 300 + b)
        .Le32(124 + 4 * b, 4000 + b);
  }
  // Offsets left out here stay 0 and are part of the test. The relit bytes run from 168 to 173
  // with only 168, 170 and 173 set, which must decode as 1, 0, 1, 0, 0, 1.
  r.Le32(148, 123456)
      .Byte(152, 3)
      .Byte(153, 4)
      .Byte(154, 5)
      .Byte(155, 6)
      .Byte(156, 201)
      .Le32(160, 77)
      .Le32(164, 0x01A0F011u)
      .Byte(168, 1)
      .Byte(170, 1)
      .Byte(173, 1)
      .Byte(174, 1)
      .Byte(175, 0)
      .Le16(176, 0x0ABC)
      .Byte(178, 1)
      .Byte(183, 1)
      .Le16(184, 0x0F0F)
      .Byte(186, 7)
      .Byte(187, 5)
      .Byte(188, 4)
      .Le32(192, 0x000FF07Bu)
      .Le32(196, 20260903)
      .Byte(200, 2)
      .Byte(201, 1)
      .Le32(204, 3)
      .Byte(208, 1)
      .Byte(209, 2)
      .Le32(212, 20260904)
      .Byte(216, 3)
      .Byte(217, 6)
      .Byte(218, 1)
      .Byte(219, 1)
      .Byte(220, 3)
      .Byte(221, 3)
      .Byte(222, 2)
      .Byte(223, 37)
      .Byte(224, 13)
      .Le32(228, 20260902)
      .Le32(232, 0x00230FFFu)
      .Byte(236, 8)
      .Byte(237, 9)
      .Byte(238, 10)
      .Le32(240, 0x0FFFu);
  return r.bytes;
}

TEST(IslandRecord, DecodesEveryFieldAtItsOffset) {
  const TIslandPlayer p = DecodePlayer(Fixture());
  EXPECT_EQ(p.Name, "Marina Vell");
  EXPECT_EQ(p.LastDate, 20260904);
  EXPECT_EQ(p.FirstDate, 20260820);
  EXPECT_EQ(p.DaysPlayed, 9);
  EXPECT_EQ(p.TicketsUsed, 5);
  EXPECT_EQ(p.Plays[5], 15);
  EXPECT_EQ(p.Wins[0], 20);
  EXPECT_EQ(p.Best[2], 302);
  EXPECT_EQ(p.Points[3], 4003);
  EXPECT_EQ(p.CareerPoints, 123456);
  EXPECT_EQ(p.Charm, 3);
  EXPECT_EQ(p.Nerve, 4);
  EXPECT_EQ(p.Luck, 5);
  EXPECT_EQ(p.Salt, 6);
  EXPECT_EQ(p.CoinFlips, 201);
  EXPECT_EQ(p.Doubloons, 77);
  EXPECT_EQ(p.Pockets, 0x01A0F011u);
  EXPECT_EQ(p.Relit, (std::array<uint8_t, 6>{1, 0, 1, 0, 0, 1}));
  EXPECT_EQ(p.RockslideShifted, 1);
  EXPECT_EQ(p.RoostFound, 0);
  EXPECT_EQ(p.Charted, 0x0ABC);
  EXPECT_EQ(p.Eggs, (std::array<uint8_t, 6>{1, 0, 0, 0, 0, 1}));
  EXPECT_EQ(p.Bottles, 0x0F0F);
  EXPECT_EQ(p.Feathers, 7);
  EXPECT_EQ(p.Visions, 5);
  EXPECT_EQ(p.NextStory, 4);
  EXPECT_EQ(p.StoryFlags, 0x000FF07Bu);
  EXPECT_EQ(p.LastStoryDate, 20260903);
  EXPECT_EQ(p.Act, 2);
  EXPECT_EQ(p.ManorOpen, 1);
  EXPECT_EQ(p.ManorTries, 3);
  EXPECT_EQ(p.Finished, 1);
  EXPECT_EQ(p.Ending, 2);
  EXPECT_EQ(p.FinishedDate, 20260904);
  EXPECT_EQ(p.Legacy, 3);
  EXPECT_EQ(p.CampFlag, 6);
  EXPECT_EQ(p.MusicPref, 1);
  EXPECT_EQ(p.FromSeasonTwo, 1);
  EXPECT_EQ(p.SeasonTwoEnding, 3);
  EXPECT_EQ(p.RegionX, 3);
  EXPECT_EQ(p.RegionY, 2);
  EXPECT_EQ(p.PosX, 37);
  EXPECT_EQ(p.PosY, 13);
  EXPECT_EQ(p.SleepDate, 20260902);
  EXPECT_EQ(p.TodayFlags, 0x00230FFFu);
  EXPECT_EQ(p.StormShifts, 8);
  EXPECT_EQ(p.Delves, 9);
  EXPECT_EQ(p.FogCrossings, 10);
  EXPECT_EQ(p.Visited, 0x0FFFu);
}

TEST(IslandRecord, EncodesByteForByte) {
  const std::vector<uint8_t> fixture = Fixture();
  const PlayerBytes encoded = EncodePlayer(DecodePlayer(fixture));
  EXPECT_EQ(std::vector<uint8_t>(encoded.begin(), encoded.end()), fixture);
}

TEST(IslandRecord, UnusedBytesAreWrittenAsZero) {
  std::vector<uint8_t> fixture = Fixture();
  // These offsets belong to no field. Decoding drops what they hold and encoding writes 0, so the
  // result must equal a fresh fixture and not the spoiled one.
  for (size_t at : {157u, 158u, 159u, 189u, 202u, 210u, 225u, 239u, 244u, 300u, 323u})
    fixture[at] = 0xEE;
  const PlayerBytes encoded = EncodePlayer(DecodePlayer(fixture));
  EXPECT_EQ(std::vector<uint8_t>(encoded.begin(), encoded.end()), Fixture());
}

TEST(IslandRecord, DamagedBytesReadAsSoundValues) {
  HandRecord r(324);
  // Name writes the true length, 4, and the next call replaces it with 200, so the order of these
  // two matters.
  r.Name(0, "Bent")
      .Byte(0, 200)  // a name length past 35
      .Byte(152, 11)
      .Byte(153, 255)
      .Byte(155, 99)
      .Le32(160, static_cast<uint32_t>(-40))
      .Byte(168, 7)
      .Byte(188, 40)
      .Byte(200, 0)
      .Byte(209, 9)
      .Byte(216, 5)
      .Byte(217, 7)
      .Byte(220, 4)
      .Byte(221, 4)
      .Byte(222, 1)
      .Byte(223, 10)
      .Byte(224, 5);
  const TIslandPlayer p = DecodePlayer(r.bytes);
  // 35 is all the room there is between the length byte at 0 and the date at 36.
  EXPECT_EQ(p.Name.size(), 35u);
  // Stats stop at 10: the stored 11, 255 and 99 all come out as 10.
  EXPECT_EQ(p.Charm, 10);
  EXPECT_EQ(p.Nerve, 10);
  EXPECT_EQ(p.Salt, 10);
  EXPECT_EQ(p.Doubloons, 0);
  // Any nonzero byte counts as a set flag, so 7 reads as 1.
  EXPECT_EQ(p.Relit[0], 1);
  EXPECT_EQ(p.NextStory, 9);
  EXPECT_EQ(p.Act, 1);
  // Choices out of range become 0 instead of the nearest valid one, since a clamp would give the
  // caller an ending or flag never chosen. The hero row differs: there a camp flag of 7 is kept.
  EXPECT_EQ(p.Ending, 0);
  EXPECT_EQ(p.Legacy, 0);
  EXPECT_EQ(p.CampFlag, 0);
  EXPECT_EQ(p.SeasonTwoEnding, 0);
  // A region off the map: the caller stands on THE STRAND at 18,8.
  EXPECT_EQ(p.RegionX, 1);
  EXPECT_EQ(p.RegionY, 1);
  // The stored 10,5 lies inside a region's bounds, but it is replaced together with the region.
  EXPECT_EQ(p.PosX, 18);
  EXPECT_EQ(p.PosY, 8);
}

TEST(IslandRecord, APositionOffTheRegionIsTheStrandToo) {
  // Each pair is one step past one edge, with the other coordinate sound: columns run 1 to 37 and
  // rows 1 to 13. Region 2,0 is on the map, so the position alone causes the move.
  for (auto [x, y] : {std::pair<uint8_t, uint8_t>{0, 5}, {38, 5}, {5, 0}, {5, 14}}) {
    HandRecord r(324);
    r.Byte(221, 2).Byte(222, 0).Byte(223, x).Byte(224, y);
    const TIslandPlayer p = DecodePlayer(r.bytes);
    EXPECT_EQ(p.RegionX, 1) << int{x} << "," << int{y};
    EXPECT_EQ(p.PosX, 18);
    EXPECT_EQ(p.PosY, 8);
  }
}

}  // namespace
}  // namespace island
