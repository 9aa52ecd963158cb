#pragma once
// Numbers padded to a field width, as the booth status lines show them.
#include <string>

namespace midway {

// Right-aligned in at least width characters ("%3d").
inline std::string NumberRight(int value, int width) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// Left-aligned in at least width characters ("%-4d"), so a shorter score wipes a longer one.
inline std::string NumberLeft(int value, int width) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < width) text.append(width - text.size(), ' ');
  return text;
}

}  // namespace midway
