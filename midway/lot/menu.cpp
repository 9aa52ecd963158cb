/*
 * Runs the main menu: MenuLoop redraws the whole screen, reads one key and acts on it, until Q.
 * Booths, boards and Final Night are reached through the TMidwayRoutes it was given. Letters that
 * are not commands build up in s.TypedWord, which goes to CheckTypedWords after each one.
 */
#include "midway/lot/menu.h"

#include <cctype>
#include <string>

#include "common/music.h"
#include "common/screen_kit.h"
#include "midway/boards/boards.h"
#include "midway/boards/help_screen.h"
#include "midway/files/player_file.h"
#include "midway/final/final_night.h"
#include "midway/lot/menu_screen.h"
#include "midway/lot/screen.h"
#include "midway/lot/tunes.h"
#include "midway/shell/secrets.h"

namespace midway {
namespace {

constexpr int kMessagePauseMs = 1400;

// Row 21 holds the Barker's hint, which may be longer than the message to come; the next DrawMenu
// brings it back.
void ClearHintRow(TSession& s) { common::WriteAt(s.kit, 4, 21, 0, std::string(76, ' ')); }

void SayBoothClosed(TSession& s) {
  ClearHintRow(s);
  common::WriteCentered(s.kit, 21, 12, "BARKER: \"That booth's closed, friend! Keep playing!\"");
  PlayTune(s, TuneMiss);
  s.kit.KitDelay(kMessagePauseMs);
}

void SayColdWind(TSession& s) {
  ClearHintRow(s);
  common::WriteCentered(s.kit, 21, 8, "A cold wind moves through the dark tent flaps...");
  s.kit.KitDelay(kMessagePauseMs);
}

// The choice is saved with the player, and the tune is sent only when music goes on.
void ToggleMusic(TSession& s) {
  if (!s.config.MusicAllowed) return;
  s.MusicOn = !s.MusicOn;
  s.player.MusicPref = s.MusicOn ? 1 : 0;
  SavePlayer(s);
  if (s.MusicOn) common::SendMusic(s.kit, TuneMusicOn);
}

// These letters end a typed word, so no word can contain one: E, G, H leaves s.TypedWord empty,
// not EGH.
bool IsCommandLetter(char key) {
  return key == 'F' || key == 'H' || key == 'I' || key == 'Q' || key == 'X';
}

}  // namespace

TMidwayRoutes DefaultRoutes() {
  TMidwayRoutes routes;
  for (int booth = 1; booth <= kBooths; ++booth) routes.Booths[booth - 1] = BoothGameOf(booth);
  routes.FinalNight = FinalNight;
  routes.ShowBoards = ShowBoards;
  return routes;
}

void MenuLoop(TSession& s) { MenuLoop(s, DefaultRoutes()); }

void MenuLoop(TSession& s, const TMidwayRoutes& routes) {
  s.TypedWord.clear();
  while (true) {
    DrawMenu(s);
    const uint8_t raw = s.kit.KitReadKey();
    // An arrow key arrives as a scan code that looks like a letter (up is 72, 'H'): not a choice.
    const bool extended = s.kit.LastKeyExtended;
    const char key = static_cast<char>(std::toupper(raw));
    if (!extended && key >= 'A' && key <= 'Z' && !IsCommandLetter(key)) {
      s.TypedWord += key;
      CheckTypedWords(s);
      continue;
    }
    s.TypedWord.clear();
    // The word is cleared first, so an arrow key also breaks off a typed word.
    if (extended) continue;
    if (key >= '1' && key <= '6') {
      const int booth = key - '0';
      if (s.player.BoothOpen[booth - 1] != 0) {
        PlayBooth(s, booth, routes.Booths[booth - 1]);
      } else {
        SayBoothClosed(s);
      }
    } else if (key == 'F') {
      // Either flag is enough, so a completed season keeps the tent open.
      if (s.player.FinalUnlocked != 0 || s.player.SeasonComplete != 0) {
        routes.FinalNight(s);
      } else {
        SayColdWind(s);
      }
    } else if (key == 'H') {
      routes.ShowBoards(s);
    } else if (key == 'I') {
      ShowHelp(s);
    } else if (key == 'X') {
      ToggleMusic(s);
    } else if (key == 'Q') {
      return;
    }
  }
}

}  // namespace midway
