#pragma once
// Season One's settings, read once at start from jamb.cfg.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "common/config_reader.h"

namespace midway {

struct TConfig {
  std::string BbsName = "A BBS Somewhere";  // control bytes taken out, at most 80 bytes
  int32_t TicketsPerDay = 8;
  bool MusicAllowed = true;
  int32_t G3Plays = 3;
  int32_t G4Points = 2000;
  int32_t G5Wins = 25;
  int32_t G6Points = 9000;
  int32_t G6Wins = 50;
  int32_t FinalMazes = 3;
  int32_t BarkerMin = 150;
  int32_t BarkerMax = 195;

  bool operator==(const TConfig&) const = default;
};

void SetConfigDefaults(TConfig& config);
// Defaults, then the settings in file order (a later line wins), then the clamps.
TConfig ConfigFromSettings(std::span<const common::ConfigSetting> settings);
// Defaults, then jamb.cfg in dir (or JAMB.CFG when only that exists) if it exists, then the
// clamps.
TConfig LoadConfig(const std::filesystem::path& dir);

}  // namespace midway
