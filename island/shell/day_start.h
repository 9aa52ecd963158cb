#pragma once
// The events that open a visit on the island: waking at camp on a new tide, a castaway's cache
// for a newcomer.
#include "island/session.h"

namespace island {

void DayStart(TSession& s);

// Waking at camp: the sleeping flag is cleared once the island date has moved past the night
// slept; returns the SALT note ("" when SALT was already 10, or when not waking).
std::string WakeAtCamp(TSession& s);

}  // namespace island
