#pragma once
// jambhero.dat: the season's heroes, one 60-byte record each in the order they finished
// (layout in hero_file.cpp). File failures throw std::runtime_error after the file is closed
// and the lock released.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "doorkit/clock.h"
#include "midway/session.h"

namespace midway {

inline constexpr size_t kHeroRecordSize = 60;
inline constexpr int kMaxHeroes = 200;  // records the heroes board looks at

struct TMidwayHero {
  std::string Name;  // at most 35 bytes, blanks trimmed
  uint8_t Ending = 0;
  int32_t CompletedOn = 0;
};

using HeroBytes = std::array<uint8_t, kHeroRecordSize>;

std::filesystem::path HeroFilePath(const std::filesystem::path& dir);

HeroBytes EncodeHero(const TMidwayHero& hero);
// bytes must be one whole record (60 bytes).
TMidwayHero DecodeHero(std::span<const uint8_t> bytes);

// Under the lock: appends a record with the name's first 35 bytes, the ending and today's
// stamp; creates the file when it is missing.
void AddHero(const std::filesystem::path& dir, doorkit::Clock& clock, std::string_view name,
             int ending);
// Under the lock: the first 200 records into out; 0 when the file does not exist.
int ReadHeroes(const std::filesystem::path& dir, doorkit::Clock& clock,
               std::vector<TMidwayHero>& out);

void AddHero(TSession& session, std::string_view name, int ending);
int ReadHeroes(TSession& session, std::vector<TMidwayHero>& out);

}  // namespace midway
