/*
 * Runs the menu as a loop that redraws, reads one key and acts on it. Keys that are no command go
 * to TypeLetter, and a command key clears the typed word, so a command letter cannot be part of
 * one. Each action returns here for a fresh draw, and Q ends the loop.
 */
#include "backlot/lot/menu.h"

#include <cctype>
#include <string>

#include "backlot/alley/sideshow.h"
#include "backlot/boards/boards.h"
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

void ToggleMusic(TSession& s) {
  s.MusicOn = !s.MusicOn;
  s.player.MusicPref = s.MusicOn ? 1 : 0;
  // The flag has already flipped, so the tune marks only the switch to on.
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
      ShowHelp(s);
      continue;
    }
    // Tested before the command check, so where music is not allowed X neither clears the typed
    // word nor joins it.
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
    } else if (key >= '1' && key <= '5') {
      const int booth = key - '0';
      // The key of a dark booth does nothing but redraw the menu.
      if (s.player.BoothOpen[booth - 1] != 0) PlayBooth(s, booth, routes.Games[booth - 1]);
    } else if (key == 'F') {
      // Either flag is enough, so the key keeps working once the season is complete.
      if (s.player.ClosingOpen != 0 || s.player.SeasonComplete != 0) {
        ClosingNight(s);
      }
    } else if (key == 'H') {
      ShowBoards(s);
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
