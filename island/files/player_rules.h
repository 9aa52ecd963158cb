#pragma once
// The small helpers through which every Season Three rule reads and changes the caller's
// record: bit sets, counts, the journal's percentage, stats and purse, tickets and SALT.
#include <cstdint>
#include <string>
#include <string_view>

#include "island/files/player_record.h"
#include "island/session.h"

namespace island {

bool HasPocket(const TIslandPlayer& p, int bit);
void AddPocket(TIslandPlayer& p, int bit);
bool HasStory(const TIslandPlayer& p, int bit);
void SetStory(TIslandPlayer& p, int bit);
void ClearStory(TIslandPlayer& p, int bit);
bool DoneToday(const TIslandPlayer& p, int bit);
void MarkToday(TIslandPlayer& p, int bit);
bool HasBottle(const TIslandPlayer& p, int n);  // n = 0..11
void AddBottle(TIslandPlayer& p, int n);
bool HasVision(const TIslandPlayer& p, int n);  // n = 0..2
void AddVision(TIslandPlayer& p, int n);
bool IsCharted(const TIslandPlayer& p, int region);  // region = 0..11

int RelitCount(const TIslandPlayer& p);
int EggCount(const TIslandPlayer& p);
int BottleCount(const TIslandPlayer& p);
int VisionCount(const TIslandPlayer& p);
int ChartedCount(const TIslandPlayer& p);
int32_t TotalWins(const TIslandPlayer& p);
// Of the 41 things a journal records: charted regions, relit booths, bottles, visions, eggs,
// the rockslide and the roost; 0..100.
int JournalPercent(const TIslandPlayer& p);
// RegionX + 4 * RegionY, 0..11.
int CurrentRegion(const TIslandPlayer& p);
// Island days since arrival: 0 on the day itself, and for a missing or impossible FirstDate.
int32_t DaysAshore(TSession& s);

int32_t TicketsLeft(const TSession& s);
// With n tickets left: spends them and saves the record; otherwise false and nothing changes.
bool SpendTickets(TSession& s, int32_t n);

// stat + n, held at 10; nothing for n <= 0.
void RaiseStat(uint8_t& stat, int n);
// Doubloons + n, never below 0 (and never past the 32-bit maximum).
void AddDoubloons(TIslandPlayer& p, int64_t n);
// Below SALT 10: SALT + 1 and text + "  +1 SALT."; at 10 the empty text and no change.
std::string SaltNote(TIslandPlayer& p, std::string_view text);

}  // namespace island
