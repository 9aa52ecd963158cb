/*
 * Cuts the input into arguments, parses them, and checks rules the parsed line must keep whatever
 * the arguments were. The usage text is then built from the first argument and must name it.
 */
#include <string>
#include <vector>

#include "doorkit/command_line.h"
#include "tests/fuzz/fuzz_targets.h"

namespace fuzz {

int FuzzCommandLine(const uint8_t* data, size_t size) {
  // One empty argument to begin with, so args.front() exists even for empty input. The bytes
  // "a\n\nb" give three arguments, the middle one empty.
  std::vector<std::string> args(1);
  for (size_t i = 0; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == '\n' || c == '\0') {
      args.emplace_back();
    } else {
      args.back() += c;
    }
  }
  const doorkit::TCommandLine line = doorkit::ParseCommandLine(args);
  using doorkit::StartMode;
  FuzzRequire(line.Node >= 0, "node not negative");
  FuzzRequire(line.Socket >= -1, "socket -1 or more");
  FuzzRequire(line.Mode != StartMode::Socket || line.SocketGiven, "socket mode needs -S");
  FuzzRequire(line.Mode != StartMode::DropFile || !line.DropPath.empty(), "drop file has a path");
  for (const auto& [letter, value] : line.OtherOptions) {
    // Letters the kit handles itself must not be passed on as options for the door.
    FuzzRequire(std::string("DNSLX?").find(letter) == std::string::npos, "kit letters kept");
    FuzzRequire(letter < 'a' || letter > 'z', "letters upper-cased");
  }
  for (const std::string& error : line.Errors) {
    FuzzRequire(error.rfind("  ", 0) == 0, "messages indented");
  }
  const std::string usage = doorkit::UsageText(args.front());
  FuzzRequire(usage.find(" USAGE: " + args.front() + " <PARAMETERS>") != std::string::npos,
              "usage names the program");
  return 0;
}

}  // namespace fuzz
