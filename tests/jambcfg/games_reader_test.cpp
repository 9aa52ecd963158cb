// Files written by the tool, read back by each season's own configuration reader.
#include <gtest/gtest.h>

#include <string>

#include "backlot/shell/config.h"
#include "common/config_reader.h"
#include "door_dir.h"
#include "island/shell/config.h"
#include "jambcfg/config_lines.h"
#include "midway/shell/config.h"

namespace jambcfg {
namespace {

using namespace testing;

TEST(GamesReader, ReadsWhatTheSysopSet) {
  const struct {
    std::string name;
    std::string file;  // empty: no jamb.cfg
    std::string input;
    std::string bbsName;
    int32_t tickets;
    bool music;
    int32_t g3Plays;
  } cases[] = {
      {"new file", "", "1\nT\n50\nM\nX\nS\nQ\n", "A BBS Somewhere", 50, false, 3},
      {"lower-case and doubled keys",
       "; notes\r\ntickets = 5\r\nG3PLAYS=7\r\nTICKETS=6\r\nMUSIC=2\r\n",
       "B\nFun=Fair\n1\nT\n12\nM\nX\nS\nQ\n", "Fun=Fair", 12, false, 7},
      {"music back on", "MUSIC=0\nBBSNAME=Old\n", "1\nM\nX\nB\n  The  Pit  \nS\nQ\n", "The  Pit", 8,
       true, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDoorDir dir;
    if (!c.file.empty()) dir.Write("jamb.cfg", c.file);
    ASSERT_EQ(RunTool({dir.Arg()}, c.input).ExitCode, 0);
    ASSERT_TRUE(dir.Has("jamb.cfg"));
    const midway::TConfig config = midway::LoadConfig(dir.Path());
    EXPECT_EQ(config.BbsName, c.bbsName);
    EXPECT_EQ(config.TicketsPerDay, c.tickets);
    EXPECT_EQ(config.MusicAllowed, c.music);
    EXPECT_EQ(config.G3Plays, c.g3Plays);
  }
}

// Seasons Two and Three read what the tool wrote for them, with their own bounds: 50 tickets
// are refused, and 30, the most they play, is what they get. A key the tool does not edit keeps
// its line.
TEST(GamesReader, LaterSeasonsReadWhatTheSysopSet) {
  TempDoorDir dir;
  dir.Write("jamb3.cfg", "ROCKWINS=5\r\n");
  ASSERT_EQ(RunTool({dir.Arg()}, "2\nT\n50\nT\n30\nM\nX\n3\nT\n4\nX\nB\nCove\nS\nQ\n").ExitCode, 0);
  EXPECT_NE(dir.Read("jamb2.cfg").find("TICKETS=30"), std::string::npos);
  const backlot::TConfig two = backlot::LoadBacklotConfig(dir.Path());
  EXPECT_EQ(two.BbsName, "Cove");
  EXPECT_EQ(two.Tickets, 30);
  EXPECT_FALSE(two.MusicAllowed);
  const island::TConfig three = island::ReadIslandConfig(dir.Path());
  EXPECT_EQ(three.BbsName, "Cove");
  EXPECT_EQ(three.Tickets, 4);
  EXPECT_TRUE(three.MusicAllowed);
  EXPECT_EQ(three.RockWins, 5);
}

// Only JAMB.CFG in the door directory: the tool edits it and the game reads the edit.
TEST(GamesReader, UpperCaseFileIsTheOneBothUse) {
  TempDoorDir dir;
  dir.Write("JAMB.CFG", "TICKETS=4\r\n");
  if (dir.Has("jamb.cfg")) GTEST_SKIP() << "file names are not case-sensitive here";
  ASSERT_EQ(RunTool({dir.Arg()}, "1\nT\n9\nX\nS\nQ\n").ExitCode, 0);
  EXPECT_FALSE(dir.Has("jamb.cfg"));
  EXPECT_EQ(dir.Read("JAMB.CFG"), "TICKETS=9\n");
  EXPECT_EQ(midway::LoadConfig(dir.Path()).TicketsPerDay, 9);
}

// The line the tool shows and edits is the line the games' reader takes for that key.
TEST(GamesReader, KeyLinesAgreeWithTheGamesParser) {
  const std::string lines[] = {
      "TICKETS=12",
      "  tickets = 12 ",
      "\t\x01Music\t=\t0\r",
      "BBSNAME=Fun=Fair",
      "BBSNAME=",
      "bbs name=x",
      "k\xe9y=1",
      "; TICKETS=3",
      "   # TICKETS=3",
      "BBSNAME",
      "=5",
      "   = 5",
      "",
      " \x7f=1",
      "#=1",
  };
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    const std::optional<TKeyLine> mine = ParseKeyLine(line);
    const std::vector<common::ConfigSetting> theirs = common::ParseConfigText(line);
    // A setting with an empty key never matches a key the tool edits.
    const bool theyHaveKey = theirs.size() == 1 && !theirs[0].Key.empty();
    ASSERT_EQ(mine.has_value(), theyHaveKey);
    if (mine) {
      EXPECT_EQ(mine->Key, theirs[0].Key);
      EXPECT_EQ(mine->Value, theirs[0].Value);
    }
  }
}

}  // namespace
}  // namespace jambcfg
