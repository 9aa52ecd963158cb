#pragma once
// Everything one Season Three visit shares: the kit and its clock, the generator, the door
// directory, the settings, the calendar push, the caller's record and the flags.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "common/random.h"
#include "doorkit/kit.h"
#include "island/files/player_record.h"
#include "island/map/walk_state.h"
#include "island/shell/config.h"

namespace island {

struct TSession {
  TSession(doorkit::Kit& k, common::Random& r, std::filesystem::path d)
      : kit(k), clock(k.GetClock()), random(r), dir(std::move(d)) {}

  doorkit::Kit& kit;
  doorkit::Clock& clock;  // the kit's clock: local date for the island calendar, pauses
  common::Random& random;
  std::filesystem::path dir;  // the door directory holding the files
  TConfig config;
  TIslandPlayer player;
  int32_t PlayerSlot = -1;  // -1: nothing is ever written (tour mode)
  bool MusicOn = false;
  bool TourMode = false;
  int TideOverride = -1;  // tour mode's tide, 0..2; -1: the calendar's
  int32_t PushDays = 0;   // calendar push, 0..365 (jamb3.psh)
  bool PushRequested = false;
  std::string PushArgument;
  TWalkState Walk;  // the walking map's messages, the fog and leaving
  // A test's own game for every booth (session, booth) -> score; empty: each booth's own game.
  std::function<int(TSession&, int)> BoothGame;
};

}  // namespace island
