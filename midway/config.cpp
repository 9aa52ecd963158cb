/*
 * Turns the settings of the configuration file into a TConfig. Defaults are laid down first, each
 * setting is then applied over them in file order, and limits are enforced last. Settings with an
 * unknown key change nothing.
 */
#include "midway/config.h"

#include <string_view>
#include <vector>

#include "common/config_reader.h"
#include "common/text.h"

namespace midway {

namespace {

constexpr std::string_view kConfigFile = "jamb.cfg";

// Ties a key to the member it fills, so a new int32_t setting needs only a table row. BBSNAME and
// MUSIC need their own conversion and are handled in Apply.
struct NumberKey {
  std::string_view Key;
  int32_t TConfig::*Field;
};

constexpr NumberKey kNumberKeys[] = {
    {"TICKETS", &TConfig::TicketsPerDay}, {"G3PLAYS", &TConfig::G3Plays},
    {"G4POINTS", &TConfig::G4Points},     {"G5WINS", &TConfig::G5Wins},
    {"G6POINTS", &TConfig::G6Points},     {"G6WINS", &TConfig::G6Wins},
    {"FINALMAZES", &TConfig::FinalMazes}, {"BARKERMIN", &TConfig::BarkerMin},
    {"BARKERMAX", &TConfig::BarkerMax},
};

void Apply(const common::ConfigSetting& setting, TConfig& config) {
  if (setting.Key == "BBSNAME") {
    // Shown literally on the screens, each cutting it to its row.
    config.BbsName = common::Printable(setting.Value, kMaxBbsNameBytes);
  } else if (setting.Key == "MUSIC") {
    config.MusicAllowed = common::MusicByNumber(setting.Value);
  } else {
    for (const NumberKey& key : kNumberKeys) {
      if (setting.Key == key.Key) common::ReadConfigInt(setting.Value, config.*key.Field);
    }
  }
}

}  // namespace

void SetConfigDefaults(TConfig& config) { config = TConfig{}; }

TConfig ConfigFromSettings(std::span<const common::ConfigSetting> settings) {
  TConfig config;
  SetConfigDefaults(config);
  for (const common::ConfigSetting& setting : settings) Apply(setting, config);
  // The limits wait until every setting is in, because the keys may come in any order. With
  // BARKERMIN 200 and BARKERMAX 150 the maximum is raised to 200, leaving a range of one value.
  if (config.TicketsPerDay < 1) config.TicketsPerDay = 1;
  if (config.BarkerMax < config.BarkerMin) config.BarkerMax = config.BarkerMin;
  return config;
}

TConfig LoadConfig(const std::filesystem::path& dir) {
  const auto settings = common::ReadConfigFile(common::FindConfigFile(dir, kConfigFile));
  // With no settings to read, an empty list takes the same path and gives the defaults, limits
  // included.
  return ConfigFromSettings(settings ? *settings : std::vector<common::ConfigSetting>{});
}

}  // namespace midway
