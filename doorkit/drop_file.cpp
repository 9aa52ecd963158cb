/*
 * Chooses a format from the file name, reads a bounded part of the file and fills a TDoorDropInfo.
 * ReadDropFile passes the text to ParseDropFile, which splits it into lines, runs the reader for
 * that format and derives the names last, once Handle and RealName are set.
 */
#include "doorkit/drop_file.h"

#include <fstream>

#include "doorkit/drop_file_text.h"

namespace doorkit {
namespace {

std::string_view FileName(std::string_view path) {
  // Both separators: the sysop may give a Windows path, and the kit runs on both systems.
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

DropFileKind DropFileKindFromName(std::string_view path) {
  const std::string_view name = FileName(path);
  if (EqualsNoCase(name, "DOOR32.SYS")) return DropFileKind::Door32Sys;
  if (EqualsNoCase(name, "DOOR.SYS")) return DropFileKind::DoorSys;
  // 12 is "DORINFO", one character of any kind, and ".DEF", as in DORINFO1.DEF.
  if (name.size() == 12 && StartsWithNoCase(name, "DORINFO") &&
      EqualsNoCase(name.substr(8), ".DEF")) {
    return DropFileKind::DorinfoDef;
  }
  if (StartsWithNoCase(name, "INFO.")) return DropFileKind::InfoFile;
  return DropFileKind::Unknown;
}

void ParseDropFile(DropFileKind kind, std::string_view text, TDoorDropInfo& info) {
  info = TDoorDropInfo{};
  // The lines are views into text, which must stay alive until the reader has copied what it
  // needs.
  const DropLines lines(text);
  switch (kind) {
    case DropFileKind::Door32Sys:
      ParseDoor32Sys(lines, info);
      break;
    case DropFileKind::DoorSys:
      ParseDoorSys(lines, info);
      break;
    case DropFileKind::DorinfoDef:
      ParseDorinfoDef(lines, info);
      break;
    case DropFileKind::InfoFile:
      ParseInfoFile(lines, info);
      break;
    case DropFileKind::Unknown:
      break;
  }
  DeriveNames(info);
}

// On false, info is left untouched. An empty file of a known kind still succeeds, with defaults.
bool ReadDropFile(const std::string& path, TDoorDropInfo& info) {
  const DropFileKind kind = DropFileKindFromName(path);
  if (kind == DropFileKind::Unknown) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string text(kMaxDropFileBytes, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) return false;
  // A file shorter than the buffer ends the read early, which is not bad(); gcount() gives the
  // real length.
  text.resize(static_cast<size_t>(in.gcount()));
  ParseDropFile(kind, text, info);
  if (kind == DropFileKind::DorinfoDef) {
    const char node = FileName(path)[7];
    // Set after parsing, because ParseDropFile resets info. Any other character leaves the node at
    // 0.
    if (node >= '1' && node <= '9') info.NodeNumber = node - '0';
  }
  return true;
}

}  // namespace doorkit
