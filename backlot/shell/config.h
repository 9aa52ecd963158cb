#pragma once
// Season Two's settings, read once at start from jamb2.cfg.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "common/config_reader.h"
#include "common/random.h"

namespace backlot {

inline constexpr int32_t kMinTickets = 3;
inline constexpr int32_t kMaxTickets = 30;

struct TConfig {
  std::string BbsName = "the BBS";
  int32_t Tickets = 8;  // per night, 3..30
  bool MusicAllowed = true;
  int32_t G2Wins = 2;        // Skee Ball wins that open Rapid Darts
  int32_t G3Points = 1500;   // career points that open Plinko
  int32_t G4Wins = 20;       // total wins that open Goldfish Bowl Toss
  int32_t G5Points = 6000;   // career points that open the Mirror Maze
  int32_t G6Points = 12000;  // career points that open Sideshow Alley
  int32_t FinalWins = 40;    // total wins needed for Closing Night
  int32_t HouseMin = 120;    // lowest house total at Closing Night
  int32_t HouseMax = 180;    // highest, never below HouseMin

  bool operator==(const TConfig&) const = default;
};

// Defaults, then the settings in file order (a later line wins), then the clamps: TICKETS into
// 3..30, HOUSEMAX raised to HOUSEMIN. MUSIC is off exactly for the text "0".
TConfig ConfigFromSettings(std::span<const common::ConfigSetting> settings);
// The same from jamb2.cfg in dir (or JAMB2.CFG when only that exists); defaults when missing.
TConfig LoadBacklotConfig(const std::filesystem::path& dir);

// A house total drawn uniformly from HouseMin..HouseMax, whatever 32-bit values they hold.
int32_t DrawHouseTotal(const TConfig& config, common::Random& random);

}  // namespace backlot
