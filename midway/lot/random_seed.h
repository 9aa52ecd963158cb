#pragma once
// A fresh seed for the session's random generator, taken from the session's clock.
#include "midway/shell/session.h"

namespace midway {

// Reseeds before a booth game or a fortune, so each draw starts from the time it began.
void ReseedRandom(TSession& s);

}  // namespace midway
