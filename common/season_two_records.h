#pragma once
// Season Two's records, defined once: backlot writes jmb2play.dat and jmb2hero.dat through these
// codecs, the island reads them through the same ones (layout in season_two_records.cpp).
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/season_one_records.h"

namespace common {

inline constexpr int kBacklotBooths = 6;
inline constexpr int kBacklotEggs = 6;
inline constexpr int kBacklotLogPages = 5;
inline constexpr int kBacklotMaxStat = 10;
inline constexpr size_t kBacklotPlayerSize = 256;
inline constexpr size_t kBacklotHeroSize = 60;

// Keepsakes bits of a Season Two record.
enum BacklotKeepsake : int {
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

// Flags bits of a Season Two record.
enum BacklotFlag : uint32_t {
  kFishFreed = 1u << 0,
  kTrustEarned = 1u << 1,
  kAlleyComplete = 1u << 2,
  kCoinNoticed = 1u << 3,
  kFreeRideUsed = 1u << 4,  // cleared each night
  kLuckSaveUsed = 1u << 5,  // cleared each night
  kParcelGiven = 1u << 6,
};

// One Season Two caller: a 256-byte record of jmb2play.dat.
struct TBacklotPlayer {
  std::string Name;  // at most 35 bytes
  int32_t LastDay = 0;
  int32_t TicketsUsed = 0;  // may be negative: a veteran's bonus
  std::array<int32_t, kBacklotBooths> Plays{};
  std::array<int32_t, kBacklotBooths> Wins{};
  std::array<int32_t, kBacklotBooths> Best{};
  std::array<int32_t, kBacklotBooths> BoothPoints{};
  int32_t CareerPoints = 0;
  uint8_t Charm = 0;
  uint8_t Nerve = 0;
  uint8_t Luck = 0;
  uint8_t CoinFlips = 0;  // counted modulo 256
  uint32_t Keepsakes = 0;
  uint8_t LogPages = 0;  // bit p-1 = page p
  uint8_t GoldenStubs = 0;
  std::array<uint8_t, kBacklotEggs> EggFound{};
  uint8_t StoryVisit = 0;
  uint32_t Flags = 0;
  std::array<uint8_t, kBacklotBooths> BoothOpen{};
  uint8_t ClosingOpen = 0;
  int32_t ClosingTries = 0;
  uint8_t SeasonComplete = 0;
  uint8_t Ending = 0;
  int32_t CompletedOn = 0;
  uint8_t MusicPref = 0;
  uint8_t KeepsakesSeen = 0;
  uint8_t MidwayEnding = 0;
  int32_t LastStoryDate = 0;

  bool Has(BacklotFlag flag) const { return (Flags & flag) != 0; }
  void Set(BacklotFlag flag) { Flags |= flag; }
  bool Holds(BacklotKeepsake k) const { return (Keepsakes >> k & 1u) != 0; }
  void Give(BacklotKeepsake k) { Keepsakes |= 1u << k; }
};

// A Season Two hero: the 60-byte hero record has Season One's layout (name, ending at 36, date
// at 40), so jmb2hero.dat is read and written with the Season One hero codec.
using TBacklotHero = TMidwayHero;

using BacklotPlayerBytes = std::array<uint8_t, kBacklotPlayerSize>;

inline constexpr std::string_view kBacklotPlayerFile = "jmb2play.dat";
inline constexpr std::string_view kBacklotHeroFile = "jmb2hero.dat";

BacklotPlayerBytes EncodeBacklotPlayer(const TBacklotPlayer& player);
// bytes must be one whole record (256 bytes). Bytes another program may have damaged are read
// within their ranges: stats above 10 as 10, an ending outside 1..3 as none, unknown bits off.
TBacklotPlayer DecodeBacklotPlayer(std::span<const uint8_t> bytes);

// A later season's look at Season Two, read-only and without the lock. A file that is missing,
// not a positive multiple of the record size, or unreadable means nothing to honour.

// The first record of jmb2play.dat in dir whose name matches (NamesMatch).
std::optional<TBacklotPlayer> FindBacklotPlayer(const std::filesystem::path& dir,
                                                std::string_view name);
// The first max records of jmb2hero.dat in dir; a read error keeps those read so far.
std::vector<TBacklotHero> ReadBacklotHeroes(const std::filesystem::path& dir, int max);

}  // namespace common
