#pragma once
// [V]: the caller's pockets: stats, keepsakes and findings, the log's pages; with all five
// pages, the assembled log.
#include "backlot/shell/session.h"

namespace backlot {

// The name a keepsake bit (0..10) shows in the pockets.
const char* KeepsakeName(int bit);

void ShowPockets(TSession& s);
void ShowAssembledLog(TSession& s);

}  // namespace backlot
