// INFO.*: no settled layout exists, so only the caller's handle on the first line is taken;
// everything else keeps the kit's defaults (local, ANSI, 60 minutes, node 0).
#include "doorkit/drop_file_text.h"

namespace doorkit {

void ParseInfoFile(const DropLines& lines, TDoorDropInfo& info) {
  info.Handle = CleanName(lines.Line(1));
}

}  // namespace doorkit
