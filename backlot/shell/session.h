#pragma once
// Everything one Season Two visit shares: the kit, the settings, the caller, the flags.
#include <cstdint>
#include <filesystem>
#include <string>

#include "backlot/files/player_record.h"
#include "backlot/shell/config.h"
#include "common/random.h"
#include "doorkit/kit.h"

namespace backlot {

struct TSession {
  TSession(doorkit::Kit& k, common::Random& r, std::filesystem::path d)
      : kit(k), random(r), dir(std::move(d)) {}

  doorkit::Kit& kit;
  common::Random& random;
  std::filesystem::path dir;  // the door directory holding the files
  TConfig config;
  TBacklotPlayer player;
  int32_t PlayerSlot = -1;  // -1: nothing is ever written (tour mode)
  bool MusicOn = false;
  bool TourMode = false;
  std::string TypedWord;  // the last six letters typed at the menu
};

}  // namespace backlot
