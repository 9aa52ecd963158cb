// The free reading Marguerite gives once the alley's story is complete.
#include "backlot/alley/sideshow.h"

namespace backlot {

// The tests run in priority order and the first one that fails picks the hint, so moving a line
// changes what callers are told first.
std::string FreeReadingHint(const TBacklotPlayer& p) {
  // Page n sits in bit n - 1 of LogPages: page 2 is mask 2, page 3 is mask 4.
  const bool page2 = (p.LogPages & (1u << 1)) != 0;
  const bool page3 = (p.LogPages & (1u << 2)) != 0;
  if (p.EggFound[2] == 0) return "The corner cups are not impossible.  They are merely offended.";
  if (p.EggFound[3] == 0)
    return "One chip in a thousand refuses to change its mind.  Watch for it.";
  if (p.EggFound[4] == 0) return "A ball that visits three bowls tells a better story than one.";
  if (p.EggFound[5] == 0)
    return "Stand before the wrong mirror and simply... wait.  It hates that.";
  if (!page3) return "The Plinko girl keeps count of golden stubs.  Three is her number.";
  if (!page2) return "One page lies where your reflection cannot follow you.";
  return "The island is closer than the horizon thinks.";
}

}  // namespace backlot
