#pragma once
// The title screen, shown once at the start of a visit.
#include "island/session.h"

namespace island {

void ShowTitle(TSession& s);

}  // namespace island
