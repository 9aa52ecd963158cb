#include "doorkit/command_line.h"

#include <limits>

#include "doorkit/number_parse.h"

namespace doorkit {
namespace {

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The kit's letters that take a value.
bool TakesValue(char letter) { return letter == 'D' || letter == 'N' || letter == 'S'; }

// A BBS that passes an argument list writes "-D" and the path as two arguments. The next
// argument is the value unless it is an option of its own ("-x", or "/?").
bool UsableAsValue(const std::string& arg) { return !arg.empty() && arg[0] != '-' && arg != "/?"; }

}  // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  TCommandLine line;
  bool usage = false;
  bool dropGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.size() < 2 || (arg[0] != '-' && arg[0] != '/')) continue;
    const char letter = UpperAscii(arg[1]);
    std::string value = arg.substr(2);
    if (value.empty() && TakesValue(letter) && i + 1 < args.size() && UsableAsValue(args[i + 1])) {
      value = args[++i];
    }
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
  } else if (line.SocketGiven && line.DropPath.empty()) {
    line.Mode = StartMode::Socket;
  } else if (dropGiven) {
    // With -S as well, the caller comes from the drop file and the connection from -S.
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
