/*
 * Runs three integer parsers over one table of texts and ranges, so that each row shows where they
 * differ. The strict one wants the whole text, blanks around it aside, to be a number in range.
 * The leading one takes the number at the front and moves it to the nearer limit if it lies
 * outside. The in-range one also reads just the front but refuses a number outside the limits.
 */
#include "doorkit/number_parse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace doorkit {
namespace {

constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

struct NumberCase {
  std::string text;
  int64_t lo;
  int64_t hi;
  // An empty optional in these three means that the parser refuses the text.
  std::optional<int64_t> strict;
  std::optional<int64_t> leading;
  std::optional<int64_t> inRange;
};

// 101 in [0, 100] gives nothing, 100 and nothing. 0x10 is read as 0, stopping at the x. Overflow
// goes by value, not by the count of digits: thirty digits with leading zeros are still 5.
const NumberCase kNumberCases[] = {
    {"42", 0, 100, 42, 42, 42},
    {"  42\t", 0, 100, 42, 42, 42},
    {"+7", 0, 100, 7, 7, 7},
    {"-1", -1, 100, -1, -1, -1},
    {"-1", 0, 100, std::nullopt, 0, std::nullopt},
    {"101", 0, 100, std::nullopt, 100, std::nullopt},
    {"60 minutes", 0, 100, std::nullopt, 60, 60},
    {"abc", 0, 100, std::nullopt, std::nullopt, std::nullopt},
    {"", 0, 100, std::nullopt, std::nullopt, std::nullopt},
    {"-", 0, 100, std::nullopt, std::nullopt, std::nullopt},
    {"1 2", 0, 100, std::nullopt, 1, 1},
    {"0x10", 0, 100, std::nullopt, 0, 0},
    {"000000000000000000000000000005", 0, 100, 5, 5, 5},
    {"9223372036854775807", kMin, kMax, kMax, kMax, kMax},
    {"-9223372036854775808", kMin, kMax, kMin, kMin, kMin},
    {"9223372036854775808", kMin, kMax, std::nullopt, kMax, std::nullopt},
    {"-9223372036854775809", kMin, kMax, std::nullopt, kMin, std::nullopt},
    {"99999999999999999999999999999999999999", 0, 1440, std::nullopt, 1440, std::nullopt},
    {"-99999999999999999999999999999999999999", 1, 1440, std::nullopt, 1, std::nullopt},
    {"2147483648", 0, 2147483647, std::nullopt, 2147483647, std::nullopt},
};

TEST(NumberParse, StrictLeadingAndInRangeAgreeWithTable) {
  for (const NumberCase& c : kNumberCases) {
    SCOPED_TRACE("\"" + c.text + "\" in [" + std::to_string(c.lo) + ", " + std::to_string(c.hi) +
                 "]");
    EXPECT_EQ(ParseStrictInt(c.text, c.lo, c.hi), c.strict);
    EXPECT_EQ(ParseLeadingInt(c.text, c.lo, c.hi), c.leading);
    EXPECT_EQ(ParseLeadingIntInRange(c.text, c.lo, c.hi), c.inRange);
  }
}

}  // namespace
}  // namespace doorkit
