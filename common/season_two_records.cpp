/*
 * Turns a Season Two caller into a fixed 256-byte record and back, and looks such records up for a
 * later season. Encoder and decoder share one table of offsets, so a new field belongs in the
 * table and in both. The encoder stores values as they are; the decoder brings damaged bytes back
 * into range. The two readers pair a file name and record size with a decoder and leave the file
 * handling to shared helpers; heroes go through Season One's codec.
 */
#include "common/season_two_records.h"

#include <algorithm>
#include <stdexcept>

#include "common/earlier_season_file.h"
#include "common/name_match.h"
#include "common/record_io.h"

namespace common {

namespace {

// jmb2play.dat: byte offsets of the fields; every gap between them is reserved, zero.
namespace at {
// Each offset is the one before plus its field's size and any reserved bytes: 1 + 35 puts kLastDay
// at 36, and six int32 take kPlays from 44 to 68. Moving one makes existing files unreadable.
constexpr size_t kName = 0;              // length byte + 35 characters
constexpr size_t kLastDay = 36;          // int32
constexpr size_t kTicketsUsed = 40;      // int32
constexpr size_t kPlays = 44;            // 6 x int32
constexpr size_t kWins = 68;             // 6 x int32
constexpr size_t kBest = 92;             // 6 x int32
constexpr size_t kBoothPoints = 116;     // 6 x int32
constexpr size_t kCareerPoints = 140;    // int32
constexpr size_t kCharm = 144;           // byte
constexpr size_t kNerve = 145;           // byte
constexpr size_t kLuck = 146;            // byte
constexpr size_t kCoinFlips = 147;       // byte
// The four single bytes at 144 to 147 fill one int32's room, so this offset stays a multiple of 4
// like the other int32 offsets.
constexpr size_t kKeepsakes = 148;       // int32 bit set
constexpr size_t kLogPages = 152;        // byte bit set
constexpr size_t kGoldenStubs = 153;     // byte
constexpr size_t kEggFound = 154;        // 6 bytes
constexpr size_t kStoryVisit = 160;      // byte, 3 reserved
constexpr size_t kFlags = 164;           // int32 bit set
constexpr size_t kBoothOpen = 168;       // 6 bytes
constexpr size_t kClosingOpen = 174;     // byte, 1 reserved
constexpr size_t kClosingTries = 176;    // int32
constexpr size_t kSeasonComplete = 180;  // byte
constexpr size_t kEnding = 181;          // byte, 2 reserved
constexpr size_t kCompletedOn = 184;     // int32
constexpr size_t kMusicPref = 188;       // byte
constexpr size_t kKeepsakesSeen = 189;   // byte
constexpr size_t kMidwayEnding = 190;    // byte, 1 reserved
// 192 + 4 + 60 gives 256, which must equal kBacklotPlayerSize.
constexpr size_t kLastStoryDate = 192;   // int32, then 60 reserved bytes
}  // namespace at

// Eleven keepsakes give 0x7FF, bits 0 to 10; the mask grows with kKeepsakeCount.
constexpr uint32_t kKnownKeepsakes = (1u << kKeepsakeCount) - 1;
// The 7 is the number of BacklotFlag bits, 0 to 6. A new flag needs it raised, or decoding clears
// that flag.
constexpr uint32_t kKnownFlags = (1u << 7) - 1;
constexpr uint8_t kKnownPages = (1u << kBacklotLogPages) - 1;

uint8_t StatIn(uint8_t value) { return std::min<uint8_t>(value, kBacklotMaxStat); }
// Unlike a stat, an ending out of range is not clamped: 4 becomes 0, no ending, rather than 3.
uint8_t EndingIn(uint8_t value) { return value <= 3 ? value : 0; }
uint8_t FlagIn(uint8_t value) { return value != 0 ? 1 : 0; }

}  // namespace

BacklotPlayerBytes EncodeBacklotPlayer(const TBacklotPlayer& p) {
  // Starts all zero, which is what fills the reserved gaps that no Put call below touches.
  BacklotPlayerBytes bytes{};
  PutName(bytes, at::kName, p.Name);
  PutInt32(bytes, at::kLastDay, p.LastDay);
  PutInt32(bytes, at::kTicketsUsed, p.TicketsUsed);
  PutInt32s(bytes, at::kPlays, p.Plays);
  PutInt32s(bytes, at::kWins, p.Wins);
  PutInt32s(bytes, at::kBest, p.Best);
  PutInt32s(bytes, at::kBoothPoints, p.BoothPoints);
  PutInt32(bytes, at::kCareerPoints, p.CareerPoints);
  PutByte(bytes, at::kCharm, p.Charm);
  PutByte(bytes, at::kNerve, p.Nerve);
  PutByte(bytes, at::kLuck, p.Luck);
  PutByte(bytes, at::kCoinFlips, p.CoinFlips);
  PutInt32(bytes, at::kKeepsakes, static_cast<int32_t>(p.Keepsakes));
  PutByte(bytes, at::kLogPages, p.LogPages);
  PutByte(bytes, at::kGoldenStubs, p.GoldenStubs);
  PutBytes(bytes, at::kEggFound, p.EggFound);
  PutByte(bytes, at::kStoryVisit, p.StoryVisit);
  PutInt32(bytes, at::kFlags, static_cast<int32_t>(p.Flags));
  PutBytes(bytes, at::kBoothOpen, p.BoothOpen);
  PutByte(bytes, at::kClosingOpen, p.ClosingOpen);
  PutInt32(bytes, at::kClosingTries, p.ClosingTries);
  PutByte(bytes, at::kSeasonComplete, p.SeasonComplete);
  PutByte(bytes, at::kEnding, p.Ending);
  PutInt32(bytes, at::kCompletedOn, p.CompletedOn);
  PutByte(bytes, at::kMusicPref, p.MusicPref);
  PutByte(bytes, at::kKeepsakesSeen, p.KeepsakesSeen);
  PutByte(bytes, at::kMidwayEnding, p.MidwayEnding);
  PutInt32(bytes, at::kLastStoryDate, p.LastStoryDate);
  return bytes;
}

TBacklotPlayer DecodeBacklotPlayer(std::span<const uint8_t> bytes) {
  // The fixed offsets below reach up to byte 195, so a short span is refused before anything is
  // read.
  if (bytes.size() != kBacklotPlayerSize) throw std::logic_error("player record of wrong size");
  TBacklotPlayer p;
  p.Name = GetName(bytes, at::kName);
  p.LastDay = GetInt32(bytes, at::kLastDay);
  p.TicketsUsed = GetInt32(bytes, at::kTicketsUsed);
  GetInt32s(bytes, at::kPlays, p.Plays);
  GetInt32s(bytes, at::kWins, p.Wins);
  GetInt32s(bytes, at::kBest, p.Best);
  GetInt32s(bytes, at::kBoothPoints, p.BoothPoints);
  p.CareerPoints = GetInt32(bytes, at::kCareerPoints);
  // A damaged 200 comes back as 10; being unsigned, the byte needs no lower bound.
  p.Charm = StatIn(GetByte(bytes, at::kCharm));
  p.Nerve = StatIn(GetByte(bytes, at::kNerve));
  p.Luck = StatIn(GetByte(bytes, at::kLuck));
  // Taken as it is: the count wraps at 256, so no byte value is out of range.
  p.CoinFlips = GetByte(bytes, at::kCoinFlips);
  // Unknown bits are dropped for good once the record is written back: 0x1801 & 0x7FF leaves
  // 0x001.
  p.Keepsakes = static_cast<uint32_t>(GetInt32(bytes, at::kKeepsakes)) & kKnownKeepsakes;
  p.LogPages = GetByte(bytes, at::kLogPages) & kKnownPages;
  p.GoldenStubs = GetByte(bytes, at::kGoldenStubs);
  GetBytes(bytes, at::kEggFound, p.EggFound);
  for (uint8_t& egg : p.EggFound) egg = FlagIn(egg);
  p.StoryVisit = GetByte(bytes, at::kStoryVisit);
  p.Flags = static_cast<uint32_t>(GetInt32(bytes, at::kFlags)) & kKnownFlags;
  GetBytes(bytes, at::kBoothOpen, p.BoothOpen);
  for (uint8_t& open : p.BoothOpen) open = FlagIn(open);
  p.ClosingOpen = FlagIn(GetByte(bytes, at::kClosingOpen));
  p.ClosingTries = GetInt32(bytes, at::kClosingTries);
  p.SeasonComplete = FlagIn(GetByte(bytes, at::kSeasonComplete));
  p.Ending = EndingIn(GetByte(bytes, at::kEnding));
  p.CompletedOn = GetInt32(bytes, at::kCompletedOn);
  p.MusicPref = FlagIn(GetByte(bytes, at::kMusicPref));
  p.KeepsakesSeen = FlagIn(GetByte(bytes, at::kKeepsakesSeen));
  p.MidwayEnding = EndingIn(GetByte(bytes, at::kMidwayEnding));
  p.LastStoryDate = GetInt32(bytes, at::kLastStoryDate);
  return p;
}

std::optional<TBacklotPlayer> FindBacklotPlayer(const std::filesystem::path& dir,
                                                std::string_view name) {
  // Size and decoder must agree, since DecodeBacklotPlayer throws on a span of another length.
  return FindRecordByName(dir / kBacklotPlayerFile, kBacklotPlayerSize, name, DecodeBacklotPlayer);
}

std::vector<TBacklotHero> ReadBacklotHeroes(const std::filesystem::path& dir, int max) {
  // DecodeMidwayHero expects 60-byte records, so kBacklotHeroSize has to stay equal to
  // kMidwayHeroSize.
  return ReadFirstRecords(dir / kBacklotHeroFile, kBacklotHeroSize, max, DecodeMidwayHero);
}

}  // namespace common
