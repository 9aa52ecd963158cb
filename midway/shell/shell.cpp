/*
 * Supplies the season's own texts, flags and steps to the shared visit runner. RunMidway fills a
 * start description and passes a callback that loads settings and player, then shows title, menu
 * and goodbye. The order inside the callback matters, since the music choice and tour mode build
 * on what was loaded.
 */
#include "midway/shell/shell.h"

#include <cctype>

#include "common/screen_kit.h"
#include "common/season_start.h"
#include "common/text.h"
#include "midway/files/player_file.h"
#include "midway/lot/menu.h"
#include "midway/lot/screen.h"
#include "midway/shell/config.h"

namespace midway {

void LocalLoginHook(doorkit::Kit& kit) {
  common::LocalLogin(kit, "JAMBOREE - SEASON ONE  (local mode)",
                     "Step right up! What's your name, friend? ");
}

// Changes the loaded settings and player in place, so it must follow both loads. Slot -1 keeps
// SavePlayer from writing any of it; the other values open every booth and the final and leave 99
// tickets to spend.
void ApplyTourMode(TSession& s) {
  s.PlayerSlot = -1;
  s.ShowMazeSecrets = true;
  s.player.Name = "TEST TOUR";
  s.player.BoothOpen.fill(1);
  s.player.FinalUnlocked = 1;
  s.player.TicketsUsed = 0;
  s.config.TicketsPerDay = 99;
}

int RunMidway(TSession& s, const std::vector<std::string>& args) {
  common::TSeasonStart start;
  start.ProgramName = kProgramName;
  start.ProgramTag = "midway";
  start.LoginTitle = "JAMBOREE - SEASON ONE  (local mode)";
  start.LoginPrompt = "Step right up! What's your name, friend? ";
  start.NoAnsiLines = {"Sorry - the Jamboree needs ANSI graphics to shine.",
                       "Please enable ANSI in your terminal and step right up again!"};
  start.FileErrorLines = {
      "Sorry - the midway's records could not be read or written just now.",
      "Your progress so far is safe. Please tell the sysop and try again later."};
  // Accepts t or T. The cast keeps a negative char from reaching toupper, which is undefined for
  // such values.
  start.Option = [&s](char letter, const std::string&) {
    if (std::toupper(static_cast<unsigned char>(letter)) == 'T') s.TourMode = true;
  };
  // Passed by address because the flag is set by the Option callback above, which has not run yet
  // at this point.
  start.TourMode = &s.TourMode;
  // Set before the visit starts, so that messages from start-up go to this log too.
  s.kit.LogPath = s.dir / kLogFile;
  return common::RunSeasonVisit(s.kit, args, start, [&s] {
    // Nobody to keep a record for: one line, and no file is touched.
    if (!common::CallerNameOrRefuse(s.kit)) return;
    s.config = LoadConfig(s.dir);
    LoadPlayer(s, s.kit.DropInfo.UserName);
    // MusicPref must be exactly 1; any other stored value leaves the music off, as does a setting
    // that forbids it.
    s.MusicOn = s.config.MusicAllowed && s.player.MusicPref == 1;
    if (s.TourMode) ApplyTourMode(s);
    TitleScreen(s);
    MenuLoop(s);
    GoodbyeScreen(s);
  });
}

}  // namespace midway
