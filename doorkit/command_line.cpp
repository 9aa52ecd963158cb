#include "doorkit/command_line.h"

#include <limits>

#include "doorkit/number_parse.h"

namespace doorkit {
namespace {

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  TCommandLine line;
  bool usage = false;
  bool dropGiven = false;
  for (const std::string& arg : args) {
    if (arg.size() < 2 || (arg[0] != '-' && arg[0] != '/')) continue;
    const char letter = UpperAscii(arg[1]);
    const std::string value = arg.substr(2);
    switch (letter) {
      case 'D':
        dropGiven = true;
        line.DropPath = value;
        break;
      case 'N':
        if (auto node = ParseStrictInt(value, 0, std::numeric_limits<int32_t>::max())) {
          line.Node = static_cast<int32_t>(*node);
        } else {
          line.Errors.push_back("  Invalid node number: " + value);
        }
        break;
      case 'S':
        line.SocketGiven = true;
        if (auto socket = ParseStrictInt(value, 0, std::numeric_limits<int64_t>::max())) {
          line.Socket = *socket;
        } else {
          line.Errors.push_back("  Invalid comm number: " + value);
        }
        break;
      case 'L':
        break;
      case 'X':
        line.Stdio = true;
        break;
      case '?':
        usage = true;
        break;
      default:
        line.OtherOptions.emplace_back(letter, value);
        break;
    }
  }

  if (usage) {
    line.Mode = StartMode::Usage;
  } else if (line.SocketGiven && (line.Node >= 1 || !dropGiven)) {
    line.Mode = StartMode::Socket;
  } else if (dropGiven) {
    line.Mode = StartMode::DropFile;
    if (line.DropPath.empty()) {
      line.Mode = StartMode::Usage;
      line.Errors.push_back("  No drop file given with -D");
    }
  } else {
    line.Mode = StartMode::Local;
  }
  return line;
}

std::string UsageText(const std::string& programFile) {
  const std::vector<std::string> lines = {
      "",
      " USAGE: " + programFile + " <PARAMETERS>",
      "",
      " Load settings from a dropfile (DOOR32.SYS, DOOR.SYS, DORINFO*.DEF or INFO.*)",
      "  -D         PATH\\FILENAME OF DROPFILE",
      " Example: " + programFile + " -DC:\\BBS\\NODE1\\DOOR32.SYS",
      "",
      " Pass settings on command-line",
      "  -N         NODE NUMBER",
      "  -S         SOCKET HANDLE",
      " Example: " + programFile + " -N1 -S1000",
      "",
      " Run in local mode",
      "  -L         LOCAL MODE",
      " Example: " + programFile + " -L",
      "",
      " Optional parameters",
      "  -X         DISABLE COMM ROUTINES (STDIO MODE)",
      "",
  };
  // Every line ends with CR LF, the closing blank line too.
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace doorkit
