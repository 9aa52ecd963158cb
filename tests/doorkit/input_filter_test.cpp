#include "doorkit/input_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace doorkit {
namespace {

std::string Filter(bool telnet, const std::string& in) {
  InputFilter f(telnet);
  std::string out;
  for (char c : in) {
    if (auto b = f.Take(static_cast<uint8_t>(c))) out.push_back(static_cast<char>(*b));
  }
  return out;
}

TEST(InputFilter, TelnetProtocolIsSkipped) {
  struct Case {
    const char* name;
    std::string in, out;
  } cases[] = {
      {"plain", "abc", "abc"},
      {"negotiation", "a\xff\xfb\x01" "b\xff\xfd\x03" "c", "abc"},
      {"two-byte command", "a\xff\xf1" "b", "ab"},
      {"subnegotiation with data", std::string("a\xff\xfa\x18\x00VT100\xff\xf0" "b", 13), "ab"},
      {"IAC IAC inside subnegotiation", "\xff\xfa\x1f\xff\xff\x10\xff\xf0x", "x"},
      {"literal 255", "a\xff\xff" "b", "a\xff" "b"},
      {"CR LF is one Enter", "a\r\nb", "a\rb"},
      {"CR NUL is one Enter", std::string("a\r\0b", 4), "a\rb"},
      {"bare CR", "a\rb", "a\rb"},
      {"only one LF swallowed", "\r\n\n", "\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(Filter(true, c.in), c.out) << c.name;
}

// Bytes fed at a time each: what a caller's line delivers in bursts.
std::string FilterTimed(const std::vector<std::pair<int64_t, std::string>>& bursts) {
  InputFilter f(true);
  std::string out;
  for (const auto& [ms, bytes] : bursts) {
    for (char c : bytes) {
      if (auto b = f.Take(static_cast<uint8_t>(c), ms)) out.push_back(static_cast<char>(*b));
    }
  }
  return out;
}

TEST(InputFilter, AStraySubnegotiationDoesNotSwallowLaterKeys) {
  const std::string flood(3000, 'k');
  // A flood that ends inside a subnegotiation, then Q a second later.
  EXPECT_EQ(FilterTimed({{0, flood + "\xff\xfa\x18junk"}, {1000, "Q"}}), flood + "Q");
  // The same when the Q comes at once after a pause-free burst long past any real one.
  const std::string endless(InputFilter::kMaxSubBytes + 10, 'z');
  const std::string out = FilterTimed({{0, "\xff\xfa" + endless + "Q"}});
  EXPECT_EQ(out.back(), 'Q');
  EXPECT_LT(out.size(), endless.size());
  // A lone IAC or IAC WILL at the end of a burst does not eat the next key either.
  EXPECT_EQ(FilterTimed({{0, "a\xff"}, {600, "Q"}}), "aQ");
  EXPECT_EQ(FilterTimed({{0, "a\xff\xfb"}, {600, "Q"}}), "aQ");
  // A real subnegotiation split across bursts close together is still skipped.
  EXPECT_EQ(FilterTimed({{0, "\xff\xfa\x1f\x01"}, {40, "\x50\x01\x18\xff\xf0"}, {50, "x"}}), "x");
}

TEST(InputFilter, StdioKeepsByte255ButJoinsEnter) {
  EXPECT_EQ(Filter(false, "\xff\xfb\x01"), "\xff\xfb\x01");
  EXPECT_EQ(Filter(false, "x\r\n"), "x\r");
}

TEST(TelnetOutput, DoublesIac) {
  std::string out;
  AppendTelnetEscaped("a\xff" "b", out);
  EXPECT_EQ(out, "a\xff\xff" "b");
}

}  // namespace
}  // namespace doorkit
