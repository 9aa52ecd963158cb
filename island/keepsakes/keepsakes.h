#pragma once
// What Seasons One and Two earned a caller on the island: the arrival keepsakes (or the
// castaway's welcome), the mail from the mainland, and the check for the three seasons' poems.
// The earlier seasons' files are only read, without their locks; anything misshapen counts as
// nothing to honour.
#include "island/files/player_record.h"
#include "island/session.h"

namespace island {

// Grants of a Season Two record, in the order the screens list them.
enum class Grant { Bubbles, Blessing, HandMirror, BarkersCoin, MapCase, Waltz };

// The first screen a new caller sees after the title, once (the arrival story flag; never on a
// tour): with a Season Two record the stats (held at 10), the keepsakes and the arrival line;
// without one the castaway's welcome. seasonTwoFileExists: jmb2play.dat was there at start.
void ArrivalKeepsakes(TSession& s, bool seasonTwoFileExists);

// At each day start after arrival: what the caller has earned on the mainland since, each item
// once; the mail screen only when something came. Stats are never carried over again.
void MainlandMail(TSession& s);

// After the scene of the island's first egg: true (the flag set and saved) the first time the
// caller has found the first egg in Season One and in Season Two too; the caller then shows
// the scene of the three poems.
bool PoemsOfThreeSeasons(TSession& s);

}  // namespace island
