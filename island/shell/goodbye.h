#pragma once
// The goodbye screen: lines chosen by the caller's state, the record saved, back to the BBS.
#include "island/session.h"

namespace island {

void IslandGoodbye(TSession& s);

}  // namespace island
