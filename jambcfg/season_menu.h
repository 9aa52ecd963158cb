// The menu of one season: tickets per day and music.
#pragma once

#include <string>

#include "jambcfg/console.h"
#include "jambcfg/season.h"

namespace jambcfg {

inline constexpr int kRuleWidth = 62;

// " *" for unsaved changes and the note for a file not yet present, as both menus show them.
std::string SeasonMarks(const TSeason& season);

// Runs the season menu until X or end of input.
void RunSeasonMenu(TSeason& season, TConsole& console);

void EditTickets(TSeason& season, TConsole& console);
void ToggleMusic(TSeason& season, TConsole& console);

}  // namespace jambcfg
