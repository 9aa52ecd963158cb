#include "jambcfg/main_menu.h"

#include <algorithm>
#include <optional>

#include "common/text.h"
#include "jambcfg/config_lines.h"
#include "jambcfg/season_menu.h"

namespace jambcfg {
namespace {

// The least of a BBS name the main menu shows, however long the other values of its line.
constexpr size_t kMinNameColumns = 20;

bool AnyModified(const TSeasons& seasons) {
  return std::any_of(seasons.begin(), seasons.end(),
                     [](const TSeason& season) { return season.Modified; });
}

void DrawMainMenu(const TSeasons& seasons, const std::string& fullPath, TConsole& console) {
  const std::string rule(kRuleWidth, '-');
  console.Line("");
  console.Line("JAMBCFG " + std::string(kVersion) + "  -  Jamboree trilogy configuration");
  console.Line("Directory: " + Shown(fullPath));
  console.Line(rule);
  for (size_t n = 0; n < seasons.size(); ++n) {
    const TSeason& season = seasons[n];
    console.Line("  [" + std::to_string(n + 1) + "] " + season.Title + SeasonMarks(season));
    // The BBS name gets the room the other values leave on the line (a little at least).
    const std::string head = "      " + season.FileName + ":  BBSNAME=";
    const std::string rest = "   TICKETS=" + TicketsShown(season) +
                             "   MUSIC=" + Shown(MusicShown(GetSetting(season, "MUSIC", "1")));
    const size_t room = std::max(
        kMinNameColumns, kScreenColumns - std::min(kScreenColumns, head.size() + rest.size()));
    console.Line(head + ShownIn(GetSetting(season, "BBSNAME", "(default)"), room) + rest);
  }
  console.Line(rule);
  console.Line("  [B] Set BBS name in every season");
  console.Line("  [1] [2] [3] Tickets and music for a season");
  console.Line("  [S] Save changes       [Q] Quit");
  if (AnyModified(seasons)) console.Line("  (* = unsaved changes)");
  console.Line("");
}

// Asks about unsaved changes before leaving; true when the program may end.
bool ConfirmQuit(TSeasons& seasons, char choice, const TFileOps& ops, TConsole& console,
                 bool& saved) {
  if (!AnyModified(seasons)) return true;
  console.Line("");
  if (choice == kEscChoice) {
    console.Line("Input ended with unsaved changes; nothing written.");
    return true;
  }
  const std::optional<std::string> answer =
      console.Ask("You have unsaved changes.  Save before quitting? (y/N) ");
  if (answer && !answer->empty() && (answer->front() == 'Y' || answer->front() == 'y')) {
    // A failed save is never the end: the sysop is back at the menu with the changes.
    saved = SaveAll(seasons, ops, console);
    return saved;
  }
  console.Line("Changes discarded.");
  return true;
}

// A BBS name is one line of the file, and the games show it to callers: no control bytes.
std::string CleanBbsName(const std::string& typed) {
  return std::string(StripLine(common::Printable(typed, typed.size())));
}

}  // namespace

bool RunMainMenu(TSeasons& seasons, const std::string& fullPath, const TFileOps& ops,
                 TConsole& console) {
  bool saved = true;  // false while a failed save has not been made good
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
        saved = SaveAll(seasons, ops, console);
        break;
      case kBlankChoice:
        break;
      case 'Q':
      case kEscChoice:
        if (ConfirmQuit(seasons, choice, ops, console, saved)) return saved;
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
  // A season without its file gets one when saved, as the main menu promises.
  // Each line fits the screen: a long name is cut (only on the screen), and the note about a
  // new file goes on a line of its own when the name leaves it no room.
  for (TSeason& season : seasons) {
    SetSetting(season, "BBSNAME", name);
    const std::string head = "  " + season.Title + ": BBSNAME=";
    const std::string note = season.Exists ? "" : "  (" + season.FileName + " will be created)";
    const std::string whole = head + Shown(name) + note;
    if (whole.size() <= kScreenColumns) {
      console.Line(whole);
    } else {
      console.Line(head + ShownIn(name, kScreenColumns - head.size()));
      if (!note.empty()) console.Line("    " + note);
    }
  }
}

bool SaveAll(TSeasons& seasons, const TFileOps& ops, TConsole& console) {
  console.Line("");
  bool any = false;
  bool all = true;
  for (TSeason& season : seasons) {
    if (!season.Modified) continue;
    any = true;
    all = SaveSeason(season, ops, console.Out()) && all;
  }
  if (!any) console.Line("  Nothing to save.");
  console.Line("");
  return all;
}

}  // namespace jambcfg
