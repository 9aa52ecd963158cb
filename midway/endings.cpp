/*
 * Maps ending numbers 1 to 3 to fixed titles; other numbers get an empty text.
 */
#include "midway/endings.h"

namespace midway {

const char* EndingName(int ending) {
  switch (ending) {
    case 1:
      return "THE FIREWORKS ENDING";
    case 2:
      return "THE CAROUSEL ENDING";
    case 3:
      return "THE BARKER'S SECRET";
    default:
      return "";
  }
}

}  // namespace midway
