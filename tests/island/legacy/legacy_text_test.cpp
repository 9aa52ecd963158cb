/*
 * Tests the text form of the legacy marks without a session. FormatLegacyLine cleans the fields
 * and joins them with bars, ParseLegacyLine splits and cleans them again, and TLegacyIndex keeps
 * what was read by kind. ReadLegacyText runs a whole file through the last two, passing over what
 * it cannot use.
 */
#include "island/legacy/legacy_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/common/file_test_support.h"

namespace island {
namespace {

TEST(LegacyLine, WrittenWithCleanedFields) {
  // Blanks around the words are trimmed. The booth number is joined to the kind word for kind 1
  // but not for kinds 3 and 4.
  EXPECT_EQ(FormatLegacyLine(1, 3, "Marina Vell", 20260904, "  Gull's Rest "),
            "BOOTH3|Marina Vell|2026-09-04|Gull's Rest");
  EXPECT_EQ(FormatLegacyLine(3, 0, "Pat", 20261231, "was here"), "RAIL|Pat|2026-12-31|was here");
  EXPECT_EQ(FormatLegacyLine(4, 0, "Pat", 20260904, "Trade up, friend."),
            "JIM|Pat|2026-09-04|Trade up, friend.");
  // A name full of separators and escape bytes cannot shift the fields or reach a terminal.
  EXPECT_EQ(FormatLegacyLine(3, 0, "Ev|il\x1b[2J|RAIL", 20260904, "hi|\x07there"),
            "RAIL|Evil[2JRAIL|2026-09-04|hithere");
}

TEST(LegacyLine, ReadBySplittingAtTheFirstThreeBars) {
  // The kind is put in capitals and the fields are trimmed. Bars after the third belong to the
  // words, so a|b|c stays whole.
  const auto line = ParseLegacyLine(" rail | Pat |2026-09-04| a|b|c ");
  ASSERT_TRUE(line);
  EXPECT_EQ(line->Kind, "RAIL");
  EXPECT_EQ(line->Name, "Pat");
  EXPECT_EQ(line->Text, "a|b|c");
}

TEST(LegacyLine, WhatIsNotALegacyLine) {
  // In turn: nothing at all, no third bar, no name, no words, words that are all blanks, and no
  // bars.
  for (const char* text : {"", "RAIL|Pat|2026-09-04", "RAIL||2026-09-04|words", "RAIL|Pat|x|",
                           "RAIL|Pat|x|   ", "garbage without bars"}) {
    EXPECT_FALSE(ParseLegacyLine(text)) << text;
  }
}

TEST(LegacyLine, ControlBytesReadBackAreTakenOut) {
  const auto line = ParseLegacyLine("JIM|Ma\x1b[31mx|d|hel\x0elo\x07");
  ASSERT_TRUE(line);
  EXPECT_EQ(line->Name, "Ma[31mx");
  EXPECT_EQ(line->Text, "hello");
}

TEST(LegacyIndex, KeepsTheNewest200OfEachKind) {
  TLegacyIndex index;
  for (int i = 0; i < 450; ++i) {
    index.Add({"RAIL", "carver" + std::to_string(i), "line " + std::to_string(i)});
  }
  index.Add({"JIM", "Pat", "Trade up."});
  EXPECT_EQ(index.Count(3), 200);
  // The last of 450 is carver449, and 199 places back is 449 - 199 = 250. The JIM line is counted
  // apart and pushes no carving out.
  EXPECT_EQ(index.Newest(3, 0)->Name, "carver449");
  EXPECT_EQ(index.Newest(3, 199)->Name, "carver250");
  EXPECT_FALSE(index.Newest(3, 200));
  EXPECT_FALSE(index.Newest(3, -1));
  EXPECT_EQ(index.Count(4), 1);
  EXPECT_EQ(index.Count(1), 0);
  EXPECT_EQ(index.Count(2), 0);
}

TEST(LegacyIndex, KindsMatchByTheirBeginningAndBoothsByTheWholeWord) {
  TLegacyIndex index;
  index.Add({"BOOTH3", "Ann", "Ann's Place"});
  index.Add({"BOOTH3", "Pat", "Pat's Place"});
  index.Add({"BOOTH33", "Lee", "Not booth three"});
  index.Add({"RAILING", "Kim", "counts as rail"});
  index.Add({"GULL", "Kim", "ignored"});
  EXPECT_EQ(index.BoothName(3)->Name, "Ann");
  EXPECT_EQ(index.BoothName(3)->Text, "Ann's Place");
  EXPECT_FALSE(index.BoothName(4));
  EXPECT_FALSE(index.BoothName(7));
  // Counting goes by how the word begins, so BOOTH33 is counted with both BOOTH3 lines, while
  // BoothName(3) needs the exact word and takes the first match.
  EXPECT_EQ(index.Count(1), 3);
  EXPECT_EQ(index.Count(3), 1);
}

TEST(LegacyTextFile, GarbageLongLinesAndTornEndsAreSkipped) {
  testfiles::TempDir dir;
  std::string text = "RAIL|Ann|2026-09-01|first\r\n";
  // The length 6 is given because the string begins with a zero byte, which would otherwise end it
  // at once.
  text += std::string("\x00\xff\x1b|\x01\n", 6);
  // A name of 1,048,576 characters: the line is dropped, and reading must pick up again at the
  // next one.
  text += "RAIL|" + std::string(1 << 20, 'x') + "|2026-09-01|huge\n";
  text += "RAIL|Bo|2026-09-02|second\n";
  text += "JIM|Cy|2026-09-02|no line end";
  testfiles::WriteFile(dir / "legacy.txt", text);
  const TLegacyIndex index = ReadLegacyText(dir / "legacy.txt");
  EXPECT_EQ(index.Count(3), 2);
  EXPECT_EQ(index.Newest(3, 0)->Name, "Bo");
  EXPECT_EQ(index.Newest(3, 1)->Text, "first");
  EXPECT_EQ(index.Newest(4, 0)->Text, "no line end");
  EXPECT_EQ(ReadLegacyText(dir / "missing.txt").Count(3), 0);
}

}  // namespace
}  // namespace island
