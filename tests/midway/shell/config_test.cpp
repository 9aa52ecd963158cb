/*
 * Writes small settings files into temporary directories and checks the configuration that
 * LoadConfig builds from them. Loading starts from the defaults and lets each usable line replace
 * one value, so the tests look mainly at what is ignored, what is limited and which file is
 * chosen. The last tests hold the defaults, the reset and the packaged sample to the same values.
 */
#include "midway/shell/config.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "common/config_reader.h"
#include "tests/common/file_test_support.h"
#include "tests/common/sample_settings.h"

namespace midway {
namespace {

TEST(ConfigTest, MissingFileGivesDefaults) {
  testfiles::TempDir dir;
  const TConfig config = LoadConfig(dir.path());
  EXPECT_EQ(config.BbsName, "A BBS Somewhere");
  EXPECT_EQ(config.TicketsPerDay, 8);
  EXPECT_TRUE(config.MusicAllowed);
  EXPECT_EQ(config.G3Plays, 3);
  EXPECT_EQ(config.G4Points, 2000);
  EXPECT_EQ(config.G5Wins, 25);
  EXPECT_EQ(config.G6Points, 9000);
  EXPECT_EQ(config.G6Wins, 50);
  EXPECT_EQ(config.FinalMazes, 3);
  EXPECT_EQ(config.BarkerMin, 150);
  EXPECT_EQ(config.BarkerMax, 195);
}

TEST(ConfigTest, FileCases) {
  struct Case {
    std::string_view text;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*check)(const TConfig&);
  };
  // A number that cannot be read, or that exceeds 32 bits like 99999999999, leaves the value as it
  // was: TICKETS=5 followed by TICKETS=abc stays 5. Readable values below 1 become 1 for tickets.
  // A line is split at its first equals sign and trimmed, so a board name may contain another one.
  const Case cases[] = {
      {"tickets = 12", [](const TConfig& c) { EXPECT_EQ(c.TicketsPerDay, 12); }},
      {"TICKETS=abc", [](const TConfig& c) { EXPECT_EQ(c.TicketsPerDay, 8); }},
      {"TICKETS=0", [](const TConfig& c) { EXPECT_EQ(c.TicketsPerDay, 1); }},
      {"TICKETS=-5", [](const TConfig& c) { EXPECT_EQ(c.TicketsPerDay, 1); }},
      {"TICKETS=5\nTICKETS=abc", [](const TConfig& c) { EXPECT_EQ(c.TicketsPerDay, 5); }},
      {"TICKETS=5\r\nTICKETS=6", [](const TConfig& c) { EXPECT_EQ(c.TicketsPerDay, 6); }},
      {"MUSIC=0", [](const TConfig& c) { EXPECT_FALSE(c.MusicAllowed); }},
      {"MUSIC=yes", [](const TConfig& c) { EXPECT_TRUE(c.MusicAllowed); }},
      {"BARKERMIN=200",
       [](const TConfig& c) {
         EXPECT_EQ(c.BarkerMin, 200);
         // The file sets only the minimum. As 200 lies above the default maximum of 195, the
         // maximum is raised to 200 so that the range is never reversed.
         EXPECT_EQ(c.BarkerMax, 200);
       }},
      {"  ;TICKETS=3\n#TICKETS=4", [](const TConfig& c) { EXPECT_EQ(c.TicketsPerDay, 8); }},
      {"BBSNAME", [](const TConfig& c) { EXPECT_EQ(c.BbsName, "A BBS Somewhere"); }},
      {"BBSNAME=", [](const TConfig& c) { EXPECT_EQ(c.BbsName, ""); }},
      {"bbsname = Moe's = Place ", [](const TConfig& c) { EXPECT_EQ(c.BbsName, "Moe's = Place"); }},
      {"G3PLAYS=1\rG4POINTS=-1\rG5WINS=7\rG6POINTS=0\rG6WINS=9\rFINALMAZES=2\rBARKERMAX=160\r"
       "NOSUCHKEY=1",
       [](const TConfig& c) {
         EXPECT_EQ(c.G3Plays, 1);
         // The -1 is kept as written, unlike a ticket count below 1. The case also shows that a
         // lone carriage return ends a line and that an unknown key does no harm.
         EXPECT_EQ(c.G4Points, -1);
         EXPECT_EQ(c.G5Wins, 7);
         EXPECT_EQ(c.G6Points, 0);
         EXPECT_EQ(c.G6Wins, 9);
         EXPECT_EQ(c.FinalMazes, 2);
         EXPECT_EQ(c.BarkerMax, 160);
       }},
      {"TICKETS=99999999999", [](const TConfig& c) { EXPECT_EQ(c.TicketsPerDay, 8); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Each case gets its own directory, so no settings file from an earlier case can be picked up.
    testfiles::TempDir dir;
    testfiles::WriteFile(dir / "jamb.cfg", c.text);
    c.check(LoadConfig(dir.path()));
  }
}

// A sysop on a case-sensitive file system may have JAMB.CFG, which the configuration tool edits.
TEST(ConfigTest, UpperCaseFileIsReadWhenThereIsNoLowerCaseOne) {
  testfiles::TempDir dir;
  testfiles::WriteFile(dir / "JAMB.CFG", "TICKETS=4\nBBSNAME=Upper\n");
  // Where names ignore case, both spellings are one file and the order of preference cannot be
  // tested.
  if (std::filesystem::exists(dir / "jamb.cfg")) GTEST_SKIP() << "names are not case-sensitive";
  EXPECT_EQ(LoadConfig(dir.path()).TicketsPerDay, 4);
  EXPECT_EQ(LoadConfig(dir.path()).BbsName, "Upper");
  testfiles::WriteFile(dir / "jamb.cfg", "TICKETS=5\n");
  EXPECT_EQ(LoadConfig(dir.path()).TicketsPerDay, 5);
  // The lower-case file replaces the other one entirely. It has no BBSNAME, so the name returns to
  // the default instead of staying "Upper".
  EXPECT_EQ(LoadConfig(dir.path()).BbsName, "A BBS Somewhere");
}

TEST(ConfigTest, UnreadableFileThrows) {
  testfiles::TempDir dir;
  // A directory under the file's name exists but cannot be read as a file. That must be an error,
  // whereas a missing file quietly gives the defaults.
  std::filesystem::create_directory(dir / "jamb.cfg");
  EXPECT_THROW(LoadConfig(dir.path()), std::runtime_error);
}

TEST(ConfigTest, SetConfigDefaultsResetsEverything) {
  TConfig config;
  config.BbsName = "x";
  config.BarkerMax = 1;
  config.MusicAllowed = false;
  SetConfigDefaults(config);
  EXPECT_EQ(config.BbsName, "A BBS Somewhere");
  EXPECT_EQ(config.BarkerMax, 195);
  EXPECT_TRUE(config.MusicAllowed);
}

// The sample settings file in the package lists every key with its default.
TEST(ConfigTest, TheSampleListsEveryKeyWithItsDefault) {
  const auto settings = testfiles::SampleSettings("jamb.cfg.sample");
  // Keys are compared as a set, so their order in the sample is free, but a key missing from it or
  // added to it fails.
  EXPECT_EQ(testfiles::KeysOf(settings),
            (std::set<std::string>{"BBSNAME", "TICKETS", "MUSIC", "G3PLAYS", "G4POINTS", "G5WINS",
                                   "G6POINTS", "G6WINS", "FINALMAZES", "BARKERMIN", "BARKERMAX"}));
  // A default changed in the code but not in the sample, or the other way round, fails here.
  EXPECT_EQ(ConfigFromSettings(settings), TConfig{});
}

}  // namespace
}  // namespace midway
