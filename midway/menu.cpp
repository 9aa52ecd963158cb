#include "midway/menu.h"

#include "common/screen_kit.h"

namespace midway {

// Stand-in until the booths arrive: the visit goes from the title straight to the goodbye.
void MenuLoop(TSession&) {}

}  // namespace midway
