#include "backlot/lot/menu.h"

#include <cctype>
#include <string>

#include "backlot/alley/sideshow.h"
#include "backlot/closing/closing_night.h"
#include "backlot/files/player_file.h"
#include "backlot/lot/booth_flow.h"
#include "backlot/lot/pockets.h"
#include "backlot/lot/screen.h"
#include "backlot/lot/tunes.h"
#include "backlot/shell/secret_words.h"
#include "common/music.h"
#include "common/screen_kit.h"

namespace backlot {

namespace {

constexpr int kNotYetPauseMs = 1400;

// What this build of the back lot does not have yet: one line, nothing taken.
void SayNotOpenYet(TSession& s, const std::string& what) {
  ClearCells(s, 4, 21, 74);
  common::WriteCentered(s.kit, 21, 8, what + " is not open yet - come back another night.");
  s.kit.KitDelay(kNotYetPauseMs);
}

void ToggleMusic(TSession& s) {
  s.MusicOn = !s.MusicOn;
  s.player.MusicPref = s.MusicOn ? 1 : 0;
  if (s.MusicOn) common::SendMusic(s.kit, TuneMusicOn);
  SaveBacklotPlayer(s);
}

}  // namespace

void MenuLoop(TSession& s, const TLotRoutes& routes) {
  s.TypedWord.clear();
  while (true) {
    DrawMenu(s);
    const uint8_t raw = s.kit.KitReadKey();
    // Arrow keys arrive as scan codes that look like letters (up is 72, 'H'): no command.
    if (s.kit.LastKeyExtended) {
      s.TypedWord.clear();
      continue;
    }
    const char key = static_cast<char>(std::toupper(raw));
    if (key == '?') {
      SayNotOpenYet(s, "The help tent");
      continue;
    }
    if (key == 'X' && !s.config.MusicAllowed) continue;
    const bool command = (key >= '1' && key <= '6') || key == 'F' || key == 'H' || key == 'Q' ||
                         key == 'V' || key == 'X';
    if (!command) {
      TypeLetter(s, key);
      continue;
    }
    s.TypedWord.clear();
    if (key == '6') {
      if (s.player.BoothOpen[5] != 0) PlaySideshow(s);
    } else if (key >= '1' && key <= '6') {
      const int booth = key - '0';
      if (s.player.BoothOpen[booth - 1] == 0) continue;
      if (booth <= 3) {
        PlayBooth(s, booth, routes.Games[booth - 1]);
      } else {
        SayNotOpenYet(s, BoothInfo(booth).MenuName);
      }
    } else if (key == 'F') {
      if (s.player.ClosingOpen != 0 || s.player.SeasonComplete != 0) {
        ClosingNight(s);
      }
    } else if (key == 'H') {
      SayNotOpenYet(s, "The high-score board");
    } else if (key == 'V') {
      ShowPockets(s);
    } else if (key == 'X') {
      ToggleMusic(s);
    } else if (key == 'Q') {
      return;
    }
  }
}

}  // namespace backlot
