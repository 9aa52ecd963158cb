#pragma once
// The marks finishers leave for everyone after them: jmb3lgcy.dat (every mark) and legacy.txt
// (the words of the named booths, rail carvings and Jim's lines). Writing and taking a cache
// hold jamb3.lck; reading legacy.txt takes no lock. Nothing is written or taken in tour mode.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "island/legacy/legacy_record.h"
#include "island/legacy/legacy_text.h"
#include "island/session.h"

namespace island {

std::filesystem::path LegacyFilePath(const std::filesystem::path& dir);  // jmb3lgcy.dat
std::filesystem::path LegacyTextPath(const std::filesystem::path& dir);  // legacy.txt

// Records the caller's mark (and, unless it is a cache, its line); nothing without a record.
void WriteLegacy(TSession& s, int kind, int booth, std::string_view text);
// The kind (1..4) of a mark in jmb3lgcy.dat left by the caller on or after the day they
// finished the season, 0 when there is none (or no record).
int OwnMark(TSession& s);

// legacy.txt read once, for screens that show several of its lines.
TLegacyIndex LoadLegacy(TSession& s);
// Lines of a kind (1, 3, 4) the readers keep, at most 200.
int CountLegacy(TSession& s, int kind);
// The k-th newest line of a kind (k = 0 the newest): its name and text.
bool ReadLegacyLine(TSession& s, int kind, int k, std::string& name, std::string& text);
// The first caller who named the booth 1..6, and the name they gave it.
bool BoothNameFor(TSession& s, int booth, std::string& name, std::string& text);

// The oldest cache left by someone else and not yet found is marked found by the caller;
// giver is who left it. False when none waits (or in tour mode).
bool TakeCache(TSession& s, std::string& giver);

}  // namespace island
