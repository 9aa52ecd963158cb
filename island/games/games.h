#pragma once
// The six island booth games. Each plays one game and returns its score; the booth flow has
// spent the tickets and records the result.
#include "island/session.h"

namespace island {

int PlayDriftwoodStriker(TSession& s);  // booth 1: the best of three swings, 0..100
int PlayShellGame(TSession& s);         // booth 2: 20 a pearl called, 0..100
int PlayCrabDerby(TSession& s);         // booth 3: by place; a win is 100 and more
int PlayBottleFishing(TSession& s);     // booth 4: the catch; the bell is 120
int PlayLampRoom(TSession& s);          // booth 5: 15 a ship saved, 150 for all eight
int PlayMirrorGrotto(TSession& s);      // booth 6: steps left + 100 on getting out, else 0

}  // namespace island
