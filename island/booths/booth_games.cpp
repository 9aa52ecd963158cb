#include "island/booths/booth_games.h"

#include <cctype>

#include "common/screen_kit.h"
#include "island/booths/booth_pieces.h"
#include "island/booths/booth_table.h"
#include "island/screen/status_bar.h"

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

int StandInScore(int booth, int key) {
  key = std::toupper(key);
  if (key >= '0' && key <= '9') return 10 * (key - '0');
  if (key == 'W') return BoothInfo(booth).WinAt;
  return 0;
}

int StandInGame(TSession& s, int booth) {
  doorkit::Kit& kit = s.kit;
  DrawBoothHeader(s, BoothInfo(booth).Header);
  if (booth != 6) DrawBoothLegacyLine(s, booth);
  common::WriteCentered(kit, 8, 7, "The booth is lit, but its game is still being built.");
  common::WriteCentered(kit, 10, 11,
                        "[0]-[9] score tens of points   [W] a winning score   [Q] quit");
  DrawStatusBar(s);
  kit.KitGotoXY(1, 24);
  return StandInScore(booth, kit.KitReadKey());
}

}  // namespace island
