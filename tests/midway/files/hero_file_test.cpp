/*
 * Checks the hero file, a row of fixed-size records naming the callers who finished, from the
 * bytes of one record up to whole-file reads and appends. HeroFixture supplies a record built
 * without EncodeHero, so the codec is measured against something independent of itself, and the
 * file tests reuse it as expected content. AddHero and ReadHeroes then run in a temporary
 * directory with a virtual clock that supplies the date. Several tests end by checking that
 * jamb.lck is gone, on success as well as after an error.
 */
#include "midway/files/hero_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/common/file_test_support.h"
#include "tests/support/virtual_clock.h"

namespace midway {
namespace {

// Stores the lowest byte first, whatever the byte order of the host: 20261231 is 0x0135296F and
// becomes 6F 29 35 01.
void Put32(HeroBytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A record written by hand at the documented offsets.
HeroBytes HeroFixture() {
  // Byte 0 is the name's length and the name follows from byte 1. The braces zero the rest, which
  // the round-trip comparison relies on.
  HeroBytes b{};
  b[0] = 3;
  b[1] = 'P';
  b[2] = 'a';
  b[3] = 't';
  b[36] = 2;
  Put32(b, 40, 20261231);
  return b;
}

std::string Bytes(const HeroBytes& b) { return std::string(b.begin(), b.end()); }

TEST(HeroRecordTest, DecodesFieldsAtTheirOffsetsAndEncodesBack) {
  const HeroBytes fixture = HeroFixture();
  const TMidwayHero hero = DecodeHero(fixture);
  EXPECT_EQ(hero.Name, "Pat");
  EXPECT_EQ(hero.Ending, 2);
  EXPECT_EQ(hero.CompletedOn, 20261231);
  EXPECT_EQ(EncodeHero(hero), fixture);
}

// Bytes 37 to 39 and 44 to 59 carry no field. Decoding drops what they hold, so encoding again
// must give back the fixture with zeros there.
TEST(HeroRecordTest, PaddingAndReservedBytesAreIgnoredOnReadAndZeroOnWrite) {
  HeroBytes dirty = HeroFixture();
  for (size_t i : {37, 38, 39}) dirty[i] = 0xAA;
  for (size_t i = 44; i < 60; ++i) dirty[i] = 0x55;
  EXPECT_EQ(EncodeHero(DecodeHero(dirty)), HeroFixture());
}

TEST(HeroFileTest, AddHeroAppendsRecordsInFinishingOrderWithTodaysStamp) {
  testfiles::TempDir dir;
  testsupport::VirtualClock clock;
  clock.SetLocalNow({2026, 12, 31, 23, 0, 0});
  AddHero(dir.path(), clock, "Pat", 2);
  // Moving the clock between the two calls gives each record its own date, so a stamp taken once
  // and reused would show up.
  clock.SetLocalNow({2027, 1, 2, 9, 0, 0});
  AddHero(dir.path(), clock, std::string(40, 'Z'), 3);

  const std::string bytes = testfiles::ReadFile(HeroFilePath(dir.path()));
  ASSERT_EQ(bytes.size(), 2 * kHeroRecordSize);
  // Pat's ending 2 and the date 2026-12-31 are the fixture's values, so the first record can be
  // compared byte for byte.
  EXPECT_EQ(bytes.substr(0, kHeroRecordSize), Bytes(HeroFixture()));
  const std::string second = bytes.substr(kHeroRecordSize);
  EXPECT_EQ(static_cast<uint8_t>(second[0]), 35);  // cut to 35 characters
  EXPECT_EQ(second.substr(1, 35), std::string(35, 'Z'));
  EXPECT_EQ(second[36], 3);
  EXPECT_EQ(second.substr(40, 4), std::string("\x16\x4c\x35\x01", 4));  // 20270102
  EXPECT_FALSE(std::filesystem::exists(dir / "jamb.lck"));
}

TEST(HeroFileTest, ReadHeroesIsEmptyWithoutAFileAndReadsOnlyTheFirst200) {
  testfiles::TempDir dir;
  testsupport::VirtualClock clock;
  std::vector<TMidwayHero> heroes;
  EXPECT_EQ(ReadHeroes(dir.path(), clock, heroes), 0);
  EXPECT_TRUE(heroes.empty());
  EXPECT_FALSE(std::filesystem::exists(HeroFilePath(dir.path())));

  std::string file;
  for (int i = 0; i < 250; ++i) {
    // Adding i soon leaves the calendar (20260101 + 31 is 20260132), which does no harm because
    // the date is encoded as a plain number.
    TMidwayHero hero{"Hero" + std::to_string(i), 1, 20260101 + i};
    const HeroBytes b = EncodeHero(hero);
    file.append(b.begin(), b.end());
  }
  testfiles::WriteFile(HeroFilePath(dir.path()), file);
  ASSERT_EQ(ReadHeroes(dir.path(), clock, heroes), 200);
  ASSERT_EQ(heroes.size(), 200u);
  // The limit keeps the front of the file: with 250 records, Hero0 to Hero199 are returned and the
  // last 50 are left out.
  EXPECT_EQ(heroes.front().Name, "Hero0");
  EXPECT_EQ(heroes.back().Name, "Hero199");
  EXPECT_FALSE(std::filesystem::exists(dir / "jamb.lck"));
}

// The hero file cut at every byte of a record: the boards read the whole records and the next
// hero is written at the next whole-record boundary, which makes the file whole again.
TEST(HeroFileTest, AFileCutAtAnyByteOfARecordKeepsTheBoardAndTheNextHero) {
  testfiles::TempDir dir;
  testsupport::VirtualClock clock;
  const HeroBytes pat = HeroFixture();
  const HeroBytes torn = EncodeHero(TMidwayHero{"Lost", 1, 20260101});
  // Starts at 1 and stops one short of a full record, so the tail is always incomplete. Even a cut
  // that holds the whole name "Lost" must not count as a hero.
  for (size_t cut = 1; cut < kHeroRecordSize; ++cut) {
    SCOPED_TRACE(cut);
    testfiles::WriteFile(HeroFilePath(dir.path()),
                         Bytes(pat) + std::string(torn.begin(), torn.begin() + cut));
    std::vector<TMidwayHero> heroes;
    ASSERT_EQ(ReadHeroes(dir.path(), clock, heroes), 1);
    EXPECT_EQ(heroes[0].Name, "Pat");
    EXPECT_TRUE(AddHero(dir.path(), clock, "Sam", 3));
    ASSERT_EQ(ReadHeroes(dir.path(), clock, heroes), 2);
    EXPECT_EQ(heroes[1].Name, "Sam");
    // Sam's record starts where the torn one did and covers it. Appending at the plain end of the
    // file would give two records plus cut bytes.
    EXPECT_EQ(testfiles::ReadFile(HeroFilePath(dir.path())).size(), 2 * kHeroRecordSize);
    EXPECT_FALSE(std::filesystem::exists(dir / "jamb.lck"));
  }
}

TEST(HeroFileTest, ACallerIsListedOnceHoweverOftenTheyWin) {
  testfiles::TempDir dir;
  testsupport::VirtualClock clock;
  EXPECT_TRUE(AddHero(dir.path(), clock, "Pat", 2));
  // Case and surrounding spaces don't make a new name, so nothing is added and the first ending,
  // 2, stays. "Patricia" only begins with the same letters and counts as someone else.
  EXPECT_FALSE(AddHero(dir.path(), clock, " PAT ", 3));
  EXPECT_TRUE(AddHero(dir.path(), clock, "Patricia", 1));
  std::vector<TMidwayHero> heroes;
  ASSERT_EQ(ReadHeroes(dir.path(), clock, heroes), 2);
  EXPECT_EQ(heroes[0].Name, "Pat");
  EXPECT_EQ(heroes[0].Ending, 2);
  EXPECT_EQ(heroes[1].Name, "Patricia");
}

TEST(HeroFileTest, FileErrorsThrowAndReleaseTheLock) {
  testfiles::TempDir dir;
  testsupport::VirtualClock clock;
  // A directory standing at the file's path makes opening it fail, unlike a missing file, which
  // reads as an empty list.
  std::filesystem::create_directory(HeroFilePath(dir.path()));
  std::vector<TMidwayHero> heroes;
  EXPECT_THROW(ReadHeroes(dir.path(), clock, heroes), std::runtime_error);
  EXPECT_THROW(AddHero(dir.path(), clock, "Pat", 1), std::runtime_error);
  EXPECT_FALSE(std::filesystem::exists(dir / "jamb.lck"));
}

}  // namespace
}  // namespace midway
