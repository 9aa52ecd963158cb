#pragma once
// Fuzz targets for the parsers of outside input. Each takes any bytes, must never crash,
// hang or break its own invariants, and returns 0. The table names them for the replay
// tests and the libFuzzer programs; a new target adds a declaration and a row.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fuzz {

using FuzzFunction = int (*)(const uint8_t* data, size_t size);

struct FuzzTarget {
  std::string_view name;  // also the corpus folder, corpus/<name>/
  FuzzFunction run;
};

// Drop-file bytes read as every kind, and as a file name.
int FuzzDropFile(const uint8_t* data, size_t size);
// Arguments separated by LF or NUL; the first also serves as the program file name.
int FuzzCommandLine(const uint8_t* data, size_t size);
// Input bytes fed to the key decoder at times the input itself sets.
int FuzzKeyDecoder(const uint8_t* data, size_t size);
// Configuration text through the line reader and into Season One's settings.
int FuzzConfigLines(const uint8_t* data, size_t size);

const std::vector<FuzzTarget>& FuzzTargets();
// nullptr when no target has that name.
FuzzFunction FindFuzzTarget(std::string_view name);

// Ends the process when a target's invariant breaks, so both libFuzzer and the replay
// tests report it with the input that caused it.
void FuzzRequire(bool ok, const char* what);

}  // namespace fuzz
