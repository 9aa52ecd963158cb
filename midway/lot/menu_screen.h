#pragma once
// The midway menu screen and the Barker's hint on it.
#include <string>

#include "midway/shell/session.h"

namespace midway {

// The whole menu: title, the caller's standing, the six booths, Final Night, the other
// commands, the Barker's hint and the egg shelf.
void DrawMenu(TSession& s);

// The hint the Barker gives next (the first rule that applies), without quotes.
std::string BarkerHintText(const TSession& s);
// The hint line, centred on row 21.
void BarkerHint(TSession& s);

}  // namespace midway
