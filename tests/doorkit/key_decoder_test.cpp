/*
 * Feeds bytes with made-up times to a KeyDecoder and compares the keys that come out, mainly to
 * pin down when ESC is a key and when it starts an arrow sequence. Decode runs one table row: it
 * feeds the bytes, advances the time to endAt and then empties the key queue. No real time passes,
 * so the limits can be tested to the millisecond.
 */
#include "doorkit/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace doorkit {
namespace {

struct Timed {
  int64_t at;
  std::string bytes;
};

struct DecoderCase {
  const char* name;
  std::vector<Timed> input;
  int64_t endAt;  // the decoder is told this time has come, with no more input
  std::vector<DecodedKey> keys;
};

std::vector<DecodedKey> Decode(const DecoderCase& c, bool zeroPrefixed = false) {
  KeyDecoder d(zeroPrefixed);
  std::vector<DecodedKey> out;
  for (const auto& t : c.input) {
    for (char b : t.bytes) d.Feed(static_cast<uint8_t>(b), t.at);
  }
  // Time has to move on without input for a waiting ESC to be settled: at 500 it comes out as key
  // 27, at 499 it is still held back.
  d.Advance(c.endAt);
  while (d.HasKey()) out.push_back(d.Pop());
  return out;
}

// The wait restarts with a byte that continues the sequence: ESC at 0, "[" at 499 and "A" at 998
// still make an arrow, since neither gap reaches 500. An unfinished or unknown ESC [ sequence
// yields no key at all.
const DecoderCase kDecoderCases[] = {
    {"plain keys", {{0, "aZ1\r"}}, 0, {{'a', false}, {'Z', false}, {'1', false}, {13, false}}},
    {"arrows", {{0, "\x1b[A\x1b[B\x1b[C\x1b[D"}}, 0,
     {{72, true}, {80, true}, {77, true}, {75, true}}},
    {"arrow bytes within the wait", {{0, "\x1b"}, {499, "["}, {998, "A"}}, 998, {{72, true}}},
    {"lone ESC after the wait", {{0, "\x1b"}}, 500, {{27, false}}},
    {"lone ESC still pending before the wait", {{0, "\x1b"}}, 499, {}},
    {"ESC then another byte", {{0, "\x1bx"}}, 0, {{27, false}, {'x', false}}},
    {"ESC then ESC", {{0, "\x1b\x1b"}}, 500, {{27, false}, {27, false}}},
    {"ESC [ x swallowed", {{0, "\x1b[x"}, {1, "k"}}, 1, {{'k', false}}},
    {"ESC [ then nothing swallowed", {{0, "\x1b["}}, 500, {}},
    {"byte after the wait is a key of its own", {{0, "\x1b"}, {500, "["}, {501, "A"}}, 501,
     {{27, false}, {'[', false}, {'A', false}}},
    {"ESC O A is not an arrow", {{0, "\x1bOA"}}, 0, {{27, false}, {'O', false}, {'A', false}}},
};

TEST(KeyDecoder, DecodesByTable) {
  for (const auto& c : kDecoderCases) {
    const auto keys = Decode(c);
    ASSERT_EQ(keys.size(), c.keys.size()) << c.name;
    for (size_t i = 0; i < keys.size(); ++i) {
      EXPECT_EQ(keys[i].code, c.keys[i].code) << c.name << " key " << i;
      EXPECT_EQ(keys[i].extended, c.keys[i].extended) << c.name << " key " << i;
    }
  }
}

TEST(KeyDecoder, ZeroPrefixedScanCodesOnlyWhenAsked) {
  // The length is given because the text starts with a NUL, which would otherwise end it at once.
  const DecoderCase c{"scan", {{0, std::string("\0H", 2)}}, 0, {}};
  auto keys = Decode(c, true);
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].code, 'H');
  EXPECT_TRUE(keys[0].extended);
  keys = Decode(c, false);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].code, 0);
}

// The deadline is the last byte's time plus 500: 100 gives 600 and 300 gives 800. Once the arrow
// is complete nothing is pending, so there is no deadline.
TEST(KeyDecoder, DeadlineFollowsEachByte) {
  KeyDecoder d;
  EXPECT_FALSE(d.Deadline());
  d.Feed(27, 100);
  EXPECT_EQ(d.Deadline(), 600);
  d.Feed('[', 300);
  EXPECT_EQ(d.Deadline(), 800);
  d.Feed('A', 310);
  EXPECT_FALSE(d.Deadline());
}

}  // namespace
}  // namespace doorkit
