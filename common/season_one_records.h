#pragma once
// Season One's records, defined once: midway writes jambplay.dat and jambhero.dat through these
// codecs, the later seasons read them through the same ones (layouts in season_one_records.cpp).
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace common {

inline constexpr int kMidwayBooths = 6;
inline constexpr int kMidwayEggs = 6;
inline constexpr size_t kMidwayPlayerSize = 192;
inline constexpr size_t kMidwayHeroSize = 60;

// One Season One caller: a 192-byte record of jambplay.dat.
struct TMidwayPlayer {
  std::string Name;  // at most 35 bytes
  int32_t LastDay = 0;
  int32_t TicketsUsed = 0;
  std::array<int32_t, kMidwayBooths> Plays{};
  std::array<int32_t, kMidwayBooths> Wins{};
  std::array<int32_t, kMidwayBooths> Best{};
  int32_t CareerPoints = 0;
  uint8_t RangBell = 0;
  int32_t MazeExits = 0;
  std::array<uint8_t, kMidwayBooths> BoothOpen{};  // index 0 = booth 1
  std::array<uint8_t, kMidwayEggs> EggFound{};     // index 0 = egg 1
  uint8_t FinalUnlocked = 0;
  int32_t FinalAttempts = 0;
  uint8_t SeasonComplete = 0;
  uint8_t Ending = 0;
  int32_t CompletedOn = 0;
  uint8_t MusicPref = 0;
  std::array<int32_t, kMidwayBooths> BoothPoints{};
};

// One Season One hero: a 60-byte record of jambhero.dat.
struct TMidwayHero {
  std::string Name;  // at most 35 bytes, blanks trimmed
  uint8_t Ending = 0;
  int32_t CompletedOn = 0;
};

using MidwayPlayerBytes = std::array<uint8_t, kMidwayPlayerSize>;
using MidwayHeroBytes = std::array<uint8_t, kMidwayHeroSize>;

inline constexpr std::string_view kMidwayPlayerFile = "jambplay.dat";
inline constexpr std::string_view kMidwayHeroFile = "jambhero.dat";

MidwayPlayerBytes EncodeMidwayPlayer(const TMidwayPlayer& player);
// bytes must be one whole record (192 bytes).
TMidwayPlayer DecodeMidwayPlayer(std::span<const uint8_t> bytes);
MidwayHeroBytes EncodeMidwayHero(const TMidwayHero& hero);
// bytes must be one whole record (60 bytes).
TMidwayHero DecodeMidwayHero(std::span<const uint8_t> bytes);

inline constexpr int kMidwayEndings = 3;
// The name of Season One's ending 1..3 (the ending byte of a record); empty for any other.
const char* MidwayEndingName(int ending);

// A later season's look at Season One, read-only and without the lock. A file that is missing,
// not a positive multiple of the record size, or unreadable means nothing to honour.

// The first record of jambplay.dat in dir whose name matches (NamesMatch).
std::optional<TMidwayPlayer> FindMidwayPlayer(const std::filesystem::path& dir,
                                              std::string_view name);
// The first max records of jambhero.dat in dir; a read error keeps those read so far.
std::vector<TMidwayHero> ReadMidwayHeroes(const std::filesystem::path& dir, int max);

}  // namespace common
