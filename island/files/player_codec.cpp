/*
 * Converts the player record between TIslandPlayer and its fixed byte layout; no file is opened
 * here. EncodePlayer and DecodePlayer go through the same table of offsets field by field, so the
 * table and both methods must change together. Encoding writes the values as they stand, while
 * decoding ends in MakeSound, which pulls out-of-range values back to ones the game can use.
 * MakeSound can also be called by itself on a record in memory.
 */
#include "island/files/player_codec.h"

#include <algorithm>
#include <stdexcept>

#include "common/record_io.h"

namespace island {

namespace {

// The record layout: byte offsets of the fields; every gap between them is zero.
namespace offset {
// Each offset is the one before it plus that field's size and the unused bytes noted beside it:
// kPlays at 52 plus 6 x 4 gives kWins at 76. The offsets are the stored format, so moving one
// makes existing records read wrongly.
constexpr size_t kName = 0;                // length byte + 35 characters
constexpr size_t kLastDate = 36;           // int32
constexpr size_t kFirstDate = 40;          // int32
constexpr size_t kDaysPlayed = 44;         // int32
constexpr size_t kTicketsUsed = 48;        // int32
constexpr size_t kPlays = 52;              // 6 x int32
constexpr size_t kWins = 76;               // 6 x int32
constexpr size_t kBest = 100;              // 6 x int32
constexpr size_t kPoints = 124;            // 6 x int32
constexpr size_t kCareerPoints = 148;      // int32
constexpr size_t kCharm = 152;             // byte
constexpr size_t kNerve = 153;             // byte
constexpr size_t kLuck = 154;              // byte
constexpr size_t kSalt = 155;              // byte
// The three unused bytes bring the next int32 to 160, a multiple of 4. The later gaps before
// four-byte fields do the same: kManorOpen at 201, plus 1 and 2 unused, gives 204.
constexpr size_t kCoinFlips = 156;         // byte, 3 unused
constexpr size_t kDoubloons = 160;         // int32
constexpr size_t kPockets = 164;           // 32-bit set
constexpr size_t kRelit = 168;             // 6 x boolean
constexpr size_t kRockslideShifted = 174;  // boolean
constexpr size_t kRoostFound = 175;        // boolean
constexpr size_t kCharted = 176;           // 16-bit set
constexpr size_t kEggs = 178;              // 6 x boolean
constexpr size_t kBottles = 184;           // 16-bit set
constexpr size_t kFeathers = 186;          // byte
constexpr size_t kVisions = 187;           // 8-bit set
constexpr size_t kNextStory = 188;         // byte, 3 unused
constexpr size_t kStoryFlags = 192;        // 32-bit set
constexpr size_t kLastStoryDate = 196;     // int32
constexpr size_t kAct = 200;               // byte
constexpr size_t kManorOpen = 201;         // boolean, 2 unused
constexpr size_t kManorTries = 204;        // int32
constexpr size_t kFinished = 208;          // boolean
constexpr size_t kEnding = 209;            // byte, 2 unused
constexpr size_t kFinishedDate = 212;      // int32
constexpr size_t kLegacy = 216;            // byte
constexpr size_t kCampFlag = 217;          // byte
constexpr size_t kMusicPref = 218;         // byte
constexpr size_t kFromSeasonTwo = 219;     // boolean
constexpr size_t kSeasonTwoEnding = 220;   // byte
constexpr size_t kRegionX = 221;           // byte
constexpr size_t kRegionY = 222;           // byte
constexpr size_t kPosX = 223;              // byte
constexpr size_t kPosY = 224;              // byte, 3 unused
constexpr size_t kSleepDate = 228;         // int32
constexpr size_t kTodayFlags = 232;        // 32-bit set
constexpr size_t kStormShifts = 236;       // byte
constexpr size_t kDelves = 237;            // byte
constexpr size_t kFogCrossings = 238;      // byte, 1 unused
// 240 + 4 + 80 makes 324 bytes in all. A new field can take reserved bytes, but records already
// written hold zero there, so zero has to be a sensible value for it.
constexpr size_t kVisited = 240;           // 32-bit set, then 80 reserved bytes
}  // namespace offset

// Low byte first: 0x0ABC goes out as BC, then 0A. GetU16 relies on the same order.
void PutU16(std::span<uint8_t> bytes, size_t at, uint16_t value) {
  common::PutByte(bytes, at, static_cast<uint8_t>(value & 0xFF));
  common::PutByte(bytes, at + 1, static_cast<uint8_t>(value >> 8));
}

// The high byte is widened to int before the shift, so nothing falls off: 0x0A becomes 0x0A00, and
// joined with 0xBC it gives 0x0ABC again.
uint16_t GetU16(std::span<const uint8_t> bytes, size_t at) {
  return static_cast<uint16_t>(common::GetByte(bytes, at) | (common::GetByte(bytes, at + 1) << 8));
}

// The cast keeps all 32 bits. A set with its top bit on passes through as a negative number, and
// GetU32 turns it back into the same set.
void PutU32(std::span<uint8_t> bytes, size_t at, uint32_t value) {
  common::PutInt32(bytes, at, static_cast<int32_t>(value));
}

uint32_t GetU32(std::span<const uint8_t> bytes, size_t at) {
  return static_cast<uint32_t>(common::GetInt32(bytes, at));
}

// Any nonzero byte counts as true, so a stored 255 becomes 1 and later compares equal to a flag
// set in the game.
uint8_t Flag(uint8_t byte) { return byte != 0 ? 1 : 0; }

template <size_t N>
void NormaliseFlags(std::array<uint8_t, N>& flags) {
  for (uint8_t& flag : flags) flag = Flag(flag);
}

}  // namespace

// No range is checked here: a bad value in memory is written out and corrected only when the
// record is next decoded. A field added here needs its twin in DecodePlayer at the same offset and
// width.
PlayerBytes EncodePlayer(const TIslandPlayer& p) {
  using namespace common;
  // Zeroed at the start, which is what keeps the gaps and the reserved bytes zero, since no line
  // below writes to them.
  PlayerBytes b{};
  PutName(b, offset::kName, p.Name);
  PutInt32(b, offset::kLastDate, p.LastDate);
  PutInt32(b, offset::kFirstDate, p.FirstDate);
  PutInt32(b, offset::kDaysPlayed, p.DaysPlayed);
  PutInt32(b, offset::kTicketsUsed, p.TicketsUsed);
  PutInt32s(b, offset::kPlays, p.Plays);
  PutInt32s(b, offset::kWins, p.Wins);
  PutInt32s(b, offset::kBest, p.Best);
  PutInt32s(b, offset::kPoints, p.Points);
  PutInt32(b, offset::kCareerPoints, p.CareerPoints);
  PutByte(b, offset::kCharm, p.Charm);
  PutByte(b, offset::kNerve, p.Nerve);
  PutByte(b, offset::kLuck, p.Luck);
  PutByte(b, offset::kSalt, p.Salt);
  PutByte(b, offset::kCoinFlips, p.CoinFlips);
  PutInt32(b, offset::kDoubloons, p.Doubloons);
  PutU32(b, offset::kPockets, p.Pockets);
  PutBytes(b, offset::kRelit, p.Relit);
  PutByte(b, offset::kRockslideShifted, p.RockslideShifted);
  PutByte(b, offset::kRoostFound, p.RoostFound);
  PutU16(b, offset::kCharted, p.Charted);
  PutBytes(b, offset::kEggs, p.Eggs);
  PutU16(b, offset::kBottles, p.Bottles);
  PutByte(b, offset::kFeathers, p.Feathers);
  PutByte(b, offset::kVisions, p.Visions);
  PutByte(b, offset::kNextStory, p.NextStory);
  PutU32(b, offset::kStoryFlags, p.StoryFlags);
  PutInt32(b, offset::kLastStoryDate, p.LastStoryDate);
  PutByte(b, offset::kAct, p.Act);
  PutByte(b, offset::kManorOpen, p.ManorOpen);
  PutInt32(b, offset::kManorTries, p.ManorTries);
  PutByte(b, offset::kFinished, p.Finished);
  PutByte(b, offset::kEnding, p.Ending);
  PutInt32(b, offset::kFinishedDate, p.FinishedDate);
  PutByte(b, offset::kLegacy, p.Legacy);
  PutByte(b, offset::kCampFlag, p.CampFlag);
  PutByte(b, offset::kMusicPref, p.MusicPref);
  PutByte(b, offset::kFromSeasonTwo, p.FromSeasonTwo);
  PutByte(b, offset::kSeasonTwoEnding, p.SeasonTwoEnding);
  PutByte(b, offset::kRegionX, p.RegionX);
  PutByte(b, offset::kRegionY, p.RegionY);
  PutByte(b, offset::kPosX, p.PosX);
  PutByte(b, offset::kPosY, p.PosY);
  PutInt32(b, offset::kSleepDate, p.SleepDate);
  PutU32(b, offset::kTodayFlags, p.TodayFlags);
  PutByte(b, offset::kStormShifts, p.StormShifts);
  PutByte(b, offset::kDelves, p.Delves);
  PutByte(b, offset::kFogCrossings, p.FogCrossings);
  PutU32(b, offset::kVisited, p.Visited);
  return b;
}

TIslandPlayer DecodePlayer(std::span<const uint8_t> b) {
  using namespace common;
  // A wrong length is a mistake in the calling code, not a damaged record, hence logic_error.
  // Testing it first keeps the reads below inside the span.
  if (b.size() != kPlayerRecordSize) throw std::logic_error("island record of wrong size");
  TIslandPlayer p;
  p.Name = GetName(b, offset::kName);
  p.LastDate = GetInt32(b, offset::kLastDate);
  p.FirstDate = GetInt32(b, offset::kFirstDate);
  p.DaysPlayed = GetInt32(b, offset::kDaysPlayed);
  p.TicketsUsed = GetInt32(b, offset::kTicketsUsed);
  GetInt32s(b, offset::kPlays, p.Plays);
  GetInt32s(b, offset::kWins, p.Wins);
  GetInt32s(b, offset::kBest, p.Best);
  GetInt32s(b, offset::kPoints, p.Points);
  p.CareerPoints = GetInt32(b, offset::kCareerPoints);
  p.Charm = GetByte(b, offset::kCharm);
  p.Nerve = GetByte(b, offset::kNerve);
  p.Luck = GetByte(b, offset::kLuck);
  p.Salt = GetByte(b, offset::kSalt);
  p.CoinFlips = GetByte(b, offset::kCoinFlips);
  p.Doubloons = GetInt32(b, offset::kDoubloons);
  p.Pockets = GetU32(b, offset::kPockets);
  GetBytes(b, offset::kRelit, p.Relit);
  p.RockslideShifted = GetByte(b, offset::kRockslideShifted);
  p.RoostFound = GetByte(b, offset::kRoostFound);
  p.Charted = GetU16(b, offset::kCharted);
  GetBytes(b, offset::kEggs, p.Eggs);
  p.Bottles = GetU16(b, offset::kBottles);
  p.Feathers = GetByte(b, offset::kFeathers);
  p.Visions = GetByte(b, offset::kVisions);
  p.NextStory = GetByte(b, offset::kNextStory);
  p.StoryFlags = GetU32(b, offset::kStoryFlags);
  p.LastStoryDate = GetInt32(b, offset::kLastStoryDate);
  p.Act = GetByte(b, offset::kAct);
  p.ManorOpen = GetByte(b, offset::kManorOpen);
  p.ManorTries = GetInt32(b, offset::kManorTries);
  p.Finished = GetByte(b, offset::kFinished);
  p.Ending = GetByte(b, offset::kEnding);
  p.FinishedDate = GetInt32(b, offset::kFinishedDate);
  p.Legacy = GetByte(b, offset::kLegacy);
  p.CampFlag = GetByte(b, offset::kCampFlag);
  p.MusicPref = GetByte(b, offset::kMusicPref);
  p.FromSeasonTwo = GetByte(b, offset::kFromSeasonTwo);
  p.SeasonTwoEnding = GetByte(b, offset::kSeasonTwoEnding);
  p.RegionX = GetByte(b, offset::kRegionX);
  p.RegionY = GetByte(b, offset::kRegionY);
  p.PosX = GetByte(b, offset::kPosX);
  p.PosY = GetByte(b, offset::kPosY);
  p.SleepDate = GetInt32(b, offset::kSleepDate);
  p.TodayFlags = GetU32(b, offset::kTodayFlags);
  p.StormShifts = GetByte(b, offset::kStormShifts);
  p.Delves = GetByte(b, offset::kDelves);
  p.FogCrossings = GetByte(b, offset::kFogCrossings);
  p.Visited = GetU32(b, offset::kVisited);
  // Has to come last, since it works on the filled record and its map test looks at four fields
  // together.
  MakeSound(p);
  return p;
}

// Repairs the record in place and reports nothing; values already in range stay as they are.
// Fields not named here, among them the dates, the points and the bit sets, keep what was stored.
void MakeSound(TIslandPlayer& p) {
  // The stats are unsigned bytes, so only the upper limit needs a test.
  for (uint8_t* stat : {&p.Charm, &p.Nerve, &p.Luck, &p.Salt}) {
    *stat = std::min<uint8_t>(*stat, kStatCap);
  }
  p.Doubloons = std::max(p.Doubloons, 0);
  NormaliseFlags(p.Relit);
  NormaliseFlags(p.Eggs);
  for (uint8_t* flag :
       {&p.RockslideShifted, &p.RoostFound, &p.ManorOpen, &p.Finished, &p.FromSeasonTwo}) {
    *flag = Flag(*flag);
  }
  // Cut to the top value rather than reset, so a stored 200 reads as 9 and does not start again
  // from 0.
  p.NextStory = std::min<uint8_t>(p.NextStory, 9);
  // Act has no zero: a record of all zeros comes out in act 1, and a stored 200 in act 3.
  p.Act = std::clamp<uint8_t>(p.Act, 1, 3);
  // These four are choices, not amounts, so a bad value goes to 0 instead of the nearest limit. An
  // Ending of 9 cut down to 3 would credit the caller with an ending they may never have reached.
  if (p.Ending > 3) p.Ending = 0;
  if (p.SeasonTwoEnding > 3) p.SeasonTwoEnding = 0;
  if (p.Legacy > 4) p.Legacy = 0;
  if (p.CampFlag > 6) p.CampFlag = 0;
  // Regions count from 0, so as unsigned bytes they need only an upper limit: 0 to 3 across, 0 to
  // 2 down. Positions count from 1, up to 37 and 13, so a zeroed record fails here on PosX.
  const bool onMap = p.RegionX <= 3 && p.RegionY <= 2 && p.PosX >= 1 && p.PosX <= 37 &&
                     p.PosY >= 1 && p.PosY <= 13;
  // One bad part replaces all four, because the others mean little without it. Region 2, 1 with
  // PosX 40 and PosY 5 goes to the kStrand position, not to column 37 of the same region.
  if (!onMap) {
    p.RegionX = kStrandRegionX;
    p.RegionY = kStrandRegionY;
    p.PosX = kStrandPosX;
    p.PosY = kStrandPosY;
  }
}

}  // namespace island
