#pragma once
// One Season Three caller: a 324-byte record of jmb3play.dat (layout in player_codec.cpp).
#include <array>
#include <cstdint>
#include <string>

namespace island {

inline constexpr int kBooths = 6;
inline constexpr int kEggs = 6;
inline constexpr int kRegions = 12;
inline constexpr int kBottles = 12;
inline constexpr int kVisions = 3;
inline constexpr int kStatCap = 10;
inline constexpr size_t kPlayerRecordSize = 324;

// Where a new caller (and one whose stored place is damaged) stands: THE STRAND at 18,8.
inline constexpr uint8_t kStrandRegionX = 1;
inline constexpr uint8_t kStrandRegionY = 1;
inline constexpr uint8_t kStrandPosX = 18;
inline constexpr uint8_t kStrandPosY = 8;

struct TIslandPlayer {
  std::string Name;  // at most 35 bytes
  int32_t LastDate = 0;
  int32_t FirstDate = 0;
  int32_t DaysPlayed = 0;
  int32_t TicketsUsed = 0;
  std::array<int32_t, kBooths> Plays{};  // index 0 = booth 1
  std::array<int32_t, kBooths> Wins{};
  std::array<int32_t, kBooths> Best{};
  std::array<int32_t, kBooths> Points{};
  int32_t CareerPoints = 0;
  uint8_t Charm = 0;
  uint8_t Nerve = 0;
  uint8_t Luck = 0;
  uint8_t Salt = 0;
  uint8_t CoinFlips = 0;
  int32_t Doubloons = 0;
  uint32_t Pockets = 0;                  // bit n: item n (kPocketNames)
  std::array<uint8_t, kBooths> Relit{};  // index 0 = booth 1
  uint8_t RockslideShifted = 0;
  uint8_t RoostFound = 0;
  uint16_t Charted = 0;               // bits 0..11: regions
  std::array<uint8_t, kEggs> Eggs{};  // index 0 = egg 1
  uint16_t Bottles = 0;               // bits 0..11
  uint8_t Feathers = 0;
  uint8_t Visions = 0;  // bits 0..2
  uint8_t NextStory = 0;
  uint32_t StoryFlags = 0;  // bits: the Story enum
  int32_t LastStoryDate = 0;
  uint8_t Act = 0;
  uint8_t ManorOpen = 0;
  int32_t ManorTries = 0;
  uint8_t Finished = 0;
  uint8_t Ending = 0;
  int32_t FinishedDate = 0;
  uint8_t Legacy = 0;
  uint8_t CampFlag = 0;
  uint8_t MusicPref = 0;
  uint8_t FromSeasonTwo = 0;
  uint8_t SeasonTwoEnding = 0;
  uint8_t RegionX = 0;
  uint8_t RegionY = 0;
  uint8_t PosX = 0;
  uint8_t PosY = 0;
  int32_t SleepDate = 0;
  uint32_t TodayFlags = 0;  // bits: the Today enum
  uint8_t StormShifts = 0;
  uint8_t Delves = 0;
  uint8_t FogCrossings = 0;
  uint32_t Visited = 0;  // bits 0..11: regions
};

// The items of Pockets, by bit.
enum Pocket : int {
  kBubbles = 0,
  kBubblesBlessing = 1,
  kHandMirror = 2,
  kBarkersCoin = 3,
  kBlackPearl = 4,
  kLaneBoards = 5,
  kDriftwoodPole = 6,
  kLampOil = 7,
  kHammock = 8,
  kDriftwoodChair = 9,
  kStormLantern = 10,
  kWindChimes = 11,
  kProperKettle = 12,
  kBrassSpyglass = 13,
  kFishSmoker = 14,
  kGrandBowl = 15,
  kTideChart = 16,
  kReedOrgan = 17,
  kWorkLights = 18,
  kBarkersKeys = 19,
  kShipsBell = 20,
  kCastawaysCache = 21,
  kFeatherHat = 22,
  kMapCase = 23,
  kSaltPlank = 24,
};
inline constexpr int kPocketItems = 25;

// The bits of StoryFlags.
enum Story : int {
  kArrived = 0,
  kGullsMessage = 1,
  kActTwoBegun = 2,
  kTroupeToldAll = 3,
  kNameplateRead = 4,
  kKeeperMet = 5,
  kBubblesFound = 6,
  kManorDoorTried = 8,
  kCanPlayWaltz = 11,
  kStrikerRelit = 12,
  kJimMet = 13,
  kSleptAtCamp = 14,
  kBarkersStory = 15,
  kSongHollowVisited = 17,
  kFinalAnswered = 18,
  kThreeSeasonPoem = 19,
};

// The bits of TodayFlags (0..11: the glint of region n combed today).
enum Today : int {
  kFogSalt = 12,
  kGrottoSalt = 13,
  kWreckSalt = 14,
  kStormSalt = 15,
  kLuckBonus = 16,
  kWreckDived = 17,
  kSongHollowEvent = 20,
  kNestSearched = 21,
};

}  // namespace island
