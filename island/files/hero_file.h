#pragma once
// jmb3hero.dat: one 60-byte row per finish, in the order callers finished the season.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "island/session.h"

namespace island {

inline constexpr size_t kHeroRecordSize = 60;
inline constexpr int kMaxHeroes = 200;  // rows the heroes board looks at

struct TIslandHero {
  std::string Name;  // at most 35 bytes, trimmed
  uint8_t Ending = 0;
  uint8_t Legacy = 0;
  uint8_t CampFlag = 0;
  uint8_t JournalPercent = 0;
  int32_t Date = 0;
};

using HeroBytes = std::array<uint8_t, kHeroRecordSize>;

HeroBytes EncodeHero(const TIslandHero& hero);
// bytes must be one whole row; the ending, legacy, camp flag and percentage read in range.
TIslandHero DecodeHero(std::span<const uint8_t> bytes);

// Appends a row for the name (first 35 bytes) with today's island date.
void AddHero(TSession& s, std::string_view name, int ending, int legacy, int campFlag,
             int journalPercent);
// The first rows, at most maxIndex + 1; none when the file is missing.
std::vector<TIslandHero> LoadAllHeroes(TSession& s, int maxIndex);
// A finished caller with no row under their name (the visit ended between the finish and its
// row): the row is added now, from the record.
void ResumeHeroRow(TSession& s);

}  // namespace island
