/*
 * Checks how a season's configuration file is loaded into lines, how a setting is looked up and
 * replaced among them, and how the music value is worded for display. The load tests use real
 * files in a temporary directory, while the lookup and edit tests build the season in memory.
 * LoadSeason's result tests true on failure, so ASSERT_FALSE means the load went well, which
 * includes a file that is absent.
 */
#include "jambcfg/season.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "door_dir.h"

namespace jambcfg {
namespace {

using testing::TempDoorDir;

// Modified is left at its default, which the unchanged cases of the SetSetting test need to be
// false.
TSeason Holding(std::vector<std::string> lines) {
  TSeason season;
  season.Exists = true;
  season.Lines = std::move(lines);
  return season;
}

TEST(Season, AbsentFileStartsWithTheFourHeaderLines) {
  TempDoorDir dir;
  TSeason season;
  ASSERT_FALSE(LoadSeason(season, dir.Arg(), "Season Two: After Hours", "jamb2.cfg"));
  EXPECT_FALSE(season.Exists);
  EXPECT_FALSE(season.Modified);
  EXPECT_EQ(season.FilePath, dir.Path() / "jamb2.cfg");
  EXPECT_EQ(season.Lines,
            (std::vector<std::string>{
                "; jamb2.cfg - JAMBOREE Season Two: After Hours sysop configuration",
                "; created by jambcfg 2026.9.5",
                "; Lines are KEY=VALUE.  Lines starting with ; or # are comments.", ""}));
}

TEST(Season, FileNameAloneForTheCurrentDirectory) {
  // Both spellings of the current directory must give the bare file name: a path of "./jamb3.cfg"
  // would not compare equal.
  for (const std::string doorDir : {".", ""}) {
    TSeason season;
    ASSERT_FALSE(LoadSeason(season, doorDir, "Season Three: The Island", "jamb3.cfg"));
    EXPECT_EQ(season.FilePath, std::filesystem::path("jamb3.cfg"));
  }
}

TEST(Season, ReadsTheLowerCaseNameFirstThenTheUpperCase) {
  TempDoorDir dir;
  dir.Write("JAMB.CFG", "TICKETS=4\n");
  TSeason season;
  ASSERT_FALSE(LoadSeason(season, dir.Arg(), "Season One", "jamb.cfg"));
  if (dir.Has("jamb.cfg")) GTEST_SKIP() << "file names are not case-sensitive here";
  EXPECT_TRUE(season.Exists);
  EXPECT_EQ(season.FilePath, dir.Path() / "JAMB.CFG");
  EXPECT_EQ(season.Lines, std::vector<std::string>{"TICKETS=4"});

  // The same season object is loaded again, so its lines must be replaced, not added to.
  dir.Write("jamb.cfg", "TICKETS=5\n");
  ASSERT_FALSE(LoadSeason(season, dir.Arg(), "Season One", "jamb.cfg"));
  EXPECT_EQ(season.FilePath, dir.Path() / "jamb.cfg");
  EXPECT_EQ(season.Lines, std::vector<std::string>{"TICKETS=5"});
}

TEST(Season, UnreadableFileIsAnError) {
  TempDoorDir dir;
  // A directory under the file's name exists but cannot be read as a file, which must not pass for
  // an absent one.
  std::filesystem::create_directory(dir.Path() / "jamb.cfg");
  TSeason season;
  EXPECT_TRUE(LoadSeason(season, dir.Arg(), "Season One", "jamb.cfg"));
}

TEST(Season, GetSettingReadsTheLineTheGamesUse) {
  const TSeason season = Holding(
      {"; TICKETS=1", "tickets = 5", "MUSIC=2", "TICKETS=7 ", "BBSNAME=Fun=Fair", "BBSNAME"});
  // The last matching line wins and its trailing space goes, so the answer is 7 and not 5.
  EXPECT_EQ(GetSetting(season, "TICKETS", "8"), "7");
  EXPECT_EQ(GetSetting(season, "MUSIC", "1"), "2");
  // The value starts after the first equals sign, and the later line without one is passed over.
  EXPECT_EQ(GetSetting(season, "BBSNAME", "(default)"), "Fun=Fair");
  EXPECT_EQ(GetSetting(Holding({"; only comments"}), "BBSNAME", "(default)"), "(default)");
  // A file saved with a UTF-8 byte-order mark: the first line's key is read as the games read it.
  EXPECT_EQ(GetSetting(Holding({"\xEF\xBB\xBFtickets = 5", "MUSIC=0"}), "TICKETS", "8"), "5");
}

TEST(Season, SetSettingReplacesTheLineInPlace) {
  // Modified follows the text of the line, not the value: tickets=6 set to 6 becomes TICKETS=6 and
  // counts as a change. Of duplicate keys just the last line is rewritten.
  const struct {
    std::vector<std::string> before;
    std::string value;
    std::vector<std::string> after;
    bool modified;
  } cases[] = {
      {{"; c", "tickets = 5", "X=1"}, "6", {"; c", "TICKETS=6", "X=1"}, true},
      {{"TICKETS=6"}, "6", {"TICKETS=6"}, false},
      {{"tickets=6"}, "6", {"TICKETS=6"}, true},
      {{"TICKETS=5", "TICKETS=7"}, "9", {"TICKETS=5", "TICKETS=9"}, true},
      {{"; TICKETS=5", "X=1"}, "9", {"; TICKETS=5", "X=1", "TICKETS=9"}, true},
      // The byte-order mark stays in front of the file.
      {{"\xEF\xBB\xBFtickets=5", "X=1"}, "6", {"\xEF\xBB\xBFTICKETS=6", "X=1"}, true},
      {{"\xEF\xBB\xBFTICKETS=6"}, "6", {"\xEF\xBB\xBFTICKETS=6"}, false},
  };
  for (const auto& c : cases) {
    TSeason season = Holding(c.before);
    SetSetting(season, "TICKETS", c.value);
    EXPECT_EQ(season.Lines, c.after);
    EXPECT_EQ(season.Modified, c.modified);
  }
}

TEST(Season, MusicShownAsOnOffOrTheValue) {
  EXPECT_EQ(MusicShown("0"), "Off");
  EXPECT_EQ(MusicShown("1"), "On");
  EXPECT_EQ(MusicShown("2"), "2");
  EXPECT_EQ(MusicShown("yes"), "yes");
}

}  // namespace
}  // namespace jambcfg
