// DORINFOx.DEF, thirteen lines: BBS name, sysop first and last name, comm port, baud, 0,
// user first and last name, location, graphics, security, minutes left, -1 or 0.
#include "doorkit/drop_file_text.h"

namespace doorkit {

void ParseDorinfoDef(const DropLines& lines, TDoorDropInfo& info) {
  ReadCommPort(lines.Line(4), info);
  // The last name may be empty, or a copy of line 7 on BBSes that write the alias on both.
  std::string name(lines.Line(7));
  const std::string_view last = lines.Line(8);
  if (!last.empty() && !EqualsNoCase(last, lines.Line(7))) {
    if (!name.empty()) name += ' ';
    name += last;
  }
  info.RealName = CleanName(name);
  // 0 is no graphics; every other value has ANSI.
  info.NoAnsi = lines.Line(10) == "0" ? 1 : 0;
  info.SecondsAllowed = SecondsFromMinutes(lines.Line(12));
}

}  // namespace doorkit
