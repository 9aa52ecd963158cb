#pragma once
// jambhero.dat: the season's heroes, one 60-byte record each in the order they finished
// (layout in common/season_one_records.cpp). File failures throw std::runtime_error after the file
// is closed and the lock released.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/lock_file.h"
#include "common/season_one_records.h"
#include "doorkit/clock.h"
#include "midway/files/player_record.h"
#include "midway/shell/session.h"

namespace midway {

inline constexpr size_t kHeroRecordSize = common::kMidwayHeroSize;
inline constexpr int kMaxHeroes = 200;  // records the heroes board looks at

using common::TMidwayHero;
using HeroBytes = common::MidwayHeroBytes;

std::filesystem::path HeroFilePath(const std::filesystem::path& dir);

inline HeroBytes EncodeHero(const TMidwayHero& hero) { return common::EncodeMidwayHero(hero); }
// bytes must be one whole record (60 bytes).
inline TMidwayHero DecodeHero(std::span<const uint8_t> bytes) {
  return common::DecodeMidwayHero(bytes);
}

// Under the lock: a record with the name's first 35 bytes, the ending and today's stamp,
// appended unless a hero of that name (NamesMatch) is listed already, so no caller is listed
// twice. Creates the file when it is missing. True when the row was added.
bool AddHero(const std::filesystem::path& dir, doorkit::Clock& clock, std::string_view name,
             int ending);
// The same for a whole hero record, inside a locked step the caller holds.
bool AddHero(const std::filesystem::path& dir, const common::LockGuard& held,
             const TMidwayHero& hero);
// A won Final Night, in one locked step: the caller's record written at PlayerSlot and their
// hero row (trimmed name, Ending, CompletedOn) added unless listed. Nothing in tour mode.
void SaveWinner(TSession& session);
// Under the lock: the row of a completed season (CompletedOn, or today when it is 0) added
// unless the hero list has it, for a win whose row never reached the file.
void RestoreHeroRow(const std::filesystem::path& dir, doorkit::Clock& clock,
                    const TMidwayPlayer& player);
// Under the lock: the first 200 records into out; 0 when the file does not exist.
int ReadHeroes(const std::filesystem::path& dir, doorkit::Clock& clock,
               std::vector<TMidwayHero>& out);

bool AddHero(TSession& session, std::string_view name, int ending);
int ReadHeroes(TSession& session, std::vector<TMidwayHero>& out);

}  // namespace midway
