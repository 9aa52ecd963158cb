#pragma once
// Season One's tunes: the nine every season shares.
#include "common/tunes.h"

namespace midway {

using common::TuneBell;
using common::TuneEgg;
using common::TuneEnding;
using common::TuneFanfare;
using common::TuneHit;
using common::TuneLose;
using common::TuneMiss;
using common::TuneMusicOn;
using common::TuneWin;

}  // namespace midway
