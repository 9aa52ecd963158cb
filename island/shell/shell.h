#pragma once
// The outermost layer of a Season Three visit: start-up, calendar push, the caller's record,
// title, the island, goodbye.
#include <string>
#include <vector>

#include "island/session.h"

namespace island {

inline constexpr const char* kVersion = "v2026.9.4.4";
inline constexpr const char* kProgramName = "Jamboree Season Three v2026.9.4.4";
// The sysop's log in the door directory.
inline constexpr const char* kLogFile = "island.log";

// Runs a whole visit on a kit that has not started yet; returns the exit status.
int RunIsland(TSession& s, const std::vector<std::string>& args);
// The visit itself, once the kit has started and the terminal has ANSI.
void Visit(TSession& s);
// -P in a local session: jamb3.psh set and the push said; true when the visit ends there
// (outside tour mode). A push that could not be saved is said so and, outside tour mode, ends
// the visit with doorkit::SessionEnd and status 1. A push asked for remotely changes nothing.
bool ApplyCalendarPush(TSession& s);

}  // namespace island
