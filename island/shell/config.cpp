#include "island/shell/config.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace island {

namespace {

constexpr std::string_view kConfigFile = "jamb3.cfg";

struct NumberKey {
  std::string_view Key;
  int32_t TConfig::*Field;
};

constexpr NumberKey kNumberKeys[] = {
    {"TICKETS", &TConfig::Tickets},     {"ROCKWINS", &TConfig::RockWins},
    {"MANORWINS", &TConfig::ManorWins}, {"ACT2DAYS", &TConfig::Act2Days},
    {"ACT2RELIT", &TConfig::Act2Relit}, {"HOUSEMIN", &TConfig::HouseMin},
    {"HOUSEMAX", &TConfig::HouseMax},
};

void Apply(const common::ConfigSetting& setting, TConfig& config) {
  if (setting.Key == "BBSNAME") {
    config.BbsName = setting.Value;
  } else if (setting.Key == "MUSIC") {
    config.MusicAllowed = common::MusicByText(setting.Value);
  } else {
    for (const NumberKey& key : kNumberKeys) {
      if (setting.Key == key.Key) common::ReadConfigInt(setting.Value, config.*key.Field);
    }
  }
}

}  // namespace

TConfig ConfigFromSettings(std::span<const common::ConfigSetting> settings) {
  TConfig config;
  for (const common::ConfigSetting& setting : settings) Apply(setting, config);
  // The bounds, once, after the whole file and in this order.
  config.HouseMax = std::max(config.HouseMax, config.HouseMin);
  config.Tickets = std::clamp(config.Tickets, 3, 30);
  config.RockWins = std::max(config.RockWins, 1);
  config.ManorWins = std::max(config.ManorWins, 1);
  config.Act2Days = std::clamp(config.Act2Days, 0, 30);
  config.Act2Relit = std::clamp(config.Act2Relit, 0, 6);
  return config;
}

int64_t HouseSpan(const TConfig& config) {
  return int64_t{config.HouseMax} - int64_t{config.HouseMin} + 1;
}

TConfig ReadIslandConfig(const std::filesystem::path& dir) {
  const auto settings = common::ReadConfigFile(common::FindConfigFile(dir, kConfigFile));
  return ConfigFromSettings(settings ? *settings : std::vector<common::ConfigSetting>{});
}

}  // namespace island
