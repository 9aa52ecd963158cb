#pragma once
// The check after the third poem: the caller found the first poem in Season One and the second
// in Season Two, so the whole poem is shown, once.
#include "island/session.h"

namespace island {

// Only while story flag 19 is clear: with egg 1 found in both earlier seasons' files, sets it,
// saves and shows the whole poem.
void PoemsOfThreeSeasons(TSession& s);

}  // namespace island
