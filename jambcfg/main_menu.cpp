#include "jambcfg/main_menu.h"

#include <algorithm>
#include <optional>

#include "jambcfg/config_lines.h"
#include "jambcfg/season_menu.h"

namespace jambcfg {
namespace {

bool AnyModified(const TSeasons& seasons) {
  return std::any_of(seasons.begin(), seasons.end(),
                     [](const TSeason& season) { return season.Modified; });
}

void DrawMainMenu(const TSeasons& seasons, const std::string& fullPath, TConsole& console) {
  const std::string rule(kRuleWidth, '-');
  console.Line("");
  console.Line("JAMBCFG " + std::string(kVersion) + "  -  Jamboree trilogy configuration");
  console.Line("Directory: " + fullPath);
  console.Line(rule);
  for (size_t n = 0; n < seasons.size(); ++n) {
    const TSeason& season = seasons[n];
    console.Line("  [" + std::to_string(n + 1) + "] " + season.Title + SeasonMarks(season));
    console.Line("      " + season.FileName +
                 ":  BBSNAME=" + GetSetting(season, "BBSNAME", "(default)") +
                 "   TICKETS=" + GetSetting(season, "TICKETS", "8") +
                 "   MUSIC=" + MusicShown(GetSetting(season, "MUSIC", "1")));
  }
  console.Line(rule);
  console.Line("  [B] Set BBS name in every season");
  console.Line("  [1] [2] [3] Tickets and music for a season");
  console.Line("  [S] Save changes       [Q] Quit");
  if (AnyModified(seasons)) console.Line("  (* = unsaved changes)");
  console.Line("");
}

// Asks about unsaved changes before leaving; true when the program may end.
bool ConfirmQuit(TSeasons& seasons, char choice, const TFileOps& ops, TConsole& console) {
  if (!AnyModified(seasons)) return true;
  console.Line("");
  if (choice == kEscChoice) {
    console.Line("Input ended with unsaved changes; nothing written.");
    return true;
  }
  const std::optional<std::string> answer =
      console.Ask("You have unsaved changes.  Save before quitting? (y/N) ");
  if (answer && !answer->empty() && (answer->front() == 'Y' || answer->front() == 'y')) {
    SaveAll(seasons, ops, console);
    // A failed save is never the end: the sysop is back at the menu with the changes.
    return !AnyModified(seasons);
  }
  console.Line("Changes discarded.");
  return true;
}

// A BBS name is one line of the file, and the games show it to callers: no control bytes.
std::string CleanBbsName(const std::string& typed) {
  std::string name;
  for (char c : typed) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte != 127) name += c;
  }
  return std::string(StripLine(name));
}

}  // namespace

void RunMainMenu(TSeasons& seasons, const std::string& fullPath, const TFileOps& ops,
                 TConsole& console) {
  for (;;) {
    DrawMainMenu(seasons, fullPath, console);
    const char choice = console.AskChoice("Choice: ");
    switch (choice) {
      case '1':
      case '2':
      case '3':
        RunSeasonMenu(seasons[static_cast<size_t>(choice - '1')], console);
        break;
      case 'B':
        SetBbsNameEverywhere(seasons, console);
        break;
      case 'S':
        SaveAll(seasons, ops, console);
        break;
      case kBlankChoice:
        break;
      case 'Q':
      case kEscChoice:
        if (ConfirmQuit(seasons, choice, ops, console)) return;
        break;
      default:
        console.Line("  ?");
        break;
    }
  }
}

void SetBbsNameEverywhere(TSeasons& seasons, TConsole& console) {
  console.Line("");
  const std::optional<std::string> answer = console.Ask("BBS name (blank to cancel): ");
  if (!answer) return;
  const std::string name = CleanBbsName(*answer);
  if (name.empty()) return;
  for (TSeason& season : seasons) {
    if (season.Exists || season.Modified) {
      SetSetting(season, "BBSNAME", name);
      console.Line("  " + season.Title + ": BBSNAME=" + name);
    } else {
      console.Line("  " + season.Title + ": skipped (" + season.FileName +
                   ", not present; edit that season to create it)");
    }
  }
}

void SaveAll(TSeasons& seasons, const TFileOps& ops, TConsole& console) {
  console.Line("");
  bool any = false;
  for (TSeason& season : seasons) {
    if (!season.Modified) continue;
    any = true;
    SaveSeason(season, ops, console.Out());
  }
  if (!any) console.Line("  Nothing to save.");
  console.Line("");
}

}  // namespace jambcfg
