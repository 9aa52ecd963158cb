#pragma once
// Season Three's settings, read once at start from jamb3.cfg.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "common/config_reader.h"

namespace island {

struct TConfig {
  std::string BbsName = "the BBS";
  int32_t Tickets = 8;       // per caller per island day, 3..30
  bool MusicAllowed = true;  // off only for the value "0"
  int32_t RockWins = 3;      // Driftwood Striker wins that shift the rockslide, at least 1
  int32_t ManorWins = 12;    // booth wins that open the Manor door, at least 1
  int32_t Act2Days = 8;      // days ashore before act two, 0..30
  int32_t Act2Relit = 3;     // booths relit before act two, 0..6
  int32_t HouseMin = 130;    // the house's lowest total in the Manor's game
  int32_t HouseMax = 190;    // its highest, never below HouseMin

  bool operator==(const TConfig&) const = default;
};

// How many totals the house can score: HouseMax - HouseMin + 1, in 64 bits so no pair of
// 32-bit settings overflows it.
int64_t HouseSpan(const TConfig& config);

// Defaults, then the settings in file order (a later line wins), then the bounds.
TConfig ConfigFromSettings(std::span<const common::ConfigSetting> settings);
// Defaults, then jamb3.cfg in dir (or JAMB3.CFG when only that exists) if it exists, then the
// bounds. Throws std::runtime_error when the file exists but cannot be read.
TConfig ReadIslandConfig(const std::filesystem::path& dir);

}  // namespace island
