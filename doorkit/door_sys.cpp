// DOOR.SYS (52 lines, older BBSes fewer): the kit takes line 1 comm port, 4 node, 10 full
// name, 18 seconds left, 19 minutes left, 20 graphics and 36 alias.
#include <limits>

#include "doorkit/drop_file_text.h"
#include "doorkit/number_parse.h"

namespace doorkit {
namespace {

constexpr int64_t kMaxSecondsAllowed = kMaxMinutesAllowed * 60;

int32_t TimeAllowed(std::string_view minutesLine, std::string_view secondsLine) {
  const auto minutes = ParseLeadingInt(minutesLine, std::numeric_limits<int64_t>::min(),
                                       std::numeric_limits<int64_t>::max());
  if (minutes && *minutes > 0) return SecondsFromMinutes(minutesLine);
  // Some BBSes fill only the seconds line.
  const auto seconds = ParseLeadingInt(secondsLine, std::numeric_limits<int64_t>::min(),
                                       std::numeric_limits<int64_t>::max());
  if (seconds && *seconds > 0) {
    return static_cast<int32_t>(*seconds > kMaxSecondsAllowed ? kMaxSecondsAllowed : *seconds);
  }
  return kDefaultSecondsAllowed;
}

}  // namespace

void ParseDoorSys(const DropLines& lines, TDoorDropInfo& info) {
  ReadCommPort(lines.Line(1), info);
  info.NodeNumber = NodeFromText(lines.Line(4));
  info.RealName = CleanName(lines.Line(10));
  info.SecondsAllowed = TimeAllowed(lines.Line(19), lines.Line(18));
  // GR is ANSI colour (RIP too); NG is no graphics and 7E a 7-bit terminal, neither ANSI.
  const std::string_view graphics = lines.Line(20);
  info.NoAnsi = (EqualsNoCase(graphics, "NG") || EqualsNoCase(graphics, "7E")) ? 1 : 0;
  info.Handle = CleanName(lines.Line(36));
}

}  // namespace doorkit
