#pragma once
// The legacy shown to later callers: the lighthouse rail and a castaway's cache.
#include <string_view>

#include "island/legacy/legacy_text.h"
#include "island/session.h"

namespace island {

// The rail's newest twelve carvings, newest first; nothing when there are none.
void ShowRail(TSession& s);
void ShowRail(TSession& s, const TLegacyIndex& legacy);
// The scene of a cache just taken, with its giver's name.
void ShowCache(TSession& s, std::string_view giver);

}  // namespace island
