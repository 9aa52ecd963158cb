// The real island program whose booths play a game that scores from one key, for the
// end-to-end tests of the booth flow over a socket. Its BoothGameOf takes the place of the
// library's at link time (the library's file is then never pulled in); everything else is the
// real program, main() included.
#include "island/booths/booth_games.h"
#include "island/session.h"
#include "tests/island/booths/stand_in_game.h"

namespace island {
namespace {

template <int Booth>
int StandIn(TSession& s) {
  return StandInGame(s, Booth);
}

}  // namespace

TBoothGame BoothGameOf(int booth) {
  switch (booth) {
    case 1:
      return StandIn<1>;
    case 2:
      return StandIn<2>;
    case 3:
      return StandIn<3>;
    case 4:
      return StandIn<4>;
    case 5:
      return StandIn<5>;
    case 6:
      return StandIn<6>;
    default:
      return nullptr;
  }
}

}  // namespace island

#include "island/main.cpp"
