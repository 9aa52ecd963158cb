#pragma once
// One Season One caller: a 192-byte record of jambplay.dat (layout in player_file.cpp).
#include <array>
#include <cstdint>
#include <string>

namespace midway {

inline constexpr int kBooths = 6;
inline constexpr int kEggs = 6;
inline constexpr size_t kPlayerRecordSize = 192;

struct TMidwayPlayer {
  std::string Name;  // at most 35 bytes
  int32_t LastDay = 0;
  int32_t TicketsUsed = 0;
  std::array<int32_t, kBooths> Plays{};
  std::array<int32_t, kBooths> Wins{};
  std::array<int32_t, kBooths> Best{};
  int32_t CareerPoints = 0;
  uint8_t RangBell = 0;
  int32_t MazeExits = 0;
  std::array<uint8_t, kBooths> BoothOpen{};  // index 0 = booth 1
  std::array<uint8_t, kEggs> EggFound{};      // index 0 = egg 1
  uint8_t FinalUnlocked = 0;
  int32_t FinalAttempts = 0;
  uint8_t SeasonComplete = 0;
  uint8_t Ending = 0;
  int32_t CompletedOn = 0;
  uint8_t MusicPref = 0;
  std::array<int32_t, kBooths> BoothPoints{};
};

}  // namespace midway
