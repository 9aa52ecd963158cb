// DOOR32.SYS, eleven lines: comm type, comm handle, baud, BBS name, user number, real name,
// handle, security, minutes left, emulation, node.
#include <limits>

#include "doorkit/drop_file_text.h"
#include "doorkit/number_parse.h"

namespace doorkit {

void ParseDoor32Sys(const DropLines& lines, TDoorDropInfo& info) {
  // An unknown comm type leaves the session local rather than guessing at a connection.
  if (auto type = ParseLeadingIntInRange(lines.Line(1), 0, 3)) {
    info.CommType = static_cast<uint8_t>(*type);
  }
  // -1 is what stdio doors get; anything else negative or too large is no handle at all.
  info.CommHandle =
      ParseLeadingIntInRange(lines.Line(2), -1, std::numeric_limits<int64_t>::max()).value_or(-1);
  info.RealName = CleanName(lines.Line(6));
  info.Handle = CleanName(lines.Line(7));
  info.SecondsAllowed = SecondsFromMinutes(lines.Line(9));
  // Emulation 0 is plain ASCII; 1 ANSI, 2 Avatar, 3 RIP and 4 Max Graphics all have ANSI.
  const auto emulation = ParseLeadingInt(lines.Line(10), std::numeric_limits<int64_t>::min(),
                                         std::numeric_limits<int64_t>::max());
  info.NoAnsi = (emulation && *emulation == 0) ? 1 : 0;
  info.NodeNumber = NodeFromText(lines.Line(11));
}

}  // namespace doorkit
