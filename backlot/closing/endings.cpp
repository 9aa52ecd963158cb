/*
 * Turns an ending's number into its title, and any other number into an empty string.
 */
#include "backlot/closing/endings.h"

namespace backlot {

std::string EndingName(int ending) {
  switch (ending) {
    case 1:
      return "THE LAST BOAT";
    case 2:
      return "A THOUSAND OF YOU";
    case 3:
      return "THE LULLABY";
    default:
      return {};
  }
}

}  // namespace backlot
