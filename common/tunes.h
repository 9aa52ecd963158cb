#pragma once
// The tunes every season plays the same way, in ANSI music notation.

namespace common {

inline constexpr const char* TuneWin = "T170O3L8CEGO4L4C";
inline constexpr const char* TuneLose = "T100O2L4ED#L2D";
inline constexpr const char* TuneFanfare = "T160O3L8GGO4L8CEL16GGL2O5C";
inline constexpr const char* TuneEgg = "T200O5L16EGO6CEGL8O6C";
inline constexpr const char* TuneBell = "T220O6L16GGL4G";
inline constexpr const char* TuneHit = "T220O5L16CE";
inline constexpr const char* TuneMiss = "T140O1L16FC";
inline constexpr const char* TuneEnding = "T150O3L8CCGGO4L8CEL16GGL4O5CL8O4GL2O5C";
inline constexpr const char* TuneMusicOn = "T180O3L16CDEFGAB O4C";

}  // namespace common
