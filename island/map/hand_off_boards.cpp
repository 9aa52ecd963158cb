// The walking map's [?] and [H]: the help screen and the three boards.
#include "island/boards/boards.h"
#include "island/boards/help_screen.h"
#include "island/map/hand_offs.h"

namespace island {

void OnHelpKey(TSession& s) { ShowHelp(s); }
void OnBoardsKey(TSession& s) { ShowBoards(s); }

}  // namespace island
