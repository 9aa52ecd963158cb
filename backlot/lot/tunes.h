/*
 * Brings the shared tunes into this namespace beside the back lot's own, so that screens name both
 * kinds alike and hand them as plain command strings to the music functions.
 */
#pragma once
// Season Two's tunes: the shared ones (common/tunes.h) and the back lot's own.
#include "common/tunes.h"

namespace backlot {

using common::TuneEgg;
using common::TuneEnding;
using common::TuneFanfare;
using common::TuneHit;
using common::TuneLose;
using common::TuneMiss;
using common::TuneMusicOn;
using common::TuneWin;

// The compiler joins the two literals into one string, and the blank that ends the first keeps its
// last command apart from the next. This is the slowest tempo here, T80.
inline constexpr const char* TuneLullaby =
    "T80O3L4A L8C5 L4E L8D5 L4C5 O4L4B L8G L4A2 L8P8 L4F L8A L4C5 L8B4 L4A O3L4G L8E L4F2 L8P8 "
    "L4E L8A L4C5 L8E5 L4D5 L8C5 O4L4B L8A L4B2 L8P8 L4A L8E L4C L8E L4A2. L1P4";
inline constexpr const char* TuneFlip = "T240O5L32CEGL16>C<L32GEC";
inline constexpr const char* TuneBigHit = "T200O4L16CEGL8>CL16<GEL8>C>C";
inline constexpr const char* TuneSplash = "T220O5L32GFEDC";
inline constexpr const char* TuneMirror = "T250O5L32CEG>CEG>C";
inline constexpr const char* TunePage = "T150O4L16E L16G L8B L8P16 L16B L16G L4E";

}  // namespace backlot
