// The main menu over the three seasons: BBS name everywhere, saving and quitting.
#pragma once

#include <array>
#include <string>

#include "jambcfg/console.h"
#include "jambcfg/save_season.h"
#include "jambcfg/season.h"

namespace jambcfg {

using TSeasons = std::array<TSeason, 3>;

// Runs the main menu until the sysop quits or input ends; false when the last save failed
// (and was not made good by a later one), so the program can exit non-zero.
bool RunMainMenu(TSeasons& seasons, const std::string& fullPath, const TFileOps& ops,
                 TConsole& console);

void SetBbsNameEverywhere(TSeasons& seasons, TConsole& console);

// Saves every modified season, in order; false when a save failed.
bool SaveAll(TSeasons& seasons, const TFileOps& ops, TConsole& console);

}  // namespace jambcfg
