/*
 * Translates Season One's player and hero records between their byte layout on disk and C++
 * structs, and looks them up in that season's files. The offset tables are shared by the encoder
 * and the decoder, so both directions agree on where a field lies. The two lookups hand the
 * matching decoder to the common file readers, together with the record size that the decoder
 * insists on. A new or moved field therefore has to be changed in the table, the encoder and the
 * decoder together.
 */
#include "common/season_one_records.h"

#include <stdexcept>

#include "common/earlier_season_file.h"
#include "common/name_match.h"
#include "common/record_io.h"

namespace common {

namespace {

// jambplay.dat: byte offsets of the fields; every gap between them is zero padding.
namespace player_at {
// Each offset is the previous one plus the field's size and padding: kWins is 44 + 6 x 4 = 68, and
// kCompletedOn is 149 + 1 + 2 = 152. The numbers are written out because they describe files that
// already exist; shifting one would misread every stored player.
constexpr size_t kName = 0;              // length byte + 35 characters
constexpr size_t kLastDay = 36;          // int32
constexpr size_t kTicketsUsed = 40;      // int32
constexpr size_t kPlays = 44;            // 6 x int32
constexpr size_t kWins = 68;             // 6 x int32
constexpr size_t kBest = 92;             // 6 x int32
constexpr size_t kCareerPoints = 116;    // int32
constexpr size_t kRangBell = 120;        // byte, 3 padding
constexpr size_t kMazeExits = 124;       // int32
constexpr size_t kBoothOpen = 128;       // 6 bytes
constexpr size_t kEggFound = 134;        // 6 bytes
constexpr size_t kFinalUnlocked = 140;   // byte, 3 padding
constexpr size_t kFinalAttempts = 144;   // int32
constexpr size_t kSeasonComplete = 148;  // byte
constexpr size_t kEnding = 149;          // byte, 2 padding
constexpr size_t kCompletedOn = 152;     // int32
constexpr size_t kMusicPref = 156;       // byte, 3 padding
// The six numbers end at byte 184, and the reserved bytes bring the layout to 192.
constexpr size_t kBoothPoints = 160;     // 6 x int32, then 8 reserved bytes
}  // namespace player_at

// jambhero.dat.
namespace hero_at {
constexpr size_t kName = 0;          // length byte + 35 characters
constexpr size_t kEnding = 36;       // byte, 3 padding
// The number ends at byte 44, and the reserved bytes bring the layout to 60.
constexpr size_t kCompletedOn = 40;  // int32, then 16 reserved bytes
}  // namespace hero_at

}  // namespace

// Fills a fresh buffer instead of editing a stored one, so whatever stood in the padding or
// reserved bytes of an earlier copy is replaced by zeros when the result is written back.
MidwayPlayerBytes EncodeMidwayPlayer(const TMidwayPlayer& player) {
  namespace at = player_at;
  // The braces zero the buffer; without them the gaps that no Put call reaches would hold leftover
  // memory.
  MidwayPlayerBytes bytes{};
  PutName(bytes, at::kName, player.Name);
  PutInt32(bytes, at::kLastDay, player.LastDay);
  PutInt32(bytes, at::kTicketsUsed, player.TicketsUsed);
  // The array's own length decides how many bytes are written. Six numbers from 44 end at 68,
  // where kWins begins; a seventh would be overwritten by the next call without an error.
  PutInt32s(bytes, at::kPlays, player.Plays);
  PutInt32s(bytes, at::kWins, player.Wins);
  PutInt32s(bytes, at::kBest, player.Best);
  PutInt32(bytes, at::kCareerPoints, player.CareerPoints);
  PutByte(bytes, at::kRangBell, player.RangBell);
  PutInt32(bytes, at::kMazeExits, player.MazeExits);
  PutBytes(bytes, at::kBoothOpen, player.BoothOpen);
  PutBytes(bytes, at::kEggFound, player.EggFound);
  PutByte(bytes, at::kFinalUnlocked, player.FinalUnlocked);
  PutInt32(bytes, at::kFinalAttempts, player.FinalAttempts);
  PutByte(bytes, at::kSeasonComplete, player.SeasonComplete);
  PutByte(bytes, at::kEnding, player.Ending);
  PutInt32(bytes, at::kCompletedOn, player.CompletedOn);
  PutByte(bytes, at::kMusicPref, player.MusicPref);
  PutInt32s(bytes, at::kBoothPoints, player.BoothPoints);
  return bytes;
}

// Reads the fields back from the offsets they were written to. Apart from the name length, which
// GetName caps, values are taken as stored and not range-checked, so callers must expect odd
// numbers from a damaged record.
TMidwayPlayer DecodeMidwayPlayer(std::span<const uint8_t> bytes) {
  namespace at = player_at;
  // A wrong size is a mistake in the calling code, not a damaged file, hence logic_error; it also
  // stops a record of another layout from being read as a player.
  if (bytes.size() != kMidwayPlayerSize) throw std::logic_error("player record of wrong size");
  TMidwayPlayer player;
  player.Name = GetName(bytes, at::kName);
  player.LastDay = GetInt32(bytes, at::kLastDay);
  player.TicketsUsed = GetInt32(bytes, at::kTicketsUsed);
  GetInt32s(bytes, at::kPlays, player.Plays);
  GetInt32s(bytes, at::kWins, player.Wins);
  GetInt32s(bytes, at::kBest, player.Best);
  player.CareerPoints = GetInt32(bytes, at::kCareerPoints);
  player.RangBell = GetByte(bytes, at::kRangBell);
  player.MazeExits = GetInt32(bytes, at::kMazeExits);
  GetBytes(bytes, at::kBoothOpen, player.BoothOpen);
  GetBytes(bytes, at::kEggFound, player.EggFound);
  player.FinalUnlocked = GetByte(bytes, at::kFinalUnlocked);
  player.FinalAttempts = GetInt32(bytes, at::kFinalAttempts);
  player.SeasonComplete = GetByte(bytes, at::kSeasonComplete);
  player.Ending = GetByte(bytes, at::kEnding);
  player.CompletedOn = GetInt32(bytes, at::kCompletedOn);
  player.MusicPref = GetByte(bytes, at::kMusicPref);
  GetInt32s(bytes, at::kBoothPoints, player.BoothPoints);
  return player;
}

MidwayHeroBytes EncodeMidwayHero(const TMidwayHero& hero) {
  // Zeroed for the same reason as the player record: 3 padding and 16 reserved bytes are never set
  // below.
  MidwayHeroBytes bytes{};
  PutName(bytes, hero_at::kName, hero.Name);
  PutByte(bytes, hero_at::kEnding, hero.Ending);
  PutInt32(bytes, hero_at::kCompletedOn, hero.CompletedOn);
  return bytes;
}

TMidwayHero DecodeMidwayHero(std::span<const uint8_t> bytes) {
  // Tested before any field is read, so a buffer that is too long is refused as well; the checks
  // in the Get helpers would catch only one that is too short.
  if (bytes.size() != kMidwayHeroSize) throw std::logic_error("hero record of wrong size");
  TMidwayHero hero;
  hero.Name = GetName(bytes, hero_at::kName);
  hero.Ending = GetByte(bytes, hero_at::kEnding);
  hero.CompletedOn = GetInt32(bytes, hero_at::kCompletedOn);
  return hero;
}

std::optional<TMidwayPlayer> FindMidwayPlayer(const std::filesystem::path& dir,
                                              std::string_view name) {
  // The size passed here sets the length of the records handed to the decoder, and
  // DecodeMidwayPlayer throws unless it is kMidwayPlayerSize.
  return FindRecordByName(dir / kMidwayPlayerFile, kMidwayPlayerSize, name, DecodeMidwayPlayer);
}

std::vector<TMidwayHero> ReadMidwayHeroes(const std::filesystem::path& dir, int max) {
  return ReadFirstRecords(dir / kMidwayHeroFile, kMidwayHeroSize, max, DecodeMidwayHero);
}

// Returns string literals, which stay valid for the whole run and must not be freed. Any number
// other than 1 to 3, such as 0 or a damaged byte, gives an empty text and never a null pointer, so
// the result can be printed without a test.
const char* MidwayEndingName(int ending) {
  switch (ending) {
    case 1:
      return "THE FIREWORKS ENDING";
    case 2:
      return "THE CAROUSEL ENDING";
    case 3:
      return "THE BARKER'S SECRET";
    default:
      return "";
  }
}

}  // namespace common
