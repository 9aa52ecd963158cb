#pragma once
// The outermost layer of a Season One visit: start-up, title, menu, goodbye.
#include <string>
#include <string_view>
#include <vector>

#include "midway/shell/session.h"

namespace midway {

inline constexpr const char* kCreditLine = "a Jamboree of the BBS door scene";
// The sysop's diagnostics log in the door directory.
inline constexpr const char* kLogFile = "midway.log";

// Runs a whole visit on a kit that has not started yet; returns the exit status.
int RunMidway(TSession& s, const std::vector<std::string>& args);

void LocalLoginHook(doorkit::Kit& kit);
void TitleScreen(TSession& s);
void GoodbyeScreen(TSession& s);
// Forces the tour's in-memory record (never saved).
void ApplyTourMode(TSession& s);

}  // namespace midway
