/*
 * Checks the player file, where a caller's slot number is the position of their fixed-size record.
 * The record tests compare the codec with bytes laid out by hand; the file tests then run
 * FindOrAddPlayer, WritePlayer and ReadAllPlayers on a temporary directory. FindOrAddPlayer hands
 * out the slot that WritePlayer needs later, and ReadAllPlayers shows what the boards would see.
 * Lock handling runs through the file tests: the lock file must be gone after an access, and the
 * virtual clock tells how long an access waited for it.
 */
#include "midway/files/player_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "common/lock_file.h"
#include "tests/common/file_test_support.h"
#include "tests/support/virtual_clock.h"

namespace midway {
namespace {

// Writes the lowest byte first regardless of the host, so 0x12345678 becomes 78 56 34 12.
void Put32(PlayerBytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A record written by hand at the documented offsets; every field has its own value.
PlayerBytes PlayerFixture() {
  // Starts from zeros, so the bytes between and after the fields stay 0. The encoder has to write
  // zeros there too, or the round trip would not match.
  PlayerBytes b{};
  b[0] = 3;
  b[1] = 'P';
  b[2] = 'a';
  b[3] = 't';
  Put32(b, 36, 20260806);
  Put32(b, 40, 5);
  // The number arrays hold six values of 4 bytes, 24 bytes in all, so those at 44, 68 and 92
  // follow each other without a gap. Different bases (10, 20, 30, 1000) reveal arrays that were
  // swapped, and adding i reveals elements out of order.
  for (size_t i = 0; i < 6; ++i) {
    Put32(b, 44 + 4 * i, 10 + i);
    Put32(b, 68 + 4 * i, 20 + i);
    Put32(b, 92 + 4 * i, 30 + i);
    Put32(b, 160 + 4 * i, 1000 + i);
    // BoothOpen gets 0 1 0 1 0 1 and EggFound 1 1 0 0 0 0; the patterns differ so that mixing up
    // the two neighbouring arrays fails the test.
    b[128 + i] = i % 2 ? 1 : 0;
    b[134 + i] = i < 2 ? 1 : 0;
  }
  // Four different bytes, so a wrong byte order can't go unnoticed.
  Put32(b, 116, 0x12345678);
  b[120] = 1;
  Put32(b, 124, 4);
  b[140] = 1;
  Put32(b, 144, 0xFFFFFFFE);  // -2
  b[148] = 1;
  b[149] = 3;
  Put32(b, 152, 20261231);
  b[156] = 1;
  return b;
}

// The date is fixed, so a second call with the same name gives identical bytes. Tests use this to
// rebuild a record and compare it with what the file holds.
PlayerBytes RecordNamed(std::string_view name) {
  TMidwayPlayer player;
  NewPlayer(player, name, 20260101);
  return EncodePlayer(player);
}

// Writes the file directly, without taking the lock, so a test can prepare content even while the
// lock is blocked.
void WriteRecords(const std::filesystem::path& path, const std::vector<PlayerBytes>& records) {
  std::string bytes;
  for (const PlayerBytes& r : records) bytes.append(r.begin(), r.end());
  testfiles::WriteFile(path, bytes);
}

TEST(PlayerRecordTest, DecodesFieldsAtTheirOffsetsAndEncodesBack) {
  const PlayerBytes fixture = PlayerFixture();
  const TMidwayPlayer p = DecodePlayer(fixture);
  EXPECT_EQ(p.Name, "Pat");
  EXPECT_EQ(p.LastDay, 20260806);
  EXPECT_EQ(p.TicketsUsed, 5);
  EXPECT_EQ(p.Plays, (std::array<int32_t, 6>{10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(p.Wins, (std::array<int32_t, 6>{20, 21, 22, 23, 24, 25}));
  EXPECT_EQ(p.Best, (std::array<int32_t, 6>{30, 31, 32, 33, 34, 35}));
  EXPECT_EQ(p.CareerPoints, 0x12345678);
  EXPECT_EQ(p.RangBell, 1);
  EXPECT_EQ(p.MazeExits, 4);
  EXPECT_EQ(p.BoothOpen, (std::array<uint8_t, 6>{0, 1, 0, 1, 0, 1}));
  EXPECT_EQ(p.EggFound, (std::array<uint8_t, 6>{1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(p.FinalUnlocked, 1);
  EXPECT_EQ(p.FinalAttempts, -2);
  EXPECT_EQ(p.SeasonComplete, 1);
  EXPECT_EQ(p.Ending, 3);
  EXPECT_EQ(p.CompletedOn, 20261231);
  EXPECT_EQ(p.MusicPref, 1);
  EXPECT_EQ(p.BoothPoints, (std::array<int32_t, 6>{1000, 1001, 1002, 1003, 1004, 1005}));
  // Comparing the whole record also covers the bytes that belong to no field, which the checks
  // above can't see.
  EXPECT_EQ(EncodePlayer(p), fixture);
}

TEST(PlayerRecordTest, NewPlayerKeepsFirst35BytesAsGiven) {
  TMidwayPlayer player;
  // A leftover value that NewPlayer has to clear: the expected record below has zeros at offset
  // 116.
  player.CareerPoints = 99;
  const std::string longName = " Pat" + std::string(40, 'x');
  NewPlayer(player, longName, 20260806);
  EXPECT_EQ(player.Name, longName.substr(0, 35));
  PlayerBytes expected{};
  // The given name has 44 characters. The first 35 are the four of " Pat" and 31 of the x's; the
  // leading space is stored and not trimmed.
  const std::string stored = " Pat" + std::string(31, 'x');
  expected[0] = 35;
  std::copy(stored.begin(), stored.end(), expected.begin() + 1);
  Put32(expected, 36, 20260806);
  // The first booth is open for a new player, and the other five flags stay 0.
  expected[128] = 1;
  EXPECT_EQ(EncodePlayer(player), expected);
}

// The clock starts at 0, so NowMs is exactly the time spent waiting. dir must stay declared before
// file and lock, because members are initialized in declaration order and both paths are built
// from it.
class PlayerFileTest : public ::testing::Test {
 protected:
  testfiles::TempDir dir;
  testsupport::VirtualClock clock{0};
  std::filesystem::path file = PlayerFilePath(dir.path());
  std::filesystem::path lock = LockPath(dir.path());
};

TEST_F(PlayerFileTest, FirstVisitAppendsAndLaterVisitsFindTheSameRecord) {
  WriteRecords(file, {RecordNamed("Ann"), RecordNamed("Bob")});
  TMidwayPlayer player;
  EXPECT_EQ(FindOrAddPlayer(dir.path(), clock, "Carol", player), 2);
  EXPECT_EQ(player.Name, "Carol");
  // RecordNamed stamps 20260101, so this date shows that the new record took its day from the
  // clock.
  EXPECT_EQ(player.LastDay, 20260806);
  EXPECT_EQ(player.BoothOpen[0], 1);
  EXPECT_EQ(std::filesystem::file_size(file), 3 * kPlayerRecordSize);
  // The same caller with other case and spaces is found at slot 2, and the unchanged file size
  // below proves that nothing was appended.
  EXPECT_EQ(FindOrAddPlayer(dir.path(), clock, " carol ", player), 2);
  EXPECT_EQ(FindOrAddPlayer(dir.path(), clock, "BOB", player), 1);
  EXPECT_EQ(player.Name, "Bob");
  EXPECT_EQ(std::filesystem::file_size(file), 3 * kPlayerRecordSize);
  EXPECT_FALSE(std::filesystem::exists(lock));
  // With the lock free, none of the accesses had to wait.
  EXPECT_EQ(clock.NowMs(), 0);
}

TEST_F(PlayerFileTest, NamesMatchByTheStoredRules) {
  WriteRecords(file, {RecordNamed("pat")});
  const std::string longName(40, 'L');
  struct Case {
    std::string name;
    int32_t slot;
  };
  // The cases share one file and depend on their order. The 40 L's are appended as slot 1, then
  // found there although only 35 were stored, so the lookup must cut the name as well. "Pa" is no
  // match for "pat" and becomes slot 2.
  const Case cases[] = {{"Pat", 0}, {"  Pat  ", 0}, {longName, 1}, {longName, 1}, {"Pa", 2}};
  for (const Case& c : cases) {
    TMidwayPlayer player;
    EXPECT_EQ(FindOrAddPlayer(dir.path(), clock, c.name, player), c.slot) << c.name;
  }
  TMidwayPlayer player;
  FindOrAddPlayer(dir.path(), clock, longName, player);
  EXPECT_EQ(player.Name, std::string(35, 'L'));
}

TEST_F(PlayerFileTest, MissingFileIsCreated) {
  TMidwayPlayer player;
  EXPECT_EQ(FindOrAddPlayer(dir.path(), clock, "Pat", player), 0);
  EXPECT_EQ(std::filesystem::file_size(file), kPlayerRecordSize);
}

TEST_F(PlayerFileTest, WritePlayerReplacesOneWholeRecord) {
  WriteRecords(file, {RecordNamed("Ann"), RecordNamed("Bob"), RecordNamed("Cy")});
  // Starts from the fixture because its fields are filled, so a write that left out part of the
  // record would differ from the expected bytes.
  TMidwayPlayer bob = DecodePlayer(PlayerFixture());
  bob.Name = "Bob";
  WritePlayer(dir.path(), clock, 1, bob);
  const std::string bytes = testfiles::ReadFile(file);
  ASSERT_EQ(bytes.size(), 3 * kPlayerRecordSize);
  const PlayerBytes written = EncodePlayer(bob);
  // A record is 192 bytes, so slot 1 covers 192 to 383. The neighbours on both sides are compared
  // too, to catch a write that starts early or runs over.
  EXPECT_EQ(bytes.substr(192, 192), std::string(written.begin(), written.end()));
  const PlayerBytes ann = RecordNamed("Ann"), cy = RecordNamed("Cy");
  EXPECT_EQ(bytes.substr(0, 192), std::string(ann.begin(), ann.end()));
  EXPECT_EQ(bytes.substr(384), std::string(cy.begin(), cy.end()));
  EXPECT_FALSE(std::filesystem::exists(lock));
}

// Every failure leaves the file as it was and the lock file gone.
TEST_F(PlayerFileTest, FileErrorsThrowAndReleaseTheLock) {
  TMidwayPlayer player;
  // A directory in the file's place makes the file impossible to open, for the lookup as well as
  // for the boards.
  std::filesystem::create_directory(file);
  EXPECT_THROW(FindOrAddPlayer(dir.path(), clock, "Pat", player), std::runtime_error);
  EXPECT_FALSE(std::filesystem::exists(lock));
  std::vector<TMidwayPlayer> all;
  EXPECT_THROW(ReadAllPlayers(dir.path(), clock, all), std::runtime_error);
  EXPECT_FALSE(std::filesystem::exists(lock));

  std::filesystem::remove(file);
  // Unlike FindOrAddPlayer, WritePlayer doesn't create a missing file; it only replaces a record
  // that exists.
  EXPECT_THROW(WritePlayer(dir.path(), clock, 0, player), std::runtime_error);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(std::filesystem::exists(lock));

  WriteRecords(file, {RecordNamed("Ann")});
  // One record means slot 0 is the only valid one. Slot 1 is just past the end and must be
  // refused, not appended.
  EXPECT_THROW(WritePlayer(dir.path(), clock, 1, player), std::runtime_error);
  EXPECT_EQ(std::filesystem::file_size(file), kPlayerRecordSize);
  EXPECT_FALSE(std::filesystem::exists(lock));
}

TEST_F(PlayerFileTest, BoardsSeeTheFirst200Records) {
  std::vector<TMidwayPlayer> all;
  EXPECT_EQ(ReadAllPlayers(dir.path(), clock, all), 0);
  // Reading the boards leaves a missing file missing; it counts as zero players.
  EXPECT_FALSE(std::filesystem::exists(file));

  std::vector<PlayerBytes> records;
  for (int i = 0; i < 250; ++i) records.push_back(RecordNamed("caller" + std::to_string(i)));
  WriteRecords(file, records);
  EXPECT_EQ(ReadAllPlayers(dir.path(), clock, all), 200);
  ASSERT_EQ(all.size(), 200u);
  EXPECT_EQ(all.front().Name, "caller0");
  EXPECT_EQ(all.back().Name, "caller199");
  EXPECT_FALSE(std::filesystem::exists(lock));
}

TEST_F(PlayerFileTest, StaleLockDelaysTheFirstAccessOnly) {
  // An empty lock file names no holder, so the access waits until it counts as stale. All of that
  // wait is virtual time.
  testfiles::WriteFile(lock, "");
  TMidwayPlayer player;
  FindOrAddPlayer(dir.path(), clock, "Pat", player);
  EXPECT_EQ(clock.NowMs(), common::kLockStaleMs);
  EXPECT_FALSE(std::filesystem::exists(lock));
  FindOrAddPlayer(dir.path(), clock, "Pat", player);
  // The clock hasn't moved since the first access, so the second one found no lock in its way.
  EXPECT_EQ(clock.NowMs(), common::kLockStaleMs);
}

// The lock cannot be had: the access fails and nothing is written without it.
TEST_F(PlayerFileTest, NothingIsWrittenWithoutTheLock) {
  // A directory at the lock's path can't be taken over like a stale lock file. The access gives up
  // at once, as the clock still at 0 shows at the end.
  std::filesystem::create_directory(lock);
  TMidwayPlayer player;
  EXPECT_THROW(FindOrAddPlayer(dir.path(), clock, "Pat", player), common::LockError);
  EXPECT_FALSE(std::filesystem::exists(file));
  WriteRecords(file, {RecordNamed("Ann")});
  EXPECT_THROW(WritePlayer(dir.path(), clock, 0, DecodePlayer(PlayerFixture())), common::LockError);
  const PlayerBytes ann = RecordNamed("Ann");
  // The fixture's data must not have reached the file; Ann's record is still there byte for byte.
  EXPECT_EQ(testfiles::ReadFile(file), std::string(ann.begin(), ann.end()));
  EXPECT_EQ(clock.NowMs(), 0);
}

// The file cut at every byte of a record (an append stopped by a full disk or a kill): a known
// caller plays on with their record, the boards see the whole records, and a new caller is
// written at the next whole-record boundary, which makes the file whole again.
TEST_F(PlayerFileTest, AFileCutAtAnyByteOfARecordKeepsEveryCallerPlaying) {
  const PlayerBytes ann = RecordNamed("Ann"), bob = RecordNamed("Bob");
  // The file is written anew for each cut, so one round doesn't affect the next. Lengths run from
  // one byte to one short of a full record.
  for (size_t cut = 1; cut < kPlayerRecordSize; ++cut) {
    SCOPED_TRACE(cut);
    testfiles::WriteFile(
        file, std::string(ann.begin(), ann.end()) + std::string(bob.begin(), bob.begin() + cut));
    std::vector<TMidwayPlayer> all;
    // Only Ann counts, even when the cut leaves Bob's whole name readable.
    EXPECT_EQ(ReadAllPlayers(dir.path(), clock, all), 1);
    TMidwayPlayer player;
    ASSERT_EQ(FindOrAddPlayer(dir.path(), clock, "ann", player), 0);
    player.TicketsUsed = 4;
    WritePlayer(dir.path(), clock, 0, player);
    // Updating slot 0 leaves the torn tail alone: it is neither trimmed nor filled up.
    EXPECT_EQ(std::filesystem::file_size(file), kPlayerRecordSize + cut);

    // Carol gets slot 1, the place where Bob's partial record began, since slots count whole
    // records only.
    ASSERT_EQ(FindOrAddPlayer(dir.path(), clock, "Carol", player), 1);
    ASSERT_EQ(ReadAllPlayers(dir.path(), clock, all), 2);
    EXPECT_EQ(std::filesystem::file_size(file), 2 * kPlayerRecordSize);
    EXPECT_EQ(all[0].Name, "Ann");
    EXPECT_EQ(all[0].TicketsUsed, 4);
    // Her stored record equals the one handed back to the caller, so no bytes of Bob's remain
    // mixed into it.
    EXPECT_EQ(EncodePlayer(all[1]), EncodePlayer(player));
    EXPECT_EQ(all[1].Name, "Carol");
    EXPECT_FALSE(std::filesystem::exists(lock));
  }
}

}  // namespace
}  // namespace midway
