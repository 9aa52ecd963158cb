/*
 * Reads and changes the caller's record in memory, with the index checks and caps kept in one
 * place. The bit helpers answer false, or change nothing, for an index out of range, and the
 * counts feed the journal's percentage. SpendTickets alone saves the record; after any other
 * change the calling code must run SavePlayer itself.
 */
#include "island/files/player_rules.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "common/player_rules.h"
#include "island/files/player_file.h"
#include "island/shell/calendar.h"

namespace island {

namespace {

// The range test comes before the shift, since shifting a 32-bit value by a negative count or by
// 32 and more is undefined.
bool Bit(uint32_t set, int bit) { return bit >= 0 && bit < 32 && ((set >> bit) & 1U) != 0; }

uint32_t With(uint32_t set, int bit) { return bit >= 0 && bit < 32 ? set | (1U << bit) : set; }

// The mask drops bits above the set's size: with bits = 12, 0x1003 counts as 2, not 3. bits must
// stay below 32.
int CountBits(uint32_t set, int bits) { return std::popcount(set & ((1U << bits) - 1U)); }

}  // namespace

bool HasPocket(const TIslandPlayer& p, int bit) { return Bit(p.Pockets, bit); }
void AddPocket(TIslandPlayer& p, int bit) { p.Pockets = With(p.Pockets, bit); }
bool HasStory(const TIslandPlayer& p, int bit) { return Bit(p.StoryFlags, bit); }
void SetStory(TIslandPlayer& p, int bit) { p.StoryFlags = With(p.StoryFlags, bit); }
void ClearStory(TIslandPlayer& p, int bit) {
  if (bit >= 0 && bit < 32) p.StoryFlags &= ~(1U << bit);
}
bool DoneToday(const TIslandPlayer& p, int bit) { return Bit(p.TodayFlags, bit); }
void MarkToday(TIslandPlayer& p, int bit) { p.TodayFlags = With(p.TodayFlags, bit); }

bool HasBottle(const TIslandPlayer& p, int n) {
  return n >= 0 && n < kBottles && Bit(p.Bottles, n);
}
void AddBottle(TIslandPlayer& p, int n) {
  if (n >= 0 && n < kBottles) p.Bottles = static_cast<uint16_t>(With(p.Bottles, n));
}
bool HasVision(const TIslandPlayer& p, int n) {
  return n >= 0 && n < kVisions && Bit(p.Visions, n);
}
void AddVision(TIslandPlayer& p, int n) {
  if (n >= 0 && n < kVisions) p.Visions = static_cast<uint8_t>(With(p.Visions, n));
}
bool IsCharted(const TIslandPlayer& p, int region) {
  return region >= 0 && region < kRegions && Bit(p.Charted, region);
}

int RelitCount(const TIslandPlayer& p) { return common::CountTrue(p.Relit); }
int EggCount(const TIslandPlayer& p) { return common::CountTrue(p.Eggs); }
int BottleCount(const TIslandPlayer& p) { return CountBits(p.Bottles, kBottles); }
int VisionCount(const TIslandPlayer& p) { return CountBits(p.Visions, kVisions); }
int ChartedCount(const TIslandPlayer& p) { return CountBits(p.Charted, kRegions); }
int32_t TotalWins(const TIslandPlayer& p) { return common::SumClamped(p.Wins); }

int JournalPercent(const TIslandPlayer& p) {
  const int found = ChartedCount(p) + RelitCount(p) + BottleCount(p) + VisionCount(p) +
                    EggCount(p) + (p.RockslideShifted != 0 ? 1 : 0) + (p.RoostFound != 0 ? 1 : 0);
  // The parts can reach 12 + 6 + 12 + 3 + 6 + 1 + 1 = 41. Division rounds down, so 40 finds give
  // 97 and only a full journal gives 100.
  return found * 100 / 41;
}

// The map is four regions wide: THE STRAND at 1,1 is 1 + 4 * 1 = 5, its index in kRegionNames.
int CurrentRegion(const TIslandPlayer& p) { return p.RegionX + 4 * p.RegionY; }

int32_t DaysAshore(TSession& s) {
  if (!IsValidDate(s.player.FirstDate)) return 0;
  // An arrival date later than today would give a negative count, so it is held at 0.
  return std::max<int32_t>(IslandDayNumber(s) - DayNumberOfDate(s.player.FirstDate), 0);
}

int32_t TicketsLeft(const TSession& s) {
  return common::TicketsLeft(s.config.Tickets, s.player.TicketsUsed);
}

bool SpendTickets(TSession& s, int32_t n) {
  if (!common::TakeTickets(s.config.Tickets, s.player.TicketsUsed, n)) return false;
  // Saved before true is returned, so the spending is already on file when the calling code goes
  // on.
  SavePlayer(s);
  return true;
}

void RaiseStat(uint8_t& stat, int n) {
  if (n <= 0) return;
  // Added in 64 bits, so a huge n cannot overflow before the cap: 8 + 5 gives 10.
  stat = static_cast<uint8_t>(std::min<int64_t>(int64_t{stat} + n, kStatCap));
}

void AddDoubloons(TIslandPlayer& p, int64_t n) {
  // n may be negative to take money: 30 with n = -50 leaves 0, not a debt.
  p.Doubloons = static_cast<int32_t>(
      std::clamp<int64_t>(int64_t{p.Doubloons} + n, 0, std::numeric_limits<int32_t>::max()));
}

std::string SaltNote(TIslandPlayer& p, std::string_view text) {
  if (p.Salt >= kStatCap) return {};
  ++p.Salt;
  return std::string(text) + "  +1 SALT.";
}

}  // namespace island
