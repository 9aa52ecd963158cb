#pragma once
// Everything one Season One visit shares: the kit, the settings, the caller, the flags.
#include <cstdint>
#include <filesystem>
#include <string>

#include "common/random.h"
#include "doorkit/kit.h"
#include "midway/config.h"
#include "midway/player_record.h"

namespace midway {

struct TSession {
  TSession(doorkit::Kit& k, common::Random& r, std::filesystem::path d)
      : kit(k), random(r), dir(std::move(d)) {}

  doorkit::Kit& kit;
  common::Random& random;
  std::filesystem::path dir;  // the door directory holding the files
  TConfig config;
  TMidwayPlayer player;
  int32_t PlayerSlot = -1;  // -1: nothing is ever written (tour mode)
  bool MusicOn = false;
  bool TourMode = false;
  bool ShowMazeSecrets = false;
  std::string TypedWord;
};

}  // namespace midway
