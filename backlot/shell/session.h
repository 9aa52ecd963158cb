#pragma once
// Everything one Season Two visit shares: the kit, the settings, the caller, the flags.
#include "backlot/files/player_record.h"
#include "backlot/shell/config.h"
#include "common/season_session.h"

namespace backlot {

struct TSession : common::TSeasonSession<TConfig, TBacklotPlayer> {
  using TSeasonSession::TSeasonSession;
};

}  // namespace backlot
