#pragma once
// One Season Two caller: a 256-byte record of jmb2play.dat (layout in player_file.cpp).
#include <array>
#include <cstdint>
#include <string>

namespace backlot {

inline constexpr int kBooths = 6;
inline constexpr int kEggs = 6;
inline constexpr int kLogPages = 5;
inline constexpr int kMaxStat = 10;
inline constexpr size_t kPlayerRecordSize = 256;

// Keepsakes bits (names in lot/pockets).
enum Keepsake : int {
  kSpentSparkler = 0,
  kBrassRing = 1,
  kBarkersCoin = 2,
  kCyanGlassShard = 3,
  kBubbles = 4,
  kBubblesBlessing = 5,
  kMirrorShard1 = 6,
  kMirrorShard2 = 7,
  kMirrorShard3 = 8,
  kHandMirror = 9,
  kOttosParcel = 10,
  kKeepsakeCount = 11,
};

// Flags bits.
enum Flag : uint32_t {
  kFishFreed = 1u << 0,
  kTrustEarned = 1u << 1,
  kAlleyComplete = 1u << 2,
  kCoinNoticed = 1u << 3,
  kFreeRideUsed = 1u << 4,  // cleared each night
  kLuckSaveUsed = 1u << 5,  // cleared each night
  kParcelGiven = 1u << 6,
};

struct TBacklotPlayer {
  std::string Name;  // at most 35 bytes
  int32_t LastDay = 0;
  int32_t TicketsUsed = 0;  // may be negative: a veteran's bonus
  std::array<int32_t, kBooths> Plays{};
  std::array<int32_t, kBooths> Wins{};
  std::array<int32_t, kBooths> Best{};
  std::array<int32_t, kBooths> BoothPoints{};
  int32_t CareerPoints = 0;
  uint8_t Charm = 0;
  uint8_t Nerve = 0;
  uint8_t Luck = 0;
  uint8_t CoinFlips = 0;  // counted modulo 256
  uint32_t Keepsakes = 0;
  uint8_t LogPages = 0;  // bit p-1 = page p
  uint8_t GoldenStubs = 0;
  std::array<uint8_t, kEggs> EggFound{};
  uint8_t StoryVisit = 0;
  uint32_t Flags = 0;
  std::array<uint8_t, kBooths> BoothOpen{};
  uint8_t ClosingOpen = 0;
  int32_t ClosingTries = 0;
  uint8_t SeasonComplete = 0;
  uint8_t Ending = 0;
  int32_t CompletedOn = 0;
  uint8_t MusicPref = 0;
  uint8_t KeepsakesSeen = 0;
  uint8_t MidwayEnding = 0;
  int32_t LastStoryDate = 0;

  bool Has(Flag flag) const { return (Flags & flag) != 0; }
  void Set(Flag flag) { Flags |= flag; }
  bool Holds(Keepsake k) const { return (Keepsakes >> k & 1u) != 0; }
  void Give(Keepsake k) { Keepsakes |= 1u << k; }
};

}  // namespace backlot
