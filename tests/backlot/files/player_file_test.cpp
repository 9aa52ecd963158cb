// jmb2play.dat: the 256-byte layout byte by byte, look-up and creation, the night rollover.
#include "backlot/files/player_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "backlot/files/hero_file.h"
#include "common/date_stamp.h"
#include "tests/backlot/backlot_fixture.h"

namespace backlot {
namespace {

// Pins down how a caller's record is stored and what happens to it across visits. The record tests
// work in memory, decoding a hand-built set of bytes, damaging it or rolling it to another night.
// The file tests load and save through a session in a directory of their own, then read the file
// back to see what was really written. The session keeps the record and its slot between load and
// save, so a load has to come first. The winners' file and the lock around file access are checked
// through the same fixture.
void Put32(PlayerBytes& b, size_t at, uint32_t v) {
  // Low byte first: 0x0605 is stored as 05 06 00 00.
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Every field set to a value of its own, at the documented offsets; reserved bytes zero.
PlayerBytes Fixture() {
  PlayerBytes b{};
  // The length byte is followed by 35 bytes for the name, which is why the next field starts at
  // 36.
  b[0] = 3;
  std::memcpy(&b[1], "Pat", 3);
  Put32(b, 36, 20260806);
  // The cast wraps -4 to 0xFFFFFFFC, so decoding has to read this field as signed.
  Put32(b, 40, static_cast<uint32_t>(-4));
  // Four arrays of six 32-bit values, 24 bytes each, fill offsets 44 to 139. Each array has its
  // own range of values, so a swapped array or index would show up.
  for (int i = 0; i < 6; ++i) {
    Put32(b, 44 + 4 * i, 10 + i);     // Plays
    Put32(b, 68 + 4 * i, 20 + i);     // Wins
    Put32(b, 92 + 4 * i, 300 + i);    // Best
    Put32(b, 116 + 4 * i, 4000 + i);  // BoothPoints
  }
  Put32(b, 140, 123456);
  // 201 does not fit a signed byte, so it also proves that the count is read as unsigned.
  b[144] = 3, b[145] = 4, b[146] = 5, b[147] = 201;
  Put32(b, 148, 0x0605);  // Keepsakes bits 0, 2, 9, 10
  b[152] = 0x15, b[153] = 7;
  b[154] = 1, b[156] = 1, b[159] = 1;  // eggs 1, 3, 6
  b[160] = 9;
  Put32(b, 164, 0x45);  // FishFreed, CoinNoticed... bits 0, 2, 6
  b[168] = 1, b[169] = 1, b[171] = 1;
  b[174] = 1;
  Put32(b, 176, 2);
  b[180] = 1, b[181] = 3;
  Put32(b, 184, 20261031);
  b[188] = 1, b[189] = 1, b[190] = 2;
  Put32(b, 192, 20261030);
  return b;
}

TEST(BacklotPlayerRecord, DecodesEveryFieldAtItsOffsetAndEncodesTheSameBytes) {
  const PlayerBytes fixture = Fixture();
  const TBacklotPlayer p = DecodePlayer(fixture);
  EXPECT_EQ(p.Name, "Pat");
  EXPECT_EQ(p.LastDay, 20260806);
  EXPECT_EQ(p.TicketsUsed, -4);
  EXPECT_EQ(p.Plays[5], 15);
  EXPECT_EQ(p.Wins[0], 20);
  EXPECT_EQ(p.Best[2], 302);
  EXPECT_EQ(p.BoothPoints[5], 4005);
  EXPECT_EQ(p.CareerPoints, 123456);
  EXPECT_EQ(p.Charm, 3);
  EXPECT_EQ(p.Nerve, 4);
  EXPECT_EQ(p.Luck, 5);
  EXPECT_EQ(p.CoinFlips, 201);
  EXPECT_TRUE(p.Holds(kSpentSparkler) && p.Holds(kBarkersCoin) && p.Holds(kHandMirror) &&
              p.Holds(kOttosParcel));
  EXPECT_FALSE(p.Holds(kBrassRing));
  EXPECT_EQ(p.LogPages, 0x15);
  EXPECT_EQ(p.GoldenStubs, 7);
  EXPECT_EQ(p.EggFound, (std::array<uint8_t, 6>{1, 0, 1, 0, 0, 1}));
  EXPECT_EQ(p.StoryVisit, 9);
  EXPECT_TRUE(p.Has(kFishFreed) && p.Has(kAlleyComplete) && p.Has(kParcelGiven));
  EXPECT_FALSE(p.Has(kFreeRideUsed));
  EXPECT_EQ(p.BoothOpen, (std::array<uint8_t, 6>{1, 1, 0, 1, 0, 0}));
  EXPECT_EQ(p.ClosingOpen, 1);
  EXPECT_EQ(p.ClosingTries, 2);
  EXPECT_EQ(p.SeasonComplete, 1);
  EXPECT_EQ(p.Ending, 3);
  EXPECT_EQ(p.CompletedOn, 20261031);
  EXPECT_EQ(p.MusicPref, 1);
  EXPECT_EQ(p.KeepsakesSeen, 1);
  EXPECT_EQ(p.MidwayEnding, 2);
  EXPECT_EQ(p.LastStoryDate, 20261030);
  // Encoding has to give back all 256 bytes, which covers the elements that the checks above do
  // not look at one by one.
  EXPECT_EQ(EncodePlayer(p), fixture);
}

// Bytes another program may have written are read within their ranges.
TEST(BacklotPlayerRecord, OutOfRangeBytesAreReadWithinTheirRanges) {
  PlayerBytes b = Fixture();
  b[0] = 200;                 // a name length above 35
  b[144] = 255, b[146] = 11;  // stats above 10
  Put32(b, 148, 0xFFFFFFFF);  // keepsake bits beyond the eleven
  b[152] = 0xFF;              // pages beyond five
  Put32(b, 164, 0xFFFFFFFF);  // flags beyond the seven
  b[181] = 9, b[190] = 4;     // endings outside 1..3
  b[154] = 7, b[168] = 2;     // flag bytes that are not 0 or 1
  const TBacklotPlayer p = DecodePlayer(b);
  // The length is cut to the size of the field, so the zero bytes after "Pat" count as part of the
  // name here.
  EXPECT_EQ(p.Name.size(), 35u);
  EXPECT_EQ(p.Charm, 10);
  EXPECT_EQ(p.Luck, 10);
  // Unknown bits are masked off and the known ones kept: eleven keepsakes leave 0x7FF, five pages
  // 0x1F, seven flags 0x7F.
  EXPECT_EQ(p.Keepsakes, 0x7FFu);
  EXPECT_EQ(p.LogPages, 0x1F);
  EXPECT_EQ(p.Flags, 0x7Fu);
  // Endings are not cut to the nearest valid value as the stats are; 9 and 4 both become 0, no
  // ending.
  EXPECT_EQ(p.Ending, 0);
  EXPECT_EQ(p.MidwayEnding, 0);
  // Any nonzero flag byte reads as 1, here from 7 and from 2.
  EXPECT_EQ(p.EggFound[0], 1);
  EXPECT_EQ(p.BoothOpen[0], 1);
}

TEST(BacklotPlayerRecord, NightRolloverClearsTicketsAndTheNightlyFlagsOnly) {
  TBacklotPlayer p = DecodePlayer(Fixture());
  p.Flags |= kFreeRideUsed | kLuckSaveUsed;
  // The same date changes nothing and returns false, so the caller can tell whether a new night
  // began.
  EXPECT_FALSE(RollNight(p, p.LastDay));
  EXPECT_TRUE(RollNight(p, 20260807));
  EXPECT_EQ(p.LastDay, 20260807);
  // The count was -4 before the rollover, so unused extra tickets lapse with the night just as
  // used ones are given back.
  EXPECT_EQ(p.TicketsUsed, 0);
  EXPECT_FALSE(p.Has(kFreeRideUsed) || p.Has(kLuckSaveUsed));
  EXPECT_TRUE(p.Has(kFishFreed) && p.Has(kAlleyComplete) && p.Has(kParcelGiven));
  EXPECT_TRUE(RollNight(p, 20260101)) << "a clock set back rolls over too";
}

class BacklotPlayerFile : public ::testing::Test, public BacklotBench {
 protected:
  BacklotPlayerFile() : BacklotBench(1) { AttachCaller(); }
  int32_t Load(const std::string& name) {
    // The slot is the record's position in the file, counted from 0, and is left in the session
    // for later saves.
    LoadBacklotPlayer(session, name);
    return session.PlayerSlot;
  }
};

TEST_F(BacklotPlayerFile, FirstVisitWritesARecordWithOnlyItsStartingFields) {
  EXPECT_EQ(Load("Pat"), 0);
  // Starts from a default record and sets four fields; comparing the encoded bytes then proves
  // that no other field was written with a value.
  TBacklotPlayer expected;
  expected.Name = "Pat";
  expected.BoothOpen[0] = 1;
  expected.StoryVisit = 1;
  expected.LastDay = common::TodayStamp(clock);
  EXPECT_EQ(EncodePlayer(StoredPlayer()), EncodePlayer(expected));
  EXPECT_EQ(testfiles::ReadFile(PlayerFilePath(dir.path())).size(), kPlayerRecordSize);
  EXPECT_FALSE(std::filesystem::exists(LockPath(dir.path())));
}

TEST_F(BacklotPlayerFile, NamesMatchWithoutCaseOrBlanksAndOnTheirFirst35Characters) {
  EXPECT_EQ(Load("Ann"), 0);
  EXPECT_EQ(Load("ANN "), 0);
  const std::string longName(40, 'x');
  EXPECT_EQ(Load(longName), 1);
  EXPECT_EQ(StoredPlayer(1).Name, std::string(35, 'x'));
  // The name is cut to 35 characters before the search as well, so the 40-character name finds its
  // stored short form and no second record is added.
  EXPECT_EQ(Load(longName), 1);
  EXPECT_EQ(Load(std::string(35, 'X') + "yyy"), 1);
  EXPECT_EQ(StoredPlayers().size(), 2u);
}

TEST_F(BacklotPlayerFile, ANewNightIsRolledOverAndSavedAtLoad) {
  // This date must differ from the bench clock's today, or the load would find nothing to roll
  // over.
  TBacklotPlayer p = NewBacklotPlayer("Pat", 20260805);
  p.TicketsUsed = 8;
  p.Flags = kLuckSaveUsed | kFreeRideUsed | kFishFreed;
  WriteRecords({p});
  Load("Pat");
  // Read from the file, not from the session: no save is called here, so the load must have
  // written the change itself.
  const TBacklotPlayer stored = StoredPlayer();
  EXPECT_EQ(stored.LastDay, common::TodayStamp(clock));
  EXPECT_EQ(stored.TicketsUsed, 0);
  EXPECT_EQ(stored.Flags, static_cast<uint32_t>(kFishFreed));
}

TEST_F(BacklotPlayerFile, SaveWritesOnlyTheCallersRecordAndNothingInTourMode) {
  WriteRecords({NewBacklotPlayer("Ann", common::TodayStamp(clock)),
                NewBacklotPlayer("Pat", common::TodayStamp(clock))});
  // Taken before the save so that Ann's record can be compared byte for byte; Pat's record starts
  // at offset 256.
  const std::string annBytes = testfiles::ReadFile(PlayerFilePath(dir.path())).substr(0, 256);
  Load("pat");
  session.player.CareerPoints = 77;
  SaveBacklotPlayer(session);
  EXPECT_EQ(StoredPlayer(1).CareerPoints, 77);
  EXPECT_EQ(testfiles::ReadFile(PlayerFilePath(dir.path())).substr(0, 256), annBytes);
  // Slot -1 marks tour mode: the record in memory may change, but saving must leave the file as it
  // was, still at 77.
  session.PlayerSlot = -1;
  session.player.CareerPoints = 99;
  SaveBacklotPlayer(session);
  EXPECT_EQ(StoredPlayer(1).CareerPoints, 77);
}

TEST_F(BacklotPlayerFile, BoardReadersSeeTheFirst200Records) {
  std::vector<TBacklotPlayer> many;
  for (int i = 0; i < 250; ++i) many.push_back(NewBacklotPlayer("caller" + std::to_string(i), 1));
  WriteRecords(many);
  const std::vector<TBacklotPlayer> read = ReadBacklotPlayers(dir.path(), clock);
  ASSERT_EQ(read.size(), 200u);
  // Records 0 to 199 are read, so the last one is caller199 and the remaining 50 are left out.
  EXPECT_EQ(read.back().Name, "caller199");
  EXPECT_FALSE(std::filesystem::exists(LockPath(dir.path()))) << "the lock is given back";
}

TEST_F(BacklotPlayerFile, HeroesAreAppendedInWinningOrder) {
  AppendBacklotHero(session, "  Pat", 2);
  AppendBacklotHero(session, std::string(40, 'h'), 3);
  const std::string bytes = testfiles::ReadFile(HeroFilePath(dir.path()));
  // Two records of 60 bytes each: the name's length at 0, up to 35 characters from 1, the ending
  // at 36. Leading blanks are kept, hence the length of 5.
  ASSERT_EQ(bytes.size(), 120u);
  EXPECT_EQ(bytes[0], 5);
  EXPECT_EQ(bytes.substr(1, 5), "  Pat");
  EXPECT_EQ(bytes[36], 2);
  const std::vector<TBacklotHero> heroes = ReadBacklotHeroes(dir.path(), clock);
  ASSERT_EQ(heroes.size(), 2u);
  EXPECT_EQ(heroes[1].Name, std::string(35, 'h'));
  EXPECT_EQ(heroes[1].Ending, 3);
  EXPECT_EQ(heroes[1].CompletedOn, common::TodayStamp(clock));
}

TEST_F(BacklotPlayerFile, AStaleLockDelaysTheAccessAboutFiveSecondsAndIsThenGone) {
  testfiles::WriteFile(LockPath(dir.path()), "lock\n");
  const int64_t start = clock.NowMs();
  Load("Pat");
  // The wait passes on the bench's clock, so the test itself does not sit through it. The bounds
  // allow for the length of the retry steps.
  EXPECT_GE(clock.NowMs() - start, 4000);
  EXPECT_LE(clock.NowMs() - start, 5100);
  EXPECT_FALSE(std::filesystem::exists(LockPath(dir.path())));
  EXPECT_EQ(StoredPlayers().size(), 1u);
}

TEST_F(BacklotPlayerFile, ATornFileIsReadAsWholeRecordsAndAppendedAtTheNextBoundary) {
  WriteRecords({NewBacklotPlayer("Ann", 20260806)});
  const std::string ann = testfiles::ReadFile(PlayerFilePath(dir.path()));
  // One whole record and 100 stray bytes make 356 bytes, which count as one record.
  testfiles::WriteFile(PlayerFilePath(dir.path()), ann + std::string(100, 'x'));
  EXPECT_EQ(Load("Pat"), 1);
  const std::string bytes = testfiles::ReadFile(PlayerFilePath(dir.path()));
  // The new record is written at offset 256, over the stray bytes. Writing at the end of the file
  // would put it at 356 and shift it off the record grid.
  ASSERT_EQ(bytes.size(), 2 * kPlayerRecordSize);
  EXPECT_EQ(bytes.substr(0, kPlayerRecordSize), ann);
  EXPECT_EQ(StoredPlayer(1).Name, "Pat");
  EXPECT_EQ(Load("Ann"), 0);
}

}  // namespace
}  // namespace backlot
