// A BBSNAME in jamb.cfg is shown literally on every screen that shows it: no colour codes, no
// control byte for the caller's terminal (escape sequences, bells, music, cursor-position
// requests), and never more than its row holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "midway/boards/high_scores.h"
#include "midway/shell/config.h"
#include "midway/shell/shell.h"
#include "tests/midway/finale_fixture.h"

namespace midway {
namespace {

using testsupport::VirtualScreen;

struct NameCase {
  const char* what;
  std::string value;  // as written in jamb.cfg
  std::string shown;  // what the caller may see of it, before any cut
};

const NameCase kNames[] = {
    {"colour codes", "The |0CRed |1FRoom", "The |0CRed |1FRoom"},
    {"escape sequences and a bell", "Evil\x1b[2J\x1b[6n\x07 BBS", "Evil[2J[6n BBS"},
    {"music", "Tune\x1b[|T120CDE\x0e BBS", "Tune[|T120CDE BBS"},
    {"a megabyte", std::string(1'000'000, 'M'), std::string(80, 'M')},
};

class HostileBbsName : public FinaleTest, public ::testing::WithParamInterface<NameCase> {
 protected:
  HostileBbsName() {
    std::ofstream(dir.path() / "jamb.cfg", std::ios::binary)
        << "BBSNAME=" << GetParam().value << "\n";
    session.config = LoadConfig(dir.path());
    terminal.Key("x");
  }
  // The name's own control bytes never go out: no bell, no end of music, no escape from the
  // name (the screens' glyphs below 32 are theirs, and so are their own sequences).
  void ExpectNoControlBytesFromTheName() const {
    const std::string& out = terminal.Output();
    EXPECT_EQ(out.find('\x07'), std::string::npos);
    EXPECT_EQ(out.find('\x0e'), std::string::npos);
    EXPECT_EQ(out.find("\x1b[6n"), std::string::npos);
    EXPECT_EQ(out.find("\x1b[|"), std::string::npos);
    EXPECT_EQ(out.find("Evil\x1b"), std::string::npos);
    EXPECT_EQ(out.find("Tune\x1b"), std::string::npos);
    EXPECT_LT(out.size(), 20'000u);
  }
};

TEST_P(HostileBbsName, OnTheTitle) {
  TitleScreen(session);
  ExpectNoControlBytesFromTheName();
  const VirtualScreen s = Screen();
  const std::string before = "Step right up! The midway opens tonight at ";
  const std::string name = GetParam().shown.substr(0, 80 - before.size() - 1);
  const std::string line = before + name + "!";
  const int column = (80 - static_cast<int>(line.size())) / 2 + 1;
  EXPECT_EQ(s.Text(column, 18, static_cast<int>(line.size())), line) << s.Dump();
  EXPECT_EQ(s.Fg(column + static_cast<int>(before.size()), 18), 11) << "no colour change";
  // The version line below is untouched.
  EXPECT_TRUE(s.Row(19).find("v2026.8.6.2") != std::string::npos) << s.Dump();
  EXPECT_EQ(s.Row(19).find('M'), std::string::npos);
}

TEST_P(HostileBbsName, OnTheHighScoresHeading) {
  const std::vector<TMidwayPlayer> none;
  ShowHighScores(session, none);
  ExpectNoControlBytesFromTheName();
  const VirtualScreen s = Screen();
  const std::string line = "SEASON ONE at " + GetParam().shown.substr(0, 80 - 14);
  const int column = std::max(1, (80 - static_cast<int>(line.size())) / 2 + 1);
  EXPECT_EQ(s.Text(column, 2, static_cast<int>(line.size())), line) << s.Dump();
  EXPECT_EQ(s.Fg(column + 14, 2), 8) << "no colour change";
  EXPECT_TRUE(s.Row(3).find("best score") != std::string::npos) << s.Dump();
}

INSTANTIATE_TEST_SUITE_P(Names, HostileBbsName, ::testing::ValuesIn(kNames),
                         [](const auto& param) { return "Case" + std::to_string(param.index); });

}  // namespace
}  // namespace midway
