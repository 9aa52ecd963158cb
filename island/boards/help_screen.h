#pragma once
// HOW THE ISLAND WORKS: the help screen the walking map opens with [?].
#include "island/session.h"

namespace island {

void ShowHelp(TSession& s);

}  // namespace island
