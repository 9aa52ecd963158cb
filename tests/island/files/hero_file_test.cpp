/*
 * Checks the 60-byte rows that record finished callers, first as bytes and then as a file. The
 * codec tests compare against a row laid out by hand, so a mistake made alike in encoding and
 * decoding still shows. The file tests go through a session: AddHero appends, LoadAllHeroes reads
 * back, and ResumeHeroRow adds a finisher's row if it is not there yet.
 */
#include "island/files/hero_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "island/files/player_file.h"
#include "tests/island/files/record_bytes.h"
#include "tests/island/island_bench.h"

namespace island {
namespace {

// The name takes bytes 0 to 35, a length and up to 35 characters; the four single bytes follow,
// and the date starts at 40, low byte first.
std::vector<uint8_t> HeroFixture() {
  HandRecord r(60);
  r.Name(0, "Marina Vell").Byte(36, 3).Byte(37, 4).Byte(38, 6).Byte(39, 87).Le32(40, 20260904);
  return r.bytes;
}

TEST(IslandHeroRow, ByteForByte) {
  const TIslandHero hero = DecodeHero(HeroFixture());
  EXPECT_EQ(hero.Name, "Marina Vell");
  EXPECT_EQ(hero.Ending, 3);
  EXPECT_EQ(hero.Legacy, 4);
  EXPECT_EQ(hero.CampFlag, 6);
  EXPECT_EQ(hero.JournalPercent, 87);
  EXPECT_EQ(hero.Date, 20260904);
  const HeroBytes encoded = EncodeHero(hero);
  EXPECT_EQ(std::vector<uint8_t>(encoded.begin(), encoded.end()), HeroFixture());
}

TEST(IslandHeroRow, OutOfRangeBytesReadSafely) {
  HandRecord r(60);
  // An ending of 9 or a legacy of 200 falls back to 0, while a percentage of 250 is cut to 100.
  r.Name(0, "X").Byte(36, 9).Byte(37, 200).Byte(38, 7).Byte(39, 250);
  const TIslandHero hero = DecodeHero(r.bytes);
  EXPECT_EQ(hero.Ending, 0);
  EXPECT_EQ(hero.Legacy, 0);
  EXPECT_EQ(hero.CampFlag, 7) << "kept as stored: the board names it modulo 7";
  EXPECT_EQ(hero.JournalPercent, 100);
}

class HeroFileTest : public CallerTest {
 protected:
  std::filesystem::path File() const { return dir / "jmb3hero.dat"; }
};

TEST_F(HeroFileTest, RowsAreAppendedInFinishingOrder) {
  AddHero(session, "  Marina Vell  ", 3, 4, 6, 87);
  AddHero(session, "Pat", 1, 0, 0, 40);
  AddHero(session, "Marina Vell", 2, 1, 1, 90);
  const std::string bytes = testfiles::ReadFile(File());
  ASSERT_EQ(bytes.size(), 180u);
  // The name was given with spaces round it, but the stored row equals the fixture's bare name, so
  // AddHero trims.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 60), HeroFixture());
  const std::vector<TIslandHero> heroes = LoadAllHeroes(session, 199);
  ASSERT_EQ(heroes.size(), 3u);
  EXPECT_EQ(heroes[1].Name, "Pat");
  EXPECT_EQ(heroes[2].Ending, 2);
  // The second argument is the highest index to read, not a count, so 0 still gives one row.
  EXPECT_EQ(LoadAllHeroes(session, 0).size(), 1u);
}

TEST_F(HeroFileTest, AFinishWithoutItsRowGetsItOnTheNextVisit) {
  session.player.Finished = 1;
  session.player.Ending = 2;
  session.player.Legacy = 3;
  session.player.FinishedDate = 20260901;
  ResumeHeroRow(session);
  // The second call must find the row the first one wrote; otherwise there would be two.
  ResumeHeroRow(session);
  const std::vector<TIslandHero> heroes = LoadAllHeroes(session, 199);
  ASSERT_EQ(heroes.size(), 1u);
  EXPECT_EQ(heroes[0].Name, "Pat");
  EXPECT_EQ(heroes[0].Ending, 2);
  EXPECT_EQ(heroes[0].Legacy, 3);
  // The row carries the stored finishing date, not the day of the later visit.
  EXPECT_EQ(heroes[0].Date, 20260901);
}

TEST_F(HeroFileTest, NoRowForACallerStillPlaying) {
  ResumeHeroRow(session);
  EXPECT_FALSE(std::filesystem::exists(File()));
}

}  // namespace
}  // namespace island
