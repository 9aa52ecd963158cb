/*
 * Runs one visit from start-up to goodbye. RunBacklot fills in the season's texts and options,
 * then hands RunSeasonVisit a callback holding the visit itself: settings, caller, title, menu,
 * farewell. The session is shared by reference throughout, so the tour flag set by the option
 * handler is the one the callback reads when it chooses between a made-up record and the caller's
 * own.
 */
#include "backlot/shell/shell.h"

#include <cctype>
#include <filesystem>
#include <optional>

#include "backlot/files/player_file.h"
#include "backlot/files/season_one_import.h"
#include "backlot/shell/version.h"
#include "common/season_one_records.h"
#include "common/season_start.h"

namespace backlot {

// Must run after the settings are loaded, because loading replaces the whole config and would undo
// the 99 tickets. Set directly, that number also passes the usual limit of 30.
void TourSetup(TSession& s) {
  s.player = TBacklotPlayer{};
  s.PlayerSlot = -1;
  s.player.Name = "The Sysop (tour)";
  s.player.BoothOpen.fill(1);
  s.player.Charm = s.player.Nerve = s.player.Luck = 5;
  s.player.CoinFlips = 1;
  s.player.ClosingOpen = 1;
  s.player.StoryVisit = 1;
  s.config.Tickets = 99;
}

int RunBacklot(TSession& s, const std::vector<std::string>& args, const TLotRoutes& routes) {
  common::TSeasonStart start;
  start.ProgramName = kProgramName;
  start.ProgramTag = "backlot";
  start.LoginTitle = "JAMBOREE - SEASON TWO: AFTER HOURS  (local mode)";
  start.LoginPrompt = "The door is unlocked. Who's there? ";
  start.NoAnsiLines = {"Sorry - the back lot needs ANSI graphics after dark."};
  start.FileErrorLines = {
      "Sorry - the back lot's records could not be read or written just now.",
      "Your progress so far is safe. Please tell the sysop and try again later."};
  start.Option = [&s](char letter, const std::string&) {
    if (std::toupper(static_cast<unsigned char>(letter)) == 'T') s.TourMode = true;
  };
  // Passed as an address because the option handler may set the flag after this line.
  start.TourMode = &s.TourMode;
  s.kit.LogPath = s.dir / kLogFile;
  return common::RunSeasonVisit(s.kit, args, start, [&s, &routes] {
    s.config = LoadBacklotConfig(s.dir);
    s.MusicOn = false;
    if (s.TourMode) {
      TourSetup(s);
    } else {
      const std::optional<std::string> name = common::CallerNameOrRefuse(s.kit);
      // Without a name the visit ends here, before a record is loaded or the title drawn.
      if (!name) return;
      LoadBacklotPlayer(s, *name);
    }
    // Has to follow the loading of both settings and record, as it needs the sysop's permission
    // and the caller's preference. It comes before the title, which plays a tune.
    if (s.config.MusicAllowed && s.player.MusicPref == 1) s.MusicOn = true;
    TitleScreen(s);
    if (!s.TourMode) {
      MidwayKeepsakes(s, std::filesystem::exists(s.dir / common::kMidwayPlayerFile));
    }
    MenuLoop(s, routes);
    GoodbyeScreen(s);
  });
}

}  // namespace backlot
