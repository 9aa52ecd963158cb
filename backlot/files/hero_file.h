#pragma once
// jmb2hero.dat: Season Two's heroes, one 60-byte record each in the order they won Closing
// Night. The layout is Season One's hero record (name, ending at 36, date at 40).
#include <filesystem>
#include <string_view>
#include <vector>

#include "backlot/shell/session.h"
#include "common/season_two_records.h"

namespace backlot {

inline constexpr int kMaxHeroes = 200;  // records the boards look at

using common::TBacklotHero;

std::filesystem::path HeroFilePath(const std::filesystem::path& dir);

// Under the lock: appends the name's first 35 bytes, the ending and today's date.
void AppendBacklotHero(const std::filesystem::path& dir, doorkit::Clock& clock,
                       std::string_view name, int ending);
void AppendBacklotHero(TSession& s, std::string_view name, int ending);
// A won Closing Night, in one locked step: the record written at PlayerSlot and the hero row
// (trimmed name, Ending, CompletedOn) added unless listed. Nothing in tour mode.
void SaveBacklotWinner(TSession& s);
// Under the lock: a finished caller's row added unless listed (a win whose append was lost).
void RestoreBacklotHeroRow(TSession& s);
// Under the lock (the boards): the first 200 records; none when the file does not exist.
std::vector<TBacklotHero> ReadBacklotHeroes(const std::filesystem::path& dir,
                                            doorkit::Clock& clock);

}  // namespace backlot
