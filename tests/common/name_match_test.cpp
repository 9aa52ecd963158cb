/*
 * Checks how a caller's name is matched with a stored one: blanks and control bytes at the end are
 * ignored, and so is ASCII case.
 */
#include "common/name_match.h"

#include <gtest/gtest.h>

#include <string>

namespace common {
namespace {

TEST(NameMatchTest, Cases) {
  const std::string a35(35, 'a');
  struct Case {
    std::string caller;
    std::string stored;
    bool match;
  };
  // The 38-byte caller name counts only up to its 35th byte, so it equals 35 stored a's but not
  // 34. A space inside a name still counts.
  const Case cases[] = {
      {"Pat", "pat", true},
      {"  Pat \t", "pat", true},
      {"PAT", " Pat  ", true},
      {"Pat\x01", "pat", true},
      {"Pat", "Pam", false},
      {"P at", "pat", false},
      {"Pat", "Pa", false},
      // Bytes beyond ASCII are compared exactly: cp437 lower and upper a-umlaut differ.
      {"P\x84t", "P\x8Et", false},
      {"P\x84t", "p\x84T", true},
      {a35 + "XYZ", a35, true},
      {a35 + "XYZ", std::string(34, 'a'), false},
      {"", "", true},
      {"", "pat", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NamesMatch(c.caller, c.stored), c.match) << c.caller << " / " << c.stored;
  }
}

TEST(NameMatchTest, CutKeepsFirst35Bytes) {
  EXPECT_EQ(CutName(std::string(40, 'x')).size(), kNameLength);
  EXPECT_EQ(CutName("Pat"), "Pat");
}

}  // namespace
}  // namespace common
