// libFuzzer entry for one target, chosen by name when the program is built.
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::FuzzFunction run = [] {
    const fuzz::FuzzFunction found = fuzz::FindFuzzTarget(JAMB_FUZZ_TARGET);
    if (found == nullptr) {
      std::fprintf(stderr, "no fuzz target named %s\n", JAMB_FUZZ_TARGET);
      std::abort();
    }
    return found;
  }();
  return run(data, size);
}
