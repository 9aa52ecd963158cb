/*
 * Keeps the one table of targets, finds a target in it by exact name, and aborts the process with
 * a message when a target reports a broken invariant.
 */
#include "tests/fuzz/fuzz_targets.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

const std::vector<FuzzTarget>& FuzzTargets() {
  // Built on the first call, so it is filled even for code that runs before main.
  static const std::vector<FuzzTarget> targets = {
      {"drop_file", FuzzDropFile},
      {"command_line", FuzzCommandLine},
      {"key_decoder", FuzzKeyDecoder},
      {"config_lines", FuzzConfigLines},
  };
  return targets;
}

FuzzFunction FindFuzzTarget(std::string_view name) {
  for (const FuzzTarget& target : FuzzTargets()) {
    if (target.name == name) return target.run;
  }
  return nullptr;
}

void FuzzRequire(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
  std::abort();
}

}  // namespace fuzz
