#pragma once
// Placeholder until the code page 437 table lands.
#include <string>
#include <string_view>

namespace doorkit {
class Cp437ConsoleFilter {
 public:
  std::string Filter(std::string_view bytes) { return std::string(bytes); }
};
}  // namespace doorkit
