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
// malformed lines leave safe defaults. Names are trimmed and cut to 35 characters. Every
// field is replaced (those the file does not give get their defaults), then the names derived.
void ParseDropFile(DropFileKind kind, std::string_view text, TDoorDropInfo& info);

// Reads the file at path; false when it is missing, unreadable or of an unknown kind.
// A DORINFOn.DEF with a digit 1-9 also gives the node number.
bool ReadDropFile(const std::string& path, TDoorDropInfo& info);

// Drop files are a few hundred bytes; reading stops here so that a wrong -D path (a device,
// a huge file) cannot hang or exhaust the door.
inline constexpr size_t kMaxDropFileBytes = 64 * 1024;

}  // namespace doorkit
