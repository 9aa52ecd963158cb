#pragma once
// Drop-file texts for the reader tests: numbered lines, some replaced, joined with CR LF.
#include <map>
#include <string>

#include "doorkit/drop_file.h"

namespace doorkit {

inline std::string DropFileText(std::map<int, std::string> lines,
                                const std::map<int, std::string>& replaced) {
  for (const auto& [number, text] : replaced) lines[number] = text;
  std::string text;
  for (const auto& [number, line] : lines) text += line + "\r\n";
  return text;
}

inline TDoorDropInfo ParseAs(DropFileKind kind, const std::string& text) {
  TDoorDropInfo info;
  ParseDropFile(kind, text, info);
  return info;
}

}  // namespace doorkit
