/*
 * Builds the settings for a visit in three layers: the defaults in TConfig, the values from the
 * file, then the limits. Reading the file is kept apart from applying it, so ConfigFromSettings
 * works on any list of settings without touching the disk.
 */
#include "backlot/shell/config.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "common/season_settings.h"

namespace backlot {

namespace {

constexpr std::string_view kConfigFile = "jamb2.cfg";

// Ties each key to the field it fills. A new number setting needs a row here besides its field.
constexpr common::NumberKey<TConfig> kNumberKeys[] = {
    {"TICKETS", &TConfig::Tickets},     {"G2WINS", &TConfig::G2Wins},
    {"G3POINTS", &TConfig::G3Points},   {"G4WINS", &TConfig::G4Wins},
    {"G5POINTS", &TConfig::G5Points},   {"G6POINTS", &TConfig::G6Points},
    {"FINALWINS", &TConfig::FinalWins}, {"HOUSEMIN", &TConfig::HouseMin},
    {"HOUSEMAX", &TConfig::HouseMax},
};

}  // namespace

TConfig ConfigFromSettings(std::span<const common::ConfigSetting> settings) {
  TConfig config;
  common::ApplySeasonSettings<TConfig>(settings, kNumberKeys, common::MusicByText, config);
  // The limits come after the file's values, since those may break them: TICKETS 0 becomes 3 and
  // 500 becomes 30.
  config.Tickets = std::clamp(config.Tickets, kMinTickets, kMaxTickets);
  // HOUSEMIN 200 with HOUSEMAX left at 180 gives the range 200..200.
  config.HouseMax = std::max(config.HouseMax, config.HouseMin);
  return config;
}

TConfig LoadBacklotConfig(const std::filesystem::path& dir) {
  const auto settings = common::ReadConfigFile(common::FindConfigFile(dir, kConfigFile));
  return ConfigFromSettings(settings ? *settings : std::vector<common::ConfigSetting>{});
}

int32_t DrawHouseTotal(const TConfig& config, common::Random& random) {
  // Between draws over the whole 32-bit range without overflow; an upside-down range is MIN.
  return random.Between(config.HouseMin, config.HouseMax);
}

}  // namespace backlot
