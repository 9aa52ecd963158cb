/*
 * Checks the code page 437 table in both directions and the stream filter that turns a door's
 * output into UTF-8. Filter tests feed the same stream whole, in two chunks or byte by byte and
 * expect equal results, because a write may end inside an escape sequence. The filter holds such
 * an unfinished sequence between Feed calls until the rest arrives or Reset drops it. Complete
 * music strings go to the callback and not to the output.
 */
#include "doorkit/cp437.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace doorkit {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The table gives glyphs even for 10 and 13, which the filter does not use: it passes those two
// through as line controls.
TEST(Cp437Table, GivesPcGlyphsIncludingTheLowRange) {
  struct Case {
    uint8_t byte;
    char32_t glyph;
  };
  const Case cases[] = {
      {1, U'☺'},   {3, U'♥'},   {7, U'•'},        {9, U'○'},   {10, U'◙'},  {13, U'♪'},
      {15, U'☼'},  {16, U'►'},  {21, U'§'},       {27, U'←'},  {31, U'▼'},  {32, U' '},
      {'A', U'A'}, {'|', U'|'}, {127, U'⌂'},      {128, U'Ç'}, {176, U'░'}, {179, U'│'},
      {196, U'─'}, {205, U'═'}, {219, U'█'},      {220, U'▄'}, {223, U'▀'}, {233, U'Θ'},
      {250, U'·'}, {254, U'■'}, {255, U'\u00A0'},
  };
  for (const auto& c : cases) {
    // The cast makes the message show a number; a uint8_t would print as a character.
    EXPECT_EQ(Cp437ToUnicode(c.byte), c.glyph) << "byte " << int{c.byte};
  }
}

TEST(Cp437Table, EncodesUtf8AndMapsBack) {
  EXPECT_EQ(Cp437ToUtf8('A'), "A");
  EXPECT_EQ(Cp437ToUtf8(21), "\xC2\xA7");       // §
  EXPECT_EQ(Cp437ToUtf8(1), "\xE2\x98\xBA");    // ☺
  EXPECT_EQ(Cp437ToUtf8(219), "\xE2\x96\x88");  // █
  EXPECT_EQ(Cp437ToUtf8(0), "");
  std::set<char32_t> seen;
  // Starts at 1 because byte 0 has no text and code point 0 does not map back. A repeated glyph
  // would make the reverse lookup ambiguous, so each insert must be new.
  for (int b = 1; b < 256; ++b) {
    const char32_t glyph = Cp437ToUnicode(static_cast<uint8_t>(b));
    EXPECT_TRUE(seen.insert(glyph).second) << "glyph of byte " << b << " repeated";
    EXPECT_EQ(UnicodeToCp437(glyph), static_cast<uint8_t>(b));
  }
  EXPECT_EQ(UnicodeToCp437(U'€'), std::nullopt);
  EXPECT_EQ(UnicodeToCp437(0), std::nullopt);
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// Music is listed without its introducer and its closing 0x0E.
struct FilterCase {
  const char* name;
  std::string input;
  std::string output;
  std::vector<std::string> music;
};

class Cp437FilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(Cp437FilterTest, TranslatesWholeAndInEveryTwoChunkSplit) {
  const FilterCase& c = GetParam();
  // Includes both ends, so an empty first chunk and an empty second one are tried as well. A new
  // filter for each split keeps state from leaking between them.
  for (std::size_t split = 0; split <= c.input.size(); ++split) {
    std::vector<std::string> music;
    Cp437ConsoleFilter filter([&music](std::string_view m) { music.emplace_back(m); });
    std::string out = filter.Feed(std::string_view(c.input).substr(0, split));
    // This overload appends to out, so the text of both chunks ends up joined.
    filter.Feed(std::string_view(c.input).substr(split), out);
    EXPECT_EQ(out, c.output) << "split at " << split;
    EXPECT_EQ(music, c.music) << "split at " << split;
    EXPECT_FALSE(filter.Pending());
  }
}

// A '|' starts music only directly after ESC [; in "\x1b[1|x" it ends an ordinary sequence.
// Dropping a sequence removes only what was read so far: after ESC ] the "0;t" prints and byte 7
// becomes a bullet. Literals are split after some hex escapes because a following digit or a
// letter from A to F would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Streams, Cp437FilterTest,
    ::testing::Values(FilterCase{"Ascii", "Step right up!", "Step right up!", {}},
                      FilterCase{"LowGlyphs", "\x01\x07\x09\x0C\x0F\x7F", "☺•○♀☼⌂", {}},
                      FilterCase{"LineControlsStay", "a\r\nb\bc", "a\r\nb\bc", {}},
                      FilterCase{"NulDropped", std::string("a\0b", 3), "ab", {}},
                      FilterCase{"HighBytes", "\xC9\xCD\xBB\xDB\xFE", "╔═╗█■", {}},
                      FilterCase{"CsiPassesUntouched",
                                 "\x1b[2J\x1b[1;33m\xDB\x1b[10;5H",
                                 "\x1b[2J\x1b[1;33m█\x1b[10;5H",
                                 {}},
                      FilterCase{"PrivateCsi", "\x1b[?25l", "\x1b[?25l", {}},
                      FilterCase{"EscWithOneChar",
                                 "\x1b"
                                 "7x\x1b"
                                 "8",
                                 "\x1b"
                                 "7x\x1b"
                                 "8",
                                 {}},
                      FilterCase{"MusicRemoved",
                                 "A\x1b[|T120O3C\x0e"
                                 "B",
                                 "AB",
                                 {"T120O3C"}},
                      FilterCase{"MusicWithBlanksAndBytes",
                                 "\x1b[|T180L16B O4C\x0e\x1b[|MFT90\x0e",
                                 "",
                                 {"T180L16B O4C", "MFT90"}},
                      FilterCase{"BarLaterInCsiIsAFinalByte", "\x1b[1|x", "\x1b[1|x", {}},
                      FilterCase{"StringIntroducerDropped", "\x1b]0;t\x07", "0;t•", {}},
                      FilterCase{"BrokenCsiDropped", "\x1b[1\x01z", "☺z", {}},
                      FilterCase{"EscBeforeControl", "\x1b\r", "\r", {}},
                      FilterCase{"EscEscRestarts", "\x1b\x1b[0m", "\x1b[0m", {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Cp437Filter, ByteByByteMatchesWhole) {
  const std::string stream =
      "\x1b[2J\x1b[1;1H\x1b[0;1;36m\x0f Jamboree \x0f\r\n\x1b[|T170O3L8CEGO4L4C\x0e"
      "\xC4\xC4\x1b[5;10H\x01\x1b"
      "7\xDB";
  std::vector<std::string> wholeMusic;
  Cp437ConsoleFilter whole([&](std::string_view m) { wholeMusic.emplace_back(m); });
  const std::string expected = whole.Feed(stream);

  std::vector<std::string> music;
  Cp437ConsoleFilter filter([&](std::string_view m) { music.emplace_back(m); });
  std::string out;
  // The view points at the loop variable, so it is valid only during this call.
  for (char c : stream) filter.Feed(std::string_view(&c, 1), out);
  EXPECT_EQ(out, expected);
  EXPECT_THAT(music, ElementsAre("T170O3L8CEGO4L4C"));
  EXPECT_EQ(music, wholeMusic);
}

TEST(Cp437Filter, HoldsAnUnfinishedSequence) {
  std::vector<std::string> music;
  Cp437ConsoleFilter filter([&](std::string_view m) { music.emplace_back(m); });
  EXPECT_EQ(filter.Feed("x\x1b[|T120"), "x");
  // The "x" came out at once, while the music waits for its 0x0E.
  EXPECT_TRUE(filter.Pending());
  EXPECT_THAT(music, IsEmpty());
  EXPECT_EQ(filter.Feed("C\x0eyz"), "yz");
  EXPECT_THAT(music, ElementsAre("T120C"));

  EXPECT_EQ(filter.Feed("\x1b[1;3"), "");
  filter.Reset();
  EXPECT_FALSE(filter.Pending());
  // After Reset the "1m" is plain text. Had the held "\x1b[1;3" survived, the two would have
  // joined into a colour sequence and come out as such.
  EXPECT_EQ(filter.Feed("1m"), "1m");
}

TEST(Cp437Filter, MusicWithoutCallbackIsStillRemoved) {
  Cp437ConsoleFilter filter;
  EXPECT_EQ(filter.Feed("a\x1b[|T120C\x0e"
                        "b"),
            "ab");
}

}  // namespace
}  // namespace doorkit
