#pragma once
// What one visit of a season shares, whatever the season: the kit, the generator, the door
// directory, the season's settings and the caller's record, its place in the file and the flags
// every season has. A season's TSession adds its own.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include "common/random.h"
#include "doorkit/kit.h"

namespace common {

template <typename Config, typename Player>
struct TSeasonSession {
  TSeasonSession(doorkit::Kit& k, Random& r, std::filesystem::path d)
      : kit(k), random(r), dir(std::move(d)) {}

  doorkit::Kit& kit;
  Random& random;
  std::filesystem::path dir;  // the door directory holding the files
  Config config;
  Player player;
  int32_t PlayerSlot = -1;  // -1: nothing is ever written (tour mode)
  bool MusicOn = false;
  bool TourMode = false;
  std::string TypedWord;  // the last letters typed at the menu
};

}  // namespace common
