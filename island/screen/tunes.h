/*
 * Holds the tunes as constant play strings that PlayTune takes by pointer. Each one defined here
 * opens with its own tempo (T), octave (O) and note length (L), so it does not depend on what the
 * tune before it left set.
 */
#pragma once
// Season Three's 26 tunes, in ANSI music notation: the nine every season shares and the island's
// own seventeen.
#include "common/tunes.h"

namespace island {

using common::TuneBell;
using common::TuneEgg;
using common::TuneEnding;
using common::TuneFanfare;
using common::TuneHit;
using common::TuneLose;
using common::TuneMiss;
using common::TuneMusicOn;
using common::TuneWin;

inline constexpr const char* TuneBoats =
    "T180O5L16C<BB-AA-GG-FL8EL16E-DL8D-L16CO4BB-AL8A-L16GG-L8F";
// The two literals join into one string; the blank that ends the first keeps the notation evenly
// spaced across the join.
inline constexpr const char* TuneWaltz =
    "T80O3L4A L8C5 L4E L8D5 L4C5 O4L4B L8G L4A2 L8P8 L4F L8A L4C5 L8B4 L4A O3L4G L8E L4F2 L8P8 "
    "L4E L8A L4C5 L8E5 L4D5 L8C5 O4L4B L8A L4B2 L8P8 L4A L8E L4C L8E L4A2. L1P4";
inline constexpr const char* TuneCoin = "T240O5L32CEGL16>C<L32GEC";
inline constexpr const char* TuneHeads = "T200O4L16CEGL8>CL16<GEL8>C>C";
inline constexpr const char* TuneSplash = "T220O5L32GFEDC";
inline constexpr const char* TuneSparkle = "T250O5L32CEG>CEG>C";
inline constexpr const char* TuneTide = "T150O4L16E L16G L8B L8P16 L16B L16G L4E";
inline constexpr const char* TuneGull = "T200O6L16EL8C";
inline constexpr const char* TuneEbb = "T90O2L8CL4DL8CL2P4";
inline constexpr const char* TuneRelight = "T200O4L32CDEFGAB>CDEL8G";
inline constexpr const char* TuneShipBell = "T100O3L4EL8P8L4EL8P8L2E";
inline constexpr const char* TuneChimes = "T160O6L16CGEAGDEL8C";
inline constexpr const char* TuneBite = "T250O5L32CDCDCDCDL16E";
inline constexpr const char* TuneGun = "T200O4L16CCCL8GL16EEL8>C";
inline constexpr const char* TuneStorm = "T120O1L32CDCEL16CL8C";
// At T180 a quarter note lasts a third of a second, so two sixteenths and an eighth take a third
// of a second in all.
inline constexpr const char* TuneBottle = "T180O5L16GL16BL8>D";
inline constexpr const char* TuneFind = "T240O6L32EL32GL16>C";

}  // namespace island
