/*
 * Turns hero rows into their 60 bytes and back, and reads and appends them in the heroes file.
 * Both ways of adding a row end in AppendHero, which brings the values into range before
 * EncodeHero writes them as they stand. DecodeHero checks the ending, legacy and percentage again,
 * since a stored row may hold other values. Rows are only added at the end here, never rewritten.
 */
#include "island/files/hero_file.h"

#include <algorithm>
#include <stdexcept>

#include "common/name_match.h"
#include "common/record_io.h"
#include "common/season_file.h"
#include "common/text.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/shell/calendar.h"

namespace island {

namespace {

// The row layout: byte offsets of the fields; every gap is zero.
namespace offset {
constexpr size_t kName = 0;             // length byte + 35 characters
constexpr size_t kEnding = 36;          // byte
constexpr size_t kLegacy = 37;          // byte
constexpr size_t kCampFlag = 38;        // byte
constexpr size_t kJournalPercent = 39;  // byte
// 40 + 4 + 16 makes the 60 of kHeroRecordSize. A new field has to come out of the reserved bytes,
// or the rows already stored would no longer line up.
constexpr size_t kDate = 40;            // int32, then 16 reserved bytes
}  // namespace offset

std::filesystem::path HeroFilePath(const std::filesystem::path& dir) {
  return dir / "jmb3hero.dat";
}

// A value out of range becomes 0, not the nearest limit: with hi = 4, 7 gives 0. The test is made
// on the int, before narrowing, because 260 cut to a byte first would pass as 4.
uint8_t Within(int value, int hi) {
  return static_cast<uint8_t>(value >= 0 && value <= hi ? value : 0);
}

}  // namespace

HeroBytes EncodeHero(const TIslandHero& hero) {
  HeroBytes bytes{};
  common::PutName(bytes, offset::kName, hero.Name);
  common::PutByte(bytes, offset::kEnding, hero.Ending);
  common::PutByte(bytes, offset::kLegacy, hero.Legacy);
  common::PutByte(bytes, offset::kCampFlag, hero.CampFlag);
  common::PutByte(bytes, offset::kJournalPercent, hero.JournalPercent);
  common::PutInt32(bytes, offset::kDate, hero.Date);
  return bytes;
}

TIslandHero DecodeHero(std::span<const uint8_t> bytes) {
  if (bytes.size() != kHeroRecordSize) throw std::logic_error("hero row of wrong size");
  TIslandHero hero;
  hero.Name = common::GetName(bytes, offset::kName);
  hero.Ending = Within(common::GetByte(bytes, offset::kEnding), 3);
  hero.Legacy = Within(common::GetByte(bytes, offset::kLegacy), 4);
  // Kept as stored: the board shows any value by its device, taken modulo 7.
  hero.CampFlag = common::GetByte(bytes, offset::kCampFlag);
  hero.JournalPercent = std::min<uint8_t>(common::GetByte(bytes, offset::kJournalPercent), 100);
  hero.Date = common::GetInt32(bytes, offset::kDate);
  return hero;
}

namespace {

void AppendHero(TSession& s, std::string_view name, int ending, int legacy, int campFlag,
                int journalPercent, int32_t date) {
  TIslandHero hero;
  // Trimmed before the cut, so leading spaces use up none of the 35 bytes.
  hero.Name = std::string(common::CutName(common::Trim(name)));
  hero.Ending = Within(ending, 3);
  hero.Legacy = Within(legacy, 4);
  hero.CampFlag = Within(campFlag, 6);
  // Clamped rather than zeroed: 130 is stored as 100. The cast comes after the clamp, since 300
  // cut to a byte would become 44.
  hero.JournalPercent = static_cast<uint8_t>(std::clamp(journalPercent, 0, 100));
  hero.Date = date;
  common::AppendRecord(IslandFile(HeroFilePath(s.dir), kHeroRecordSize), s.clock, EncodeHero(hero));
}

}  // namespace

void AddHero(TSession& s, std::string_view name, int ending, int legacy, int campFlag,
             int journalPercent) {
  AppendHero(s, name, ending, legacy, campFlag, journalPercent, IslandDate(s));
}

std::vector<TIslandHero> LoadAllHeroes(TSession& s, int maxIndex) {
  std::vector<TIslandHero> out;
  // maxIndex is the last index wanted, so 199 asks for 200 rows. The sum is made in 64 bits so
  // that the largest int does not overflow.
  for (const common::RecordBytes& bytes : common::ReadRecords(
           IslandFile(HeroFilePath(s.dir), kHeroRecordSize), s.clock, int64_t{maxIndex} + 1)) {
    out.push_back(DecodeHero(bytes));
  }
  return out;
}

void ResumeHeroRow(TSession& s) {
  const TIslandPlayer& p = s.player;
  if (s.PlayerSlot < 0 || p.Finished == 0) return;
  // The -1 stands in place of a row count, so the search is not held to the rows the board looks
  // at; a name further down must be found too, or it would get a second row.
  for (const common::RecordBytes& bytes :
       common::ReadRecords(IslandFile(HeroFilePath(s.dir), kHeroRecordSize), s.clock, -1)) {
    if (common::NamesMatch(p.Name, DecodeHero(bytes).Name)) return;
  }
  // Goes past AddHero to keep the day of the finish; today's date serves only when the record
  // holds none.
  AppendHero(s, p.Name, p.Ending, p.Legacy, p.CampFlag, JournalPercent(p),
             p.FinishedDate > 0 ? p.FinishedDate : IslandDate(s));
}

}  // namespace island
