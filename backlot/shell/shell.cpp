#include "backlot/shell/shell.h"

#include <cctype>
#include <filesystem>
#include <iostream>

#include "backlot/files/player_file.h"
#include "backlot/files/season_one_import.h"
#include "backlot/shell/version.h"
#include "common/season_one_records.h"
#include "common/text.h"
#include "doorkit/session_end.h"

namespace backlot {

namespace {

void RefuseNoAnsi(doorkit::Kit& kit) {
  kit.KitWriteLn("");
  kit.KitWriteLn("Sorry - the back lot needs ANSI graphics after dark.");
  kit.KitDelay(2500);
}

// A file the visit cannot do without failed: say so briefly and end the visit.
void ReportFileError(doorkit::Kit& kit, const std::exception& e) {
  std::cerr << "backlot: " << e.what() << '\n';
  if (!kit.Connected()) return;
  try {
    kit.KitWriteLn("");
    kit.KitTextAttr(12);
    kit.KitWriteLn("Sorry - the back lot's records could not be read or written just now.");
    kit.KitTextAttr(7);
    kit.KitWriteLn("Your progress so far is safe. Please tell the sysop and try again later.");
    kit.KitDelay(2500);
  } catch (...) {
  }
}

}  // namespace

void LocalLoginHook(doorkit::Kit& kit) {
  kit.KitWriteLn("");
  kit.KitTextAttr(14);
  kit.KitWriteLn("JAMBOREE - SEASON TWO: AFTER HOURS  (local mode)");
  kit.KitTextAttr(7);
  kit.KitWrite("The door is unlocked. Who's there? ");
  const std::string typed = kit.KitInput(
      "", "qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM1234567890 ", 0, 25, 25, 15);
  kit.DropInfo.Handle = common::Trim(typed).empty() ? std::string("Sysop") : typed;
  kit.DropInfo.RealName = kit.DropInfo.Handle;
  kit.DropInfo.UserName = kit.DropInfo.Handle;
  kit.DropInfo.FullName = kit.DropInfo.Handle;
}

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
  doorkit::Kit& kit = s.kit;
  kit.ProgramName = kProgramName;
  kit.Hooks.LocalLogin = [&kit] { LocalLoginHook(kit); };
  kit.Hooks.Option = [&s](char letter, const std::string&) {
    if (std::toupper(static_cast<unsigned char>(letter)) == 'T') s.TourMode = true;
  };
  try {
    kit.KitStartup(args);
    if (s.TourMode && kit.DropInfo.CommType != 0) s.TourMode = false;
    if (kit.DropInfo.NoAnsi != 0) {
      RefuseNoAnsi(kit);
      kit.KitShutdown();
      return 0;
    }
    s.config = LoadBacklotConfig(s.dir);
    s.MusicOn = false;
    if (s.TourMode) {
      TourSetup(s);
    } else {
      const std::string name = common::Trim(kit.DropInfo.UserName);
      if (name.empty()) {
        kit.KitWriteLn("Could not determine who you are. Check the drop file.");
        kit.KitShutdown();
        return 0;
      }
      LoadBacklotPlayer(s, name);
    }
    if (s.config.MusicAllowed && s.player.MusicPref == 1) s.MusicOn = true;
    TitleScreen(s);
    if (!s.TourMode) {
      MidwayKeepsakes(s, std::filesystem::exists(s.dir / common::kMidwayPlayerFile));
    }
    MenuLoop(s, routes);
    GoodbyeScreen(s);
    kit.KitShutdown();
    return 0;
  } catch (const doorkit::SessionEnd& end) {
    kit.KitShutdown();
    return end.ExitCode;
  } catch (const std::exception& e) {
    ReportFileError(kit, e);
    kit.KitShutdown();
    return 1;
  }
}

}  // namespace backlot
