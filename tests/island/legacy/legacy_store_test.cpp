/*
 * Covers the legacy store end to end: WriteLegacy puts each mark in a file of 96-byte records and,
 * for the kinds meant to be read, adds a line to a text file. TakeCache works from the records and
 * marks them as taken, while BoothNameFor, CountLegacy and ReadLegacyLine give back what was
 * written for others to read. The tests look at the raw bytes of both files as well as at the
 * answers.
 */
#include "island/legacy/legacy_store.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "island/files/player_file.h"
#include "island/legacy/legacy_record.h"
#include "tests/island/files/record_bytes.h"
#include "tests/island/island_bench.h"

namespace island {
namespace {

class LegacyTest : public CallerTest {
 protected:
  // Another caller, on file, leaves a mark.
  void LeaveAs(const std::string& name, int kind, int booth, const std::string& text) {
    // WriteLegacy signs a mark with the session's name, so the name is borrowed for one call. Name
    // and slot are put back afterwards, or later calls would act as the other caller.
    const std::string me = session.player.Name;
    const int32_t slot = session.PlayerSlot;
    session.player.Name = name;
    WriteLegacy(session, kind, booth, text);
    session.player.Name = me;
    session.PlayerSlot = slot;
  }
  std::string Text() const { return testfiles::ReadFile(LegacyTextPath(dir.path())); }
  std::string Records() const { return testfiles::ReadFile(LegacyFilePath(dir.path())); }
};

TEST(LegacyRecord, ByteForByte) {
  HandRecord r(96);
  // Fields by offset: name 0, kind 36, booth 37, taken 38, taker 39, date 76 as a little-endian
  // number. Encoding must give back the same 96 bytes, including the zeros in the unused tail.
  r.Name(0, "Marina Vell").Byte(36, 2).Byte(37, 0).Byte(38, 1).Name(39, "Pat").Le32(76, 20260904);
  const TLegacyEntry entry = DecodeLegacy(r.bytes);
  EXPECT_EQ(entry.Name, "Marina Vell");
  EXPECT_EQ(entry.Kind, 2);
  EXPECT_EQ(entry.Taken, 1);
  EXPECT_EQ(entry.TakenBy, "Pat");
  EXPECT_EQ(entry.Date, 20260904);
  const LegacyBytes encoded = EncodeLegacy(entry);
  EXPECT_EQ(std::vector<uint8_t>(encoded.begin(), encoded.end()), r.bytes);
}

TEST_F(LegacyTest, AMarkIsARecordAndALine) {
  WriteLegacy(session, kNamedBooth, 3, "Gull's Rest");
  WriteLegacy(session, kLeftCache, 0, "");
  WriteLegacy(session, kCarvedRail, 0, "was here");
  // Three marks make three records but two lines: a cache has no words to show, so it exists as a
  // record alone.
  EXPECT_EQ(Text(), "BOOTH3|Pat|2026-09-04|Gull's Rest\nRAIL|Pat|2026-09-04|was here\n");
  const std::string records = Records();
  ASSERT_EQ(records.size(), 3u * 96u);
  HandRecord first(96);
  first.Name(0, "Pat").Byte(36, 1).Byte(37, 3).Le32(76, 20260904);
  EXPECT_EQ(std::vector<uint8_t>(records.begin(), records.begin() + 96), first.bytes);
  EXPECT_EQ(records[96 + 36], 2);
  EXPECT_EQ(records[96 + 37], 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "jamb3.lck"));
}

TEST_F(LegacyTest, ATourWritesNothingAndFindsNoCache) {
  LeaveAs("Ann", kLeftCache, 0, "");
  const std::string before = Records();
  // The slot is changed after Ann's cache is on file, so the refusal below comes from the tour and
  // not from an empty store.
  session.PlayerSlot = -1;
  WriteLegacy(session, kCarvedRail, 0, "tour");
  std::string giver;
  EXPECT_FALSE(TakeCache(session, giver));
  EXPECT_EQ(Records(), before);
  EXPECT_FALSE(std::filesystem::exists(LegacyTextPath(dir.path())));
}

TEST_F(LegacyTest, CachesGoOldestFirstOncePerCacheNeverToTheirGiver) {
  LeaveAs("pAT", kLeftCache, 0, "");  // the caller's own, in another case
  LeaveAs("Ann", kLeftCache, 0, "");
  LeaveAs("Lee", kLeftCache, 0, "");
  std::string giver;
  // Records lie in the order they were left: Pat's at byte 0, Ann's at 96, Lee's at 192. Pat's own
  // is passed over although it is spelled pAT, so Ann's goes first.
  EXPECT_TRUE(TakeCache(session, giver));
  EXPECT_EQ(giver, "Ann");
  EXPECT_TRUE(TakeCache(session, giver));
  EXPECT_EQ(giver, "Lee");
  EXPECT_FALSE(TakeCache(session, giver));
  const std::string records = Records();
  // Byte 38 of the first record is its Taken mark. Passing over a cache must not use it up.
  EXPECT_EQ(records[38], 0);  // Pat's own cache still waits
  const TLegacyEntry ann =
      DecodeLegacy(std::vector<uint8_t>(records.begin() + 96, records.begin() + 192));
  EXPECT_EQ(ann.Taken, 1);
  EXPECT_EQ(ann.TakenBy, "Pat");
}

TEST_F(LegacyTest, TheFirstNamingOfABoothWins) {
  LeaveAs("Ann", kNamedBooth, 3, "Ann's Folly");
  LeaveAs("Lee", kNamedBooth, 3, "Lee's Luck");
  std::string name, text;
  // A booth keeps its earliest name, unlike the other readers, where index 0 is the newest line.
  ASSERT_TRUE(BoothNameFor(session, 3, name, text));
  EXPECT_EQ(name, "Ann");
  EXPECT_EQ(text, "Ann's Folly");
  EXPECT_FALSE(BoothNameFor(session, 2, name, text));
}

TEST_F(LegacyTest, ReadersSeeTheNewestLinesOnceThereAreMoreThan200) {
  std::string lines;
  for (int i = 0; i < 250; ++i)
    lines += "JIM|J" + std::to_string(i) + "|2026-09-01|line " + std::to_string(i) + "\n";
  testfiles::WriteFile(LegacyTextPath(dir.path()), lines);
  WriteLegacy(session, kTaughtJim, 0, "Trade up, friend.");
  // There are 251 lines, of which the newest 200 are kept. Index 0 is Pat's, and index 199 is
  // J(250 - 199) = J51, so J0 to J50 are gone.
  EXPECT_EQ(CountLegacy(session, kTaughtJim), 200);
  std::string name, text;
  ASSERT_TRUE(ReadLegacyLine(session, kTaughtJim, 0, name, text));
  EXPECT_EQ(name, "Pat");
  EXPECT_EQ(text, "Trade up, friend.");
  ASSERT_TRUE(ReadLegacyLine(session, kTaughtJim, 199, name, text));
  EXPECT_EQ(name, "J51");
  EXPECT_FALSE(ReadLegacyLine(session, kTaughtJim, 200, name, text));
  EXPECT_FALSE(ReadLegacyLine(session, kCarvedRail, 0, name, text));
}

TEST_F(LegacyTest, ALineIsNeverJoinedToATornOne) {
  testfiles::WriteFile(LegacyTextPath(dir.path()), "RAIL|Ann|2026-09-01|cut sho");
  WriteLegacy(session, kCarvedRail, 0, "whole");
  // The writer ends the torn line before adding its own. The torn one still has three bars and
  // some text, so it counts as a carving too.
  EXPECT_EQ(Text(), "RAIL|Ann|2026-09-01|cut sho\nRAIL|Pat|2026-09-04|whole\n");
  EXPECT_EQ(CountLegacy(session, kCarvedRail), 2);
}

TEST_F(LegacyTest, ABarredNameCannotSpoofAnotherLine) {
  session.player.Name = "X|2026|fake|RAIL|Ann";
  WriteLegacy(session, kCarvedRail, 0, "mine\nJIM|Ann|2026-09-01|spoof");
  std::string name, text;
  ASSERT_TRUE(ReadLegacyLine(session, kCarvedRail, 0, name, text));
  // Bars and line breaks are removed from both fields before writing. Left in, the bars would
  // shift the fields and the line break would start a forged JIM line.
  EXPECT_EQ(name, "X2026fakeRAILAnn");
  EXPECT_EQ(text, "mineJIMAnn2026-09-01spoof");
  EXPECT_EQ(CountLegacy(session, kTaughtJim), 0);
}

}  // namespace
}  // namespace island
