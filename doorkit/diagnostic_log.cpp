/*
 * Builds one-line log entries and appends them to a file that is set aside once it grows too
 * large. DiagnosticLine forms the text, with caller and event passing through AppendPrintable so
 * that neither can break the line; AppendDiagnostic adds the line end and reports whether the
 * write worked.
 */
#include "doorkit/diagnostic_log.h"

#include <cstdio>
#include <fstream>
#include <system_error>

namespace doorkit {
namespace {

// One clean line: a control byte counts as a blank, and a run of blanks is one blank.
void AppendPrintable(std::string& out, std::string_view text) {
  // Starting as if after a blank drops leading blanks, also when out already ends in one.
  bool blank = out.empty() || out.back() == ' ';
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 32 || u == 127) {
      if (!blank) out.push_back(' ');
      blank = true;
    } else {
      out.push_back(c);
      blank = false;
    }
  }
}

void DropTrailingBlank(std::string& out) {
  if (!out.empty() && out.back() == ' ') out.pop_back();
}

}  // namespace

std::string DiagnosticLine(const LocalDateTime& when, int32_t node, std::string_view caller,
                           std::string_view event) {
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d node %d caller ", when.year,
                when.month, when.day, when.hour, when.minute, when.second, node);
  std::string line = stamp;
  std::string name;
  AppendPrintable(name, caller.substr(0, 64));
  DropTrailingBlank(name);
  line += name.empty() ? std::string("-") : name;
  line += ": ";
  AppendPrintable(line, event.substr(0, kMaxLogLineBytes));
  DropTrailingBlank(line);
  // The limit covers the whole line, stamp and caller included.
  if (line.size() > kMaxLogLineBytes) line.resize(kMaxLogLineBytes);
  return line;
}

bool AppendDiagnostic(const std::filesystem::path& path, const std::string& line) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  // A file that does not exist yet sets ec and skips the rename; if the rename fails, the line
  // still goes to the current file.
  if (!ec && size >= kMaxLogBytes) {
    std::filesystem::path old = path;
    old += ".old";
    std::filesystem::rename(path, old, ec);
  }
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out << line << '\n';
  return static_cast<bool>(out);
}

}  // namespace doorkit
