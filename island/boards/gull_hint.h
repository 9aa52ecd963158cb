#pragma once
// What the gulls say to a stuck caller: the next thing the island wants of them.
#include <string>

#include "island/session.h"

namespace island {

std::string GullHint(const TSession& s);

}  // namespace island
