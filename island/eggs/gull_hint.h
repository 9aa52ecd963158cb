#pragma once
// What the gulls tell a caller who is stuck: the next thing to do, by their progress.
#include <string>

#include "island/session.h"

namespace island {

// "kraa: " and the hint in double quotes.
std::string GullHint(const TSession& s);

}  // namespace island
