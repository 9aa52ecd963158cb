/*
 * Turns the settings file into a TConfig that the rest of the visit can use without checking its
 * ranges again. ReadIslandConfig finds and reads the file, and ConfigFromSettings lays the
 * settings over the defaults through the key table before bounding them. A missing file takes the
 * same path with an empty list.
 */
#include "island/shell/config.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "common/season_settings.h"

namespace island {

namespace {

constexpr std::string_view kConfigFile = "jamb3.cfg";

constexpr common::NumberKey<TConfig> kNumberKeys[] = {
    {"TICKETS", &TConfig::Tickets},     {"ROCKWINS", &TConfig::RockWins},
    {"MANORWINS", &TConfig::ManorWins}, {"ACT2DAYS", &TConfig::Act2Days},
    {"ACT2RELIT", &TConfig::Act2Relit}, {"HOUSEMIN", &TConfig::HouseMin},
    {"HOUSEMAX", &TConfig::HouseMax},
};

}  // namespace

TConfig ConfigFromSettings(std::span<const common::ConfigSetting> settings) {
  TConfig config;
  common::ApplySeasonSettings<TConfig>(settings, kNumberKeys, common::MusicByText, config);
  // The bounds, once, after the whole file and in this order.
  config.HouseMax = std::max(config.HouseMax, config.HouseMin);
  config.Tickets = std::clamp(config.Tickets, 3, 30);
  config.RockWins = std::max(config.RockWins, 1);
  config.ManorWins = std::max(config.ManorWins, 1);
  config.Act2Days = std::clamp(config.Act2Days, 0, 30);
  config.Act2Relit = std::clamp(config.Act2Relit, 0, 6);
  return config;
}

// HouseMin 200 with the default HouseMax of 190 is bounded to 200 and 200, so the span is 1. That
// bound keeps the result from falling below 1.
int64_t HouseSpan(const TConfig& config) {
  return int64_t{config.HouseMax} - int64_t{config.HouseMin} + 1;
}

TConfig ReadIslandConfig(const std::filesystem::path& dir) {
  const auto settings = common::ReadConfigFile(common::FindConfigFile(dir, kConfigFile));
  return ConfigFromSettings(settings ? *settings : std::vector<common::ConfigSetting>{});
}

}  // namespace island
