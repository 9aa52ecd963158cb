#pragma once
// The sysop's diagnostics log in the door directory: one line per event, bounded in size.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "doorkit/clock.h"

namespace doorkit {

// When the log reaches this size it becomes "<name>.old" (replacing an older one) and a new
// log starts, so at most twice this is kept.
inline constexpr std::uintmax_t kMaxLogBytes = 256 * 1024;
inline constexpr size_t kMaxLogLineBytes = 400;

// "2026-12-15 09:40:12 node 1 caller Pat: event", one clean line: control bytes and runs of
// blanks become one blank, none at the ends; cut to kMaxLogLineBytes, without the line end.
std::string DiagnosticLine(const LocalDateTime& when, int32_t node, std::string_view caller,
                           std::string_view event);

// Appends the line and a line end; false when the file cannot be written (nothing else to do).
bool AppendDiagnostic(const std::filesystem::path& path, const std::string& line);

}  // namespace doorkit
