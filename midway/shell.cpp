/*
 * Runs a visit from start-up to shutdown. RunMidway installs the hooks, starts the kit, loads
 * settings and player, then shows title, menu and goodbye in turn. Exceptions carry early endings:
 * a SessionEnd brings its own exit status, while another std::exception is logged, reported to the
 * caller and gives 1. Both paths shut the kit down, as the normal one does.
 */
#include "midway/shell.h"

#include <cctype>
#include <algorithm>

#include "common/screen_kit.h"
#include "common/text.h"
#include "doorkit/session_end.h"
#include "midway/config.h"
#include "midway/menu.h"
#include "midway/player_file.h"
#include "midway/screen.h"

namespace midway {

// The fixed texts keep their full length and the name gets what is left of room: with room 79 and
// texts of 20 and 10 characters, 49 remain. The column is worked out from the whole line, then the
// line is written in three parts so the name can go through KitWriteLiteral.
void WriteCenteredWithName(doorkit::Kit& kit, int row, int colour, std::string_view before,
                           std::string_view name, std::string_view after, int room) {
  const int left = room - static_cast<int>(before.size() + after.size());
  // A negative remainder would turn into a huge size_t, so it is raised to 0 and the name is
  // dropped.
  const std::string shown = common::Printable(name, static_cast<size_t>(std::max(left, 0)));
  const std::string whole = std::string(before) + shown + std::string(after);
  common::WriteAt(kit, common::CenteredColumn(whole), row, colour, before);
  kit.KitWriteLiteral(shown);
  kit.KitWrite(after);
}

void LocalLoginHook(doorkit::Kit& kit) {
  kit.KitWriteLn("");
  kit.KitTextAttr(14);
  kit.KitWriteLn("JAMBOREE - SEASON ONE  (local mode)");
  kit.KitTextAttr(7);
  kit.KitWrite("Step right up! What's your name, friend? ");
  const std::string typed = kit.KitInput(
      "", "qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM1234567890 ", 0, 25, 25, 15);
  // Trimming is only for the blank test; a name that passes is stored as typed. Blank input
  // becomes Sysop, so the player lookup has a name to work with.
  kit.DropInfo.Handle = common::Trim(typed).empty() ? std::string("Sysop") : typed;
  kit.DropInfo.RealName = kit.DropInfo.Handle;
  kit.DropInfo.UserName = kit.DropInfo.Handle;
  kit.DropInfo.FullName = kit.DropInfo.Handle;
}

// Has to run after LoadConfig and LoadPlayer, which would overwrite these values. Slot -1 makes
// SavePlayer do nothing, so tour play stays in memory; 99 tickets with 0 used leaves 99.
void ApplyTourMode(TSession& s) {
  s.PlayerSlot = -1;
  s.ShowMazeSecrets = true;
  s.player.Name = "TEST TOUR";
  s.player.BoothOpen.fill(1);
  s.player.FinalUnlocked = 1;
  s.player.TicketsUsed = 0;
  s.config.TicketsPerDay = 99;
}

namespace {

void RefuseNoAnsi(doorkit::Kit& kit) {
  kit.KitWriteLn("");
  kit.KitWriteLn("Sorry - the Jamboree needs ANSI graphics to shine.");
  kit.KitWriteLn("Please enable ANSI in your terminal and step right up again!");
  kit.KitDelay(2500);
}

// A file the visit cannot do without failed: say so briefly and end the visit.
void ReportFileError(doorkit::Kit& kit, const std::exception& e) {
  // Logged before the connection check, so the cause is recorded even when the caller has gone.
  kit.Log(e.what());
  if (!kit.Connected()) return;
  // Output may throw again, for instance if the caller drops now. That is swallowed so RunMidway
  // still reaches its shutdown and returns 1.
  try {
    kit.KitWriteLn("");
    kit.KitTextAttr(12);
    kit.KitWriteLn("Sorry - the midway's records could not be read or written just now.");
    kit.KitTextAttr(7);
    kit.KitWriteLn("Your progress so far is safe. Please tell the sysop and try again later.");
    kit.KitDelay(2500);
  } catch (...) {
  }
}

}  // namespace

int RunMidway(TSession& s, const std::vector<std::string>& args) {
  doorkit::Kit& kit = s.kit;
  kit.ProgramName = kProgramName;
  kit.LogPath = s.dir / kLogFile;
  // The hooks are set before KitStartup, which receives the arguments.
  kit.Hooks.LocalLogin = [&kit] { LocalLoginHook(kit); };
  kit.Hooks.Option = [&s](char letter, const std::string&) {
    if (std::toupper(static_cast<unsigned char>(letter)) == 'T') s.TourMode = true;
  };
  try {
    kit.KitStartup(args);
    if (kit.DropInfo.NoAnsi != 0) {
      RefuseNoAnsi(kit);
      kit.KitShutdown();
      return 0;
    }
    s.config = LoadConfig(s.dir);
    LoadPlayer(s, kit.DropInfo.UserName);
    // Needs both settings and player: the setting must allow music and the stored preference must
    // be exactly 1.
    s.MusicOn = s.config.MusicAllowed && s.player.MusicPref == 1;
    // A tour is kept only when CommType is 0; otherwise the flag is dropped and the visit plays as
    // usual.
    if (s.TourMode && kit.DropInfo.CommType != 0) s.TourMode = false;
    if (s.TourMode) ApplyTourMode(s);
    TitleScreen(s);
    MenuLoop(s);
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

}  // namespace midway
