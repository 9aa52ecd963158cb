#include "backlot/shell/config.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "common/season_settings.h"

namespace backlot {

namespace {

constexpr std::string_view kConfigFile = "jamb2.cfg";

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
  config.Tickets = std::clamp(config.Tickets, kMinTickets, kMaxTickets);
  config.HouseMax = std::max(config.HouseMax, config.HouseMin);
  return config;
}

TConfig LoadBacklotConfig(const std::filesystem::path& dir) {
  const auto settings = common::ReadConfigFile(common::FindConfigFile(dir, kConfigFile));
  return ConfigFromSettings(settings ? *settings : std::vector<common::ConfigSetting>{});
}

int32_t DrawHouseTotal(const TConfig& config, common::Random& random) {
  // The span can exceed 31 bits (HOUSEMIN very negative, HOUSEMAX very large): draw 32 bits.
  const int64_t low = config.HouseMin;
  const int64_t span = int64_t{config.HouseMax} - low + 1;
  if (span <= 1) return config.HouseMin;
  if (span <= INT32_MAX) return static_cast<int32_t>(low + random.Below(static_cast<int>(span)));
  const int64_t bits = (int64_t{random.Below(1 << 16)} << 16) | random.Below(1 << 16);
  return static_cast<int32_t>(low + bits % span);
}

}  // namespace backlot
