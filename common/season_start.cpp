/*
 * Carries a season's visit from kit start-up to an exit status. RunSeasonVisit sets the hooks
 * first, so they are in place when KitStartup takes the arguments, then runs the visit callback.
 * Whether the callback returns or throws SessionEnd or a std::exception, the kit is shut down
 * before the status is returned.
 */
#include "common/season_start.h"

#include <exception>
#include <iostream>

#include "common/text.h"
#include "doorkit/session_end.h"

namespace common {

namespace {

void RefuseNoAnsi(doorkit::Kit& kit, const std::vector<std::string>& lines) {
  kit.KitWriteLn("");
  for (const std::string& line : lines) kit.KitWriteLn(line);
  kit.KitDelay(kRefusalPauseMs);
}

// A file the visit cannot do without failed: say so briefly and end the visit.
void ReportFileError(doorkit::Kit& kit, const TSeasonStart& start, const std::exception& e) {
  // The sysop's log (and standard error, unless that is the caller's line).
  kit.Log(e.what());
  if (!kit.Connected()) return;
  // An exception from this output is swallowed, so RunSeasonVisit still reaches KitShutdown and
  // returns 1.
  try {
    kit.KitWriteLn("");
    for (size_t i = 0; i < start.FileErrorLines.size(); ++i) {
      kit.KitTextAttr(i == 0 ? 12 : 7);
      kit.KitWriteLn(start.FileErrorLines[i]);
    }
    kit.KitTextAttr(7);
    kit.KitDelay(kRefusalPauseMs);
  } catch (...) {
  }
}

}  // namespace

void LocalLogin(doorkit::Kit& kit, std::string_view title, std::string_view prompt) {
  kit.KitWriteLn("");
  kit.KitTextAttr(14);
  kit.KitWriteLn(title);
  kit.KitTextAttr(7);
  kit.KitWrite(prompt);
  const std::string typed = kit.KitInput("", kLoginNameChars, 0, 25, 25, 15);
  // Trim only decides whether the name is blank; the text is stored as typed, so " Bob" keeps its
  // blank until CallerNameOrRefuse trims UserName.
  kit.DropInfo.Handle = Trim(typed).empty() ? std::string("Sysop") : typed;
  kit.DropInfo.RealName = kit.DropInfo.Handle;
  kit.DropInfo.UserName = kit.DropInfo.Handle;
  kit.DropInfo.FullName = kit.DropInfo.Handle;
}

std::optional<std::string> CallerNameOrRefuse(doorkit::Kit& kit) {
  std::string name = Trim(kit.DropInfo.UserName);
  if (!name.empty()) return name;
  // Typically a start line without -D: the sysop reads why in the log.
  kit.Log("refused: no caller's name (start the door with -D and the node's drop file)");
  kit.KitWriteLn("");
  kit.KitWriteLn(kNoNameLine);
  return std::nullopt;
}

int RunSeasonVisit(doorkit::Kit& kit, const std::vector<std::string>& args,
                   const TSeasonStart& start, const std::function<void()>& visit) {
  kit.ProgramName = start.ProgramName;
  // The hook holds references, so kit and start must outlive every call the kit makes to it.
  kit.Hooks.LocalLogin = [&kit, &start] {
    if (start.NoLocalLogin && start.NoLocalLogin()) return;
    LocalLogin(kit, start.LoginTitle, start.LoginPrompt);
  };
  kit.Hooks.Option = start.Option;
  try {
    kit.KitStartup(args);
    // Done between start-up and visit, so the visit sees the final value.
    if (start.TourMode != nullptr && kit.DropInfo.CommType != 0) *start.TourMode = false;
    if (kit.DropInfo.NoAnsi != 0) {
      RefuseNoAnsi(kit, start.NoAnsiLines);
    } else {
      visit();
    }
    kit.KitShutdown();
    return 0;
  } catch (const doorkit::SessionEnd& end) {
    kit.KitShutdown();
    return end.ExitCode;
  } catch (const std::exception& e) {
    // Reported before the shutdown because the message still goes out through the kit.
    ReportFileError(kit, start, e);
    kit.KitShutdown();
    return 1;
  }
}

}  // namespace common
