#pragma once
// What the drop-file readers share: the file's lines and the lenient field readers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "doorkit/drop_info.h"

namespace doorkit {

inline constexpr size_t kMaxNameLength = 35;
inline constexpr int32_t kDefaultSecondsAllowed = 3600;
// A day: more than any BBS grants one visit, and minutes × 60 stays far inside 32 bits.
inline constexpr int64_t kMaxMinutesAllowed = 1440;

// A drop file's lines (LF, CR LF or CR ends), each with its blanks trimmed. Line n is
// line(n), 1-based; a missing line is empty.
class DropLines {
 public:
  explicit DropLines(std::string_view text);
  std::string_view Line(size_t number) const;
  size_t Count() const { return lines_.size(); }

 private:
  std::vector<std::string_view> lines_;
};

std::string_view TrimBlanks(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

// A name as the games keep it: control bytes dropped, blanks trimmed, at most 35 characters.
std::string CleanName(std::string_view text);

// Minutes left to seconds; nothing usable (missing, zero, negative) gives the default.
int32_t SecondsFromMinutes(std::string_view text);
// A node number, clamped into 0..2^31-1; 0 when missing.
int32_t NodeFromText(std::string_view text);

// A comm port line ("COM0:", "COM2", "COM0:SOCKET12", "COM0:STDIO") into CommType and
// CommHandle. Anything unrecognised is a local session.
void ReadCommPort(std::string_view text, TDoorDropInfo& info);

// One reader per format; each fills info that starts out at its defaults.
void ParseDoor32Sys(const DropLines& lines, TDoorDropInfo& info);
void ParseDoorSys(const DropLines& lines, TDoorDropInfo& info);
void ParseDorinfoDef(const DropLines& lines, TDoorDropInfo& info);
void ParseInfoFile(const DropLines& lines, TDoorDropInfo& info);

}  // namespace doorkit
