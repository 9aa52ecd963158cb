/*
 * Checks how settings text becomes a TConfig: defaults first, then the values that parse, then the
 * bounds. Most tests go through FromText, which needs no file on disk. The last one reads the
 * packaged sample and holds it to the same defaults as the struct.
 */
#include "island/shell/config.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/config_reader.h"
#include "tests/common/sample_settings.h"

namespace island {
namespace {

TConfig FromText(const std::string& text) {
  const std::vector<common::ConfigSetting> settings = common::ParseConfigText(text);
  return ConfigFromSettings(settings);
}

TEST(IslandConfig, DefaultsWithoutAFile) {
  const TConfig config = FromText("");
  EXPECT_EQ(config.BbsName, "the BBS");
  EXPECT_EQ(config.Tickets, 8);
  EXPECT_TRUE(config.MusicAllowed);
  EXPECT_EQ(config.RockWins, 3);
  EXPECT_EQ(config.ManorWins, 12);
  EXPECT_EQ(config.Act2Days, 8);
  EXPECT_EQ(config.Act2Relit, 3);
  EXPECT_EQ(config.HouseMin, 130);
  EXPECT_EQ(config.HouseMax, 190);
}

TEST(IslandConfig, BoundsAfterTheWholeFile) {
  // The member pointer lets one table check different fields, so a case can set one key and look
  // at another, as HOUSEMIN=200 does with HouseMax.
  struct Case {
    std::string text;
    int32_t TConfig::*field;
    int32_t expected;
  };
  const Case cases[] = {
      {"TICKETS=1", &TConfig::Tickets, 3},
      {"TICKETS=50", &TConfig::Tickets, 30},
      {"TICKETS=12", &TConfig::Tickets, 12},
      {"HOUSEMIN=200", &TConfig::HouseMin, 200},
      {"HOUSEMIN=200", &TConfig::HouseMax, 200},
      {"HOUSEMAX=100\nHOUSEMIN=120", &TConfig::HouseMax, 120},
      {"ROCKWINS=0", &TConfig::RockWins, 1},
      {"MANORWINS=-4", &TConfig::ManorWins, 1},
      {"ACT2DAYS=31", &TConfig::Act2Days, 30},
      {"ACT2DAYS=-1", &TConfig::Act2Days, 0},
      {"ACT2RELIT=7", &TConfig::Act2Relit, 6},
      {"tickets = 20", &TConfig::Tickets, 20},
      {"TICKETS=abc", &TConfig::Tickets, 8},
      {"TICKETS=99999999999999999999", &TConfig::Tickets, 8},
      {"TICKETS=12\nTICKETS=x", &TConfig::Tickets, 12},
      {"HOUSEMIN=-2147483648\nHOUSEMAX=2147483647", &TConfig::HouseMax, 2147483647},
  };
  // A number out of range is clamped, but text that is no number, or too long for one, leaves the
  // earlier value: 12 followed by x stays 12. The house maximum is raised to the minimum only
  // after all lines are read. For 100 and then 120 that gives 120; clamping at the first line
  // against the default minimum of 130 would give 130.
  for (const Case& c : cases) {
    EXPECT_EQ(FromText(c.text).*c.field, c.expected) << c.text;
  }
}

TEST(IslandConfig, TheHouseRangeNeverOverflows) {
  EXPECT_EQ(HouseSpan(FromText("")), 61);
  EXPECT_EQ(HouseSpan(FromText("HOUSEMIN=200")), 1);
  // Both ends count, so the span is max - min + 1: 190 - 130 + 1 = 61 by default. The full 32-bit
  // range gives 2 to the power 32, which needs a 64-bit result.
  EXPECT_EQ(HouseSpan(FromText("HOUSEMIN=-2147483648\nHOUSEMAX=2147483647")), 4294967296);
}

TEST(IslandConfig, MusicIsOffOnlyForZero) {
  EXPECT_TRUE(FromText("MUSIC=off").MusicAllowed);
  // The value is compared as text, so 00 does not count as 0.
  EXPECT_TRUE(FromText("MUSIC=00").MusicAllowed);
  EXPECT_FALSE(FromText("MUSIC=0").MusicAllowed);
  EXPECT_EQ(FromText("BBSNAME=  Gull Rock BBS ").BbsName, "Gull Rock BBS");
}

// The sample settings file in the package lists every key with its default.
TEST(IslandConfig, TheSampleListsEveryKeyWithItsDefault) {
  const auto settings = testfiles::SampleSettings("jamb3.cfg.sample");
  EXPECT_EQ(testfiles::KeysOf(settings),
            (std::set<std::string>{"BBSNAME", "TICKETS", "MUSIC", "ROCKWINS", "MANORWINS",
                                   "ACT2DAYS", "ACT2RELIT", "HOUSEMIN", "HOUSEMAX"}));
  // A default changed in the struct must be changed in the sample too, or this comparison fails.
  EXPECT_EQ(ConfigFromSettings(settings), TConfig{});
}

}  // namespace
}  // namespace island
