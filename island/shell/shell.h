#pragma once
// The outermost layer of a Season Three visit: start-up, calendar push, the caller's record,
// title, the island, goodbye.
#include <string>
#include <vector>

#include "island/session.h"

namespace island {

inline constexpr const char* kProgramName = "Jamboree Season Three v2026.9.4.4";

// Runs a whole visit on a kit that has not started yet; returns the exit status.
int RunIsland(TSession& s, const std::vector<std::string>& args);

}  // namespace island
