/*
 * Reads the same bytes as each of four drop-file kinds and checks that the record stays within its
 * limits, however malformed the text. The bytes then serve once more as a file name.
 */
#include <string_view>

#include "doorkit/drop_file.h"
#include "tests/fuzz/fuzz_targets.h"

namespace fuzz {
namespace {

bool CleanName(const std::string& name) {
  if (name.size() > 35) return false;
  for (char c : name) {
    // Unsigned, so that code page bytes from 128 up are not taken for control characters.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) return false;
  }
  return name.empty() || (name.front() != ' ' && name.back() != ' ');
}

}  // namespace

int FuzzDropFile(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  using doorkit::DropFileKind;
  for (DropFileKind kind : {DropFileKind::Door32Sys, DropFileKind::DoorSys,
                            DropFileKind::DorinfoDef, DropFileKind::InfoFile}) {
    // A fresh record for each kind, so no field can carry over from the kind before.
    doorkit::TDoorDropInfo info;
    doorkit::ParseDropFile(kind, text, info);
    FuzzRequire(CleanName(info.Handle) && CleanName(info.RealName), "names clean and short");
    FuzzRequire(info.UserName == (info.Handle.empty() ? info.RealName : info.Handle),
                "user name derived");
    FuzzRequire(info.CommType <= 3, "comm type 0-3");
    FuzzRequire(info.CommHandle >= -1, "comm handle -1 or more");
    FuzzRequire(info.SecondsAllowed > 0 && info.SecondsAllowed <= 86400, "time 1 s to a day");
    FuzzRequire(info.NoAnsi == 0 || info.NoAnsi == 1, "no-ANSI flag");
    FuzzRequire(info.NodeNumber >= 0, "node not negative");
  }
  // The result is ignored: any answer will do, as long as the call returns.
  doorkit::DropFileKindFromName(text);
  return 0;
}

}  // namespace fuzz
