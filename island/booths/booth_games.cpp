/*
 * Picks the game function for a booth number; the cases must keep the order of kBoothTable, which
 * prices and judges the same booths.
 */
#include "island/booths/booth_games.h"

#include "island/games/games.h"

namespace island {

TBoothGame BoothGameOf(int booth) {
  switch (booth) {
    case 1:
      return PlayDriftwoodStriker;
    case 2:
      return PlayShellGame;
    case 3:
      return PlayCrabDerby;
    case 4:
      return PlayBottleFishing;
    case 5:
      return PlayLampRoom;
    case 6:
      return PlayMirrorGrotto;
    default:
      return nullptr;
  }
}

}  // namespace island
