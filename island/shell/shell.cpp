/*
 * Carries a visit from start-up to goodbye. RunIsland hands the shared season start-up a
 * description of this season and a callback to Visit, which then loads settings, push and player
 * into the one TSession that each later screen works on. A calendar push can end the visit before
 * a player is loaded, and tour mode swaps in a made-up player and skips the arrival and the day's
 * opening events.
 */
#include "island/shell/shell.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "common/season_start.h"
#include "common/season_two_records.h"
#include "doorkit/session_end.h"
#include "island/boards/arrival_scene.h"
#include "island/files/hero_file.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/keepsakes/keepsakes.h"
#include "island/manor/manor.h"
#include "island/map/walk.h"
#include "island/shell/calendar.h"
#include "island/shell/day_start.h"
#include "island/shell/goodbye.h"
#include "island/shell/options.h"
#include "island/shell/push_file.h"
#include "island/shell/title_screen.h"
#include "island/shell/tour.h"

namespace island {

namespace {

constexpr int64_t kPushPauseMs = 600;
constexpr int kPushNotSavedStatus = 1;

// The lambdas and the TourMode pointer refer to the session itself, so they see options parsed
// after this returns. The session must outlive the returned value.
common::TSeasonStart IslandStart(TSession& s) {
  common::TSeasonStart start;
  start.ProgramName = kProgramName;
  start.ProgramTag = "island";
  start.LoginTitle = "JAMBOREE - SEASON THREE: THE ISLAND  (local mode)";
  start.LoginPrompt = "The tide is out. Who's there? ";
  start.NoAnsiLines = {"Sorry - the island needs ANSI graphics.  Even the gulls insist."};
  start.FileErrorLines = {
      "Sorry - the island's records could not be read or written just now.",
      "Your progress so far is safe. Please tell the sysop and try again later."};
  start.Option = [&s](char letter, const std::string& argument) {
    IslandOptionHook(s, letter, argument);
  };
  start.TourMode = &s.TourMode;
  // A calendar push at the console is the sysop's command: it asks no name.
  start.NoLocalLogin = [&s] { return s.PushRequested && !s.TourMode; };
  return start;
}

}  // namespace

bool ApplyCalendarPush(TSession& s) {
  doorkit::Kit& kit = s.kit;
  if (!s.PushRequested || kit.DropInfo.CommType != 0) return false;
  // With 3 days stored, -P alone asks for 4 and -P10 asks for 10. At 365, -P alone asks for 366
  // and SetPushDays brings it back to 365.
  const int64_t wanted = s.PushArgument.empty() ? int64_t{s.PushDays} + 1
                                                : ParsePushArgument(s.PushArgument).value_or(0);
  const bool written = SetPushDays(s, wanted);
  // A push that did not reach the file does not hold beyond this message: say what does.
  if (!written) ReadPushFile(s);
  char line[160];
  kit.KitWriteLn("");
  if (written) {
    kit.KitTextAttr(14);
    std::snprintf(line, sizeof line, "Calendar push: +%d day(s).  The island thinks it is %s.",
                  static_cast<int>(s.PushDays), FormatIslandDate(IslandDate(s)).c_str());
  } else {
    kit.KitTextAttr(12);
    std::snprintf(line, sizeof line,
                  "Calendar push NOT saved (jamb3.psh).  The island still thinks it is %s.",
                  FormatIslandDate(IslandDate(s)).c_str());
  }
  kit.KitWriteLn(line);
  kit.KitTextAttr(7);
  if (!written) kit.Log("calendar push not saved: jamb3.psh could not be written");
  // A tour carries on even after a failed save, using the push just read back from the file.
  if (s.TourMode) return false;
  if (written) {
    kit.KitWriteLn(s.PushDays > 0 ? "Log in through the BBS to play it.  -P0 puts it back."
                                  : "Log in through the BBS to play it.");
  }
  kit.KitDelay(kPushPauseMs);
  // The sysop's script sees the failure in the exit status too.
  if (!written) throw doorkit::SessionEnd(kPushNotSavedStatus, "calendar push not saved");
  return true;
}

void Visit(TSession& s) {
  // The settings come first because SetUpTour later overrides Tickets. The push file must be read
  // before ApplyCalendarPush, which adds to the stored number when -P has no argument.
  s.config = ReadIslandConfig(s.dir);
  ReadPushFile(s);
  if (ApplyCalendarPush(s)) return;
  s.MusicOn = false;
  if (s.TourMode) {
    SetUpTour(s);
  } else {
    const std::optional<std::string> name = common::CallerNameOrRefuse(s.kit);
    if (!name) return;
    LoadOrCreatePlayer(s, *name);
  }
  // Needs the player record for the caller's own preference, so music stays off until here. Both
  // the sysop's setting and that preference must allow it.
  s.MusicOn = s.config.MusicAllowed && s.player.MusicPref == 1;
  ShowTitle(s);
  ResumeSeasonEnd(s);
  std::error_code noFile;
  // The error_code form does not throw: a file that cannot be checked counts as absent.
  const bool seasonTwoFile = std::filesystem::exists(s.dir / common::kBacklotPlayerFile, noFile);
  if (!s.TourMode) {
    if (!HasStory(s.player, kArrived)) {
      ArrivalKeepsakes(s, seasonTwoFile);
      ShowArrival(s);
    }
    DayStart(s);
  }
  WalkIsland(s);
  IslandGoodbye(s);
}

int RunIsland(TSession& s, const std::vector<std::string>& args) {
  const common::TSeasonStart start = IslandStart(s);
  // Set before the kit starts, so the path is in place for whatever start-up logs.
  s.kit.LogPath = s.dir / kLogFile;
  return common::RunSeasonVisit(s.kit, args, start, [&s] { Visit(s); });
}

}  // namespace island
