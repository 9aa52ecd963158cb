#pragma once
// The start-up and ending every season's visit shares: the kit started with the season's two
// hooks, tour mode kept to local sessions, a terminal without ANSI refused, a caller without a
// name refused, and a failed file access turned into a short message and exit status 1.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "doorkit/kit.h"

namespace common {

// The letters and digits (and blank) a caller may type as a name at the local login.
inline constexpr std::string_view kLoginNameChars =
    "qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM1234567890 ";
inline constexpr std::string_view kNoNameLine =
    "Could not determine who you are. Check the drop file.";
inline constexpr int64_t kRefusalPauseMs = 2500;

struct TSeasonStart {
  std::string ProgramName;                  // shown on the local status line
  std::string ProgramTag;                   // the program's name in the sysop's error line
  std::string LoginTitle;                   // the local login's heading, colour 14
  std::string LoginPrompt;                  // and its question, colour 7
  std::vector<std::string> NoAnsiLines;     // said to a terminal without ANSI
  std::vector<std::string> FileErrorLines;  // red, then grey: a data file failed
  std::function<void(char letter, const std::string& argument)> Option;
  bool* TourMode = nullptr;  // cleared after start-up unless the session is local
  // When this says so (asked after the options are read), the local login asks no name: the
  // start is a sysop's command, not a visit.
  std::function<bool()> NoLocalLogin;
};

// The local login: a blank line, the title, the prompt, a name of at most 25 letters, digits
// and blanks; it becomes the handle and every derived name ("Sysop" when left empty).
void LocalLogin(doorkit::Kit& kit, std::string_view title, std::string_view prompt);

// UserName without surrounding blanks; when that is empty, says kNoNameLine, logs why and
// gives nothing.
std::optional<std::string> CallerNameOrRefuse(doorkit::Kit& kit);

// Starts the kit with the season's hooks and runs visit; ends the kit and returns the exit
// status: 0 after a visit (or a refused terminal), the kit's status for a visit it ended
// (hang-up, time limit), 1 after a failed file access, which is reported to the caller and on
// the sysop's standard error.
int RunSeasonVisit(doorkit::Kit& kit, const std::vector<std::string>& args,
                   const TSeasonStart& start, const std::function<void()>& visit);

}  // namespace common
