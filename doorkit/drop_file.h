#pragma once
// Drop files written by the BBS: DOOR32.SYS, DOOR.SYS, DORINFO?.DEF and INFO.*.
#include <string>
#include <string_view>

#include "doorkit/drop_info.h"

namespace doorkit {

enum class DropFileKind { Unknown, Door32Sys, DoorSys, DorinfoDef, InfoFile };

// The kind from the file name alone (directory ignored, any case).
DropFileKind DropFileKindFromName(std::string_view path);

// Fills info from the text of a drop file of the given kind. Never fails: missing or
// malformed lines leave safe defaults. Names are trimmed and cut to 35 characters.
void ParseDropFile(DropFileKind kind, std::string_view text, TDoorDropInfo& info);

// Reads the file at path; false when it is missing, unreadable or of an unknown kind.
bool ReadDropFile(const std::string& path, TDoorDropInfo& info);

}  // namespace doorkit
