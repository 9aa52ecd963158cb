/*
 * Checks, with tables of literal cases, how configuration text is cut into lines and how one line
 * becomes a key and a value.
 */
#include "jambcfg/config_lines.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace jambcfg {
namespace {

struct TKeyLineCase {
  std::string line;
  std::optional<TKeyLine> expected;
};

TEST(ConfigLines, KeyLinesFollowTheGamesRules) {
  // Keys are trimmed and upper-cased, values only trimmed. The first '=' splits, so
  // "BBSNAME=Fun=Fair" keeps "Fun=Fair" as its value. An empty value is accepted, an empty key is
  // not.
  const TKeyLineCase cases[] = {
      {"TICKETS=12", TKeyLine{"TICKETS", "12"}},
      {"  tickets = 12 ", TKeyLine{"TICKETS", "12"}},
      {"\t\x01Music\t=\t0\r", TKeyLine{"MUSIC", "0"}},
      {"BBSNAME=Fun=Fair", TKeyLine{"BBSNAME", "Fun=Fair"}},
      {"BBSNAME=", TKeyLine{"BBSNAME", ""}},
      {"bbs name=x", TKeyLine{"BBS NAME", "x"}},
      {"k\xe9y=1", TKeyLine{"K\xe9Y", "1"}},  // only a-z change case
      {"", std::nullopt},
      {"   \t ", std::nullopt},
      {"; TICKETS=3", std::nullopt},
      {"   # TICKETS=3", std::nullopt},
      {"BBSNAME", std::nullopt},
      {"=5", std::nullopt},
      {"   = 5", std::nullopt},
  };
  for (const TKeyLineCase& c : cases) {
    SCOPED_TRACE(c.line);
    const std::optional<TKeyLine> parsed = ParseKeyLine(c.line);
    // Past this check both optionals are set or both are empty, so testing parsed alone is enough.
    ASSERT_EQ(parsed.has_value(), c.expected.has_value());
    if (parsed) {
      EXPECT_EQ(parsed->Key, c.expected->Key);
      EXPECT_EQ(parsed->Value, c.expected->Value);
    }
  }
}

TEST(ConfigLines, SplitsAtEveryLineEndAndKeepsOtherBytes) {
  // "a\r\r\nb" gives "a", "", "b": the first CR ends a line alone, and CR LF counts as one end.
  // The explicit length 7 keeps the NUL byte in the text.
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"a\n\nb\r\n\r\n", {"a", "", "b", ""}},
      {"\n", {""}},
      {"a\r\r\nb", {"a", "", "b"}},
      {std::string(" x \t\0y ", 7) + "\n", {std::string(" x \t\0y ", 7)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SplitLines(c.text), c.lines);
  }
}

}  // namespace
}  // namespace jambcfg
