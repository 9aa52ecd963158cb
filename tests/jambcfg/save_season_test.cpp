/*
 * Saves an edited season into a temporary directory and checks the message, the season's flags and
 * the files left behind. LoadAndEdit must come after the test has written its starting files,
 * since it reads them; Save then runs the real save and returns its message. Failures come either
 * from real obstacles in the directory or from replacing single operations in TFileOps.
 */
#include "jambcfg/save_season.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "door_dir.h"

namespace jambcfg {
namespace {

namespace fs = std::filesystem;
using testing::FileText;
using testing::TempDoorDir;

// Mixes line ends and has a padded lower-case key, so a save visibly rewrites the tickets line
// while the comment and G3PLAYS keep their text.
const std::string kOriginal = "; sysop's notes\r\n  tickets = 5\nG3PLAYS=4\n";

class SaveSeasonTest : public ::testing::Test {
 protected:
  // Loads Season One from the directory and changes its tickets to 6.
  TSeason LoadAndEdit() {
    TSeason season;
    // A false result means no error. An absent file counts as success too, as CreatesAnAbsentFile
    // relies on it.
    EXPECT_FALSE(LoadSeason(season, dir_.Arg(), "Season One", "jamb.cfg"));
    SetSetting(season, "TICKETS", "6");
    return season;
  }
  std::string Save(TSeason& season, const TFileOps& ops = RealFileOps()) {
    std::ostringstream out;
    SaveSeason(season, ops, out);
    return out.str();
  }

  TempDoorDir dir_;
  // What kOriginal becomes after the edit: the tickets line is replaced in its place, and all
  // lines get the platform's line end.
  const std::string edited_ = FileText({"; sysop's notes", "TICKETS=6", "G3PLAYS=4"});
};

TEST_F(SaveSeasonTest, CreatesAnAbsentFile) {
  TSeason season = LoadAndEdit();
  EXPECT_EQ(Save(season), "  Created " + dir_.Full("jamb.cfg") + "\n");
  EXPECT_TRUE(season.Exists);
  EXPECT_FALSE(season.Modified);
  // The exact list shows that a first save leaves neither a backup nor a temporary file.
  EXPECT_EQ(dir_.Names(), std::vector<std::string>{"jamb.cfg"});
  EXPECT_EQ(
      dir_.Read("jamb.cfg"),
      FileText(
          {"; jamb.cfg - JAMBOREE Season One sysop configuration", "; created by jambcfg 2026.9.5",
           "; Lines are KEY=VALUE.  Lines starting with ; or # are comments.", "", "TICKETS=6"}));
}

TEST_F(SaveSeasonTest, ReplacesTheFileAndKeepsThePreviousOneAsBackup) {
  dir_.Write("jamb.cfg", kOriginal);
  dir_.Write("jamb.bak", "an older backup\n");
  TSeason season = LoadAndEdit();
  EXPECT_EQ(Save(season), "  Updated " + dir_.Full("jamb.cfg") + "  (backup: jamb.bak)\n");
  EXPECT_FALSE(season.Modified);
  EXPECT_EQ(dir_.Read("jamb.cfg"), edited_);
  EXPECT_EQ(dir_.Read("jamb.bak"), kOriginal);
  EXPECT_EQ(dir_.Names(), (std::vector<std::string>{"jamb.bak", "jamb.cfg"}));

  // The second save uses the same season object. The backup now holds the result of the first
  // save, not kOriginal, and MUSIC, a new key, goes to the end.
  SetSetting(season, "MUSIC", "0");
  Save(season);
  EXPECT_EQ(dir_.Read("jamb.bak"), edited_);
  EXPECT_EQ(dir_.Read("jamb.cfg"),
            FileText({"; sysop's notes", "TICKETS=6", "G3PLAYS=4", "MUSIC=0"}));
}

// A game starting on another node during a save must find either file, never none.
TEST_F(SaveSeasonTest, TheFileIsThereAtEveryStep) {
  dir_.Write("jamb.cfg", kOriginal);
  dir_.Write("jamb.bak", "an older backup\n");
  TSeason season = LoadAndEdit();
  std::vector<std::string> seen;
  // Read gives an empty string for a missing file. That equals neither allowed text, so a moment
  // without the file fails the loop at the end.
  const auto look = [&] { seen.push_back(dir_.Read("jamb.cfg")); };
  const TFileOps real = RealFileOps();
  TFileOps watched = real;
  // Each wrapper looks before and after the step and calls through real, a separate copy; calling
  // through watched would recurse without end.
  watched.WriteLines = [&](const fs::path& p, const std::vector<std::string>& lines) {
    look();
    auto ec = real.WriteLines(p, lines);
    look();
    return ec;
  };
  watched.RemoveFile = [&](const fs::path& p) {
    look();
    auto ec = real.RemoveFile(p);
    look();
    return ec;
  };
  watched.KeepCopy = [&](const fs::path& from, const fs::path& to) {
    look();
    auto ec = real.KeepCopy(from, to);
    look();
    return ec;
  };
  watched.Rename = [&](const fs::path& from, const fs::path& to) {
    look();
    auto ec = real.Rename(from, to);
    look();
    return ec;
  };
  Save(season, watched);
  ASSERT_FALSE(seen.empty());
  // By the last look the new text must be in place; the loop alone would also accept a save that
  // changed nothing.
  EXPECT_EQ(seen.back(), edited_);
  for (const std::string& content : seen) EXPECT_TRUE(content == kOriginal || content == edited_);
}

// Failures any user can provoke, root included: a directory where a file name is needed.
TEST_F(SaveSeasonTest, ObstaclesInTheDirectoryFailTheSaveAndKeepTheFile) {
  const struct {
    std::string obstacle;
    std::string message;
  } cases[] = {
      {"jamb.tmp", "  ERROR writing " + dir_.Full("jamb.cfg") + ": " +
                       std::make_error_code(std::errc::is_a_directory).message() + "\n"},
      {"jamb.bak", "  ERROR: could not replace backup " + dir_.Full("jamb.bak") + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.obstacle);
    dir_.Write("jamb.cfg", kOriginal);
    // The obstacle holds a subdirectory, so removing it as a single file or empty directory fails.
    fs::create_directories(dir_.Path() / c.obstacle / "inside");
    TSeason season = LoadAndEdit();
    EXPECT_EQ(Save(season), c.message);
    EXPECT_TRUE(season.Modified);
    EXPECT_EQ(dir_.Read("jamb.cfg"), kOriginal);
    // This is false for a directory as well as for nothing, so it fits both cases: the obstacle
    // may stay, but no half-finished file may.
    EXPECT_FALSE(fs::is_regular_file(dir_.Path() / "jamb.tmp"));

    // The failed save left the season modified, so the same object can be saved again once the
    // obstacle is gone.
    fs::remove_all(dir_.Path() / c.obstacle);
    EXPECT_EQ(Save(season), "  Updated " + dir_.Full("jamb.cfg") + "  (backup: jamb.bak)\n");
    EXPECT_EQ(dir_.Read("jamb.cfg"), edited_);
    // The retry left a backup file. It must go, because the next case needs jamb.bak as a
    // directory and could not create one over a file.
    fs::remove(dir_.Path() / "jamb.bak");
  }
}

// Steps that cannot be made to fail for real in a test fail through the file operations.
TEST_F(SaveSeasonTest, EveryFailingStepKeepsTheFile) {
  const std::error_code diskFull = std::make_error_code(std::errc::no_space_on_device);
  // Generic parameters let one lambda stand for WriteLines, which takes a path and lines, and for
  // KeepCopy and Rename, which take two paths. It fails without touching the disk.
  const auto failTwo = [&](auto, auto) { return diskFull; };
  const std::string path = dir_.Full("jamb.cfg");
  const struct {
    std::string step;
    std::string message;
  } cases[] = {
      {"write", "  ERROR writing " + path + ": " + diskFull.message() + "\n"},
      {"copy", "  ERROR: could not create backup for " + path + "\n"},
      {"rename", "  ERROR: could not replace " + path + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    dir_.Write("jamb.cfg", kOriginal);
    dir_.Write("jamb.bak", "an older backup\n");
    TFileOps ops = RealFileOps();
    // One operation is replaced per case and the others stay real, so the steps before the failing
    // one do run and must be cleaned up after.
    if (c.step == "write") ops.WriteLines = failTwo;
    if (c.step == "copy") ops.KeepCopy = failTwo;
    if (c.step == "rename") ops.Rename = failTwo;
    TSeason season = LoadAndEdit();
    EXPECT_EQ(Save(season, ops), c.message);
    EXPECT_TRUE(season.Modified);
    EXPECT_EQ(dir_.Read("jamb.cfg"), kOriginal);
    EXPECT_FALSE(dir_.Has("jamb.tmp"));
  }
}

TEST_F(SaveSeasonTest, FailedCreationLeavesNothingBehind) {
  TFileOps ops = RealFileOps();
  // With no earlier file, a failed rename is reported as a writing error with the system's reason,
  // not as "could not replace".
  ops.Rename = [](const fs::path&, const fs::path&) {
    return std::make_error_code(std::errc::permission_denied);
  };
  TSeason season = LoadAndEdit();
  EXPECT_EQ(Save(season, ops), "  ERROR writing " + dir_.Full("jamb.cfg") + ": " +
                                   std::make_error_code(std::errc::permission_denied).message() +
                                   "\n");
  EXPECT_FALSE(season.Exists);
  EXPECT_TRUE(season.Modified);
  // The real WriteLines ran before the rename failed, so an empty directory shows that its output
  // was removed.
  EXPECT_TRUE(dir_.Names().empty());
}

TEST_F(SaveSeasonTest, ReadOnlyDirectoryIsReportedWithTheSystemsMessage) {
  dir_.Write("jamb.cfg", kOriginal);
  TSeason season = LoadAndEdit();
  // Write permission goes only after the file is written and loaded. TempDoorDir's destructor
  // gives the owner's permissions back before it deletes the directory.
  fs::permissions(dir_.Path(),
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  // A user such as root may write despite the bits. If the probe opens, the save would not fail
  // either, so the test is skipped.
  if (std::ofstream(dir_.Path() / "probe")) {
    GTEST_SKIP() << "permission bits are not enforced for this user";
  }
  EXPECT_EQ(Save(season), "  ERROR writing " + dir_.Full("jamb.cfg") + ": " +
                              std::make_error_code(std::errc::permission_denied).message() + "\n");
  EXPECT_TRUE(season.Modified);
  EXPECT_EQ(dir_.Read("jamb.cfg"), kOriginal);
}

}  // namespace
}  // namespace jambcfg
