/*
 * Builds the season's settings from jamb.cfg. LoadConfig reads the file, and ConfigFromSettings
 * lays its values over the defaults and then clamps them, so callers get a usable ticket count and
 * an ordered Barker range.
 */
#include "midway/shell/config.h"

#include <string_view>
#include <vector>

#include "common/config_reader.h"
#include "common/season_settings.h"

namespace midway {

namespace {

constexpr std::string_view kConfigFile = "jamb.cfg";

// Ties each key to the TConfig member it fills, so another number setting needs a member and a row
// here.
constexpr common::NumberKey<TConfig> kNumberKeys[] = {
    {"TICKETS", &TConfig::TicketsPerDay}, {"G3PLAYS", &TConfig::G3Plays},
    {"G4POINTS", &TConfig::G4Points},     {"G5WINS", &TConfig::G5Wins},
    {"G6POINTS", &TConfig::G6Points},     {"G6WINS", &TConfig::G6Wins},
    {"FINALMAZES", &TConfig::FinalMazes}, {"BARKERMIN", &TConfig::BarkerMin},
    {"BARKERMAX", &TConfig::BarkerMax},
};

}  // namespace

void SetConfigDefaults(TConfig& config) { config = TConfig{}; }

TConfig ConfigFromSettings(std::span<const common::ConfigSetting> settings) {
  TConfig config;
  SetConfigDefaults(config);
  common::ApplySeasonSettings<TConfig>(settings, kNumberKeys, common::MusicByNumber, config);
  // Zero or a negative number would leave callers without a ticket, so 1 is the least.
  if (config.TicketsPerDay < 1) config.TicketsPerDay = 1;
  // The minimum wins: 200 with a maximum of 195 gives 200 for both.
  if (config.BarkerMax < config.BarkerMin) config.BarkerMax = config.BarkerMin;
  return config;
}

TConfig LoadConfig(const std::filesystem::path& dir) {
  const auto settings = common::ReadConfigFile(common::FindConfigFile(dir, kConfigFile));
  // A missing file becomes an empty list, so the defaults still pass through the clamps.
  return ConfigFromSettings(settings ? *settings : std::vector<common::ConfigSetting>{});
}

}  // namespace midway
