#pragma once
// Everything one Season One visit shares: the kit, the settings, the caller, the flags.
#include "common/season_session.h"
#include "midway/files/player_record.h"
#include "midway/shell/config.h"

namespace midway {

struct TSession : common::TSeasonSession<TConfig, TMidwayPlayer> {
  using TSeasonSession::TSeasonSession;
  bool ShowMazeSecrets = false;
  bool FirstVisit = false;  // the caller's record was created this visit
};

}  // namespace midway
