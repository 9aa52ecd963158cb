#pragma once
// The door kit's command line: -D -N -S -L -X -? (also with '/'), letters in any case,
// the value glued to the letter or, for -D, -N and -S, the next argument.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace doorkit {

enum class StartMode { Local, DropFile, Socket, Usage };

struct TCommandLine {
  StartMode Mode = StartMode::Local;
  std::string DropPath;  // -D
  int32_t Node = 0;      // -N
  bool SocketGiven = false;
  int64_t Socket = -1;  // -S
  bool Stdio = false;   // -X
  // Letters the kit does not handle, upper-cased, with the rest of their argument.
  std::vector<std::pair<char, std::string>> OtherOptions;
  // Problems that end the start-up (a value that is not a number or out of range, -D
  // without a path), as messages for the sysop; empty when the line is usable. The kit
  // shows them and ends with a non-zero status.
  std::vector<std::string> Errors;
};

// args excludes the program name. Later copies of an option replace earlier ones.
TCommandLine ParseCommandLine(const std::vector<std::string>& args);

// The usage text for a program file name, lines joined with "\r\n" (no line end after the
// last, blank, line).
std::string UsageText(const std::string& programFile);

}  // namespace doorkit
