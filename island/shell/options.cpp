/*
 * Notes the options on the session without acting on them; the visit reads these fields later.
 */
#include "island/shell/options.h"

#include <cctype>

namespace island {

void IslandOptionHook(TSession& s, char letter, const std::string& argument) {
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'P':
      s.PushRequested = true;
      s.PushArgument = argument;
      break;
    case 'T':
      s.TourMode = true;
      if (!argument.empty()) {
        // Only the first character counts, so "high" sets 2. An unknown one still turns tour mode
        // on but leaves TideOverride as it was.
        switch (std::toupper(static_cast<unsigned char>(argument.front()))) {
          case 'H':
            s.TideOverride = 2;
            break;
          case 'L':
            s.TideOverride = 0;
            break;
          case 'M':
            s.TideOverride = 1;
            break;
          default:
            break;
        }
      }
      break;
    default:
      break;
  }
}

}  // namespace island
