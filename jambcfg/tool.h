// The whole program on given streams: command line, loading the seasons, the menus.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "jambcfg/save_season.h"

namespace jambcfg {

// Runs jambcfg with the arguments after the program name; returns the exit code.
int RunJambcfg(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
               const TFileOps& ops = RealFileOps());

}  // namespace jambcfg
