// The island program with the walking map as its main loop, for the end-to-end tests of the
// map and the booths while the shell still runs its placeholder loop. Its MainLoop takes the
// place of the shell's at link time (the library's is then never pulled in); everything else
// is the real program, main() included.
#include "island/map/walk.h"
#include "island/session.h"

namespace island {

void MainLoop(TSession& s) { WalkIsland(s); }

}  // namespace island

#include "island/main.cpp"
