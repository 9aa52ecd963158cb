/*
 * Runs the editing loop for one season: each pass prints the current settings, reads a choice and
 * hands it to an editor that changes the in-memory lines through SetSetting. Nothing here writes
 * to disk; a changed line only sets the season's Modified flag, which SeasonMarks turns into the
 * star in the heading.
 */
#include "jambcfg/season_menu.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace jambcfg {
namespace {

// A whole number of at least 1 that fits the games' 32-bit setting; nothing otherwise.
std::optional<int32_t> ParseTickets(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Checked after each digit, so the 64-bit value cannot overflow however long the answer is:
    // 2147483647 passes, 2147483648 is refused.
    if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  }
  if (value < 1) return std::nullopt;
  return static_cast<int32_t>(value);
}

}  // namespace

// A new file with unsaved edits carries both marks; a successful save clears both, because
// SaveSeason sets Exists and resets Modified.
std::string SeasonMarks(const TSeason& season) {
  std::string marks;
  if (season.Modified) marks += " *";
  if (!season.Exists) marks += "  (not present, will be created if edited)";
  return marks;
}

void RunSeasonMenu(TSeason& season, TConsole& console) {
  for (;;) {
    console.Line("");
    console.Line(season.Title + "  (" + season.FileName + ")" + SeasonMarks(season));
    console.Line(std::string(kRuleWidth, '-'));
    console.Line("  [T] Tickets per day ....... " + TicketsShown(season));
    console.Line("  [M] ANSI music ............ " +
                 Shown(MusicShown(GetSetting(season, "MUSIC", "1"))) + "   (toggles)");
    console.Line("  [X] Back to main menu");
    console.Line("");
    switch (console.AskChoice("Choice: ")) {
      case 'T':
        EditTickets(season, console);
        break;
      case 'M':
        ToggleMusic(season, console);
        break;
      case 'X':
      case kEscChoice:
        return;
      case kBlankChoice:
        break;
      default:
        console.Line("  ?");
        break;
    }
  }
}

void EditTickets(TSeason& season, TConsole& console) {
  const TTicketRange range = TicketRange(season);
  // Without an upper bound this reads 1..0, but it is then never printed: the minimum is 1 and
  // ParseTickets has already refused anything lower.
  const std::string bounds = std::to_string(range.Min) + ".." + std::to_string(range.Max);
  console.Line("");
  console.Line(range.Max > 0
                   ? "  Tickets per caller per day.  The game clamps this to " + bounds + "."
                   : "  Tickets per caller per day.  The game takes any number from " +
                         std::to_string(range.Min) + " up.");
  const std::optional<std::string> answer =
      console.Ask("  TICKETS [" + Shown(GetSetting(season, "TICKETS", "8")) + "]: ");
  if (!answer || answer->empty()) return;
  const std::optional<int32_t> tickets = ParseTickets(*answer);
  if (!tickets) {
    console.Line("  Not a number, unchanged.");
    return;
  }
  // The file holds only what the season plays: a number it would clamp is refused.
  if (*tickets < range.Min || (range.Max > 0 && *tickets > range.Max)) {
    console.Line("  Outside " + bounds + ", unchanged.");
    return;
  }
  // Written from the parsed number, so an answer of 007 is stored as 7.
  SetSetting(season, "TICKETS", std::to_string(*tickets));
  console.Line("  TICKETS=" + std::to_string(*tickets));
}

void ToggleMusic(TSeason& season, TConsole& console) {
  // Anything but 0 counts as on, a missing key included, so toggling MUSIC=5 writes 0 and the next
  // toggle writes 1.
  const bool on = GetSetting(season, "MUSIC", "1") != "0";
  const std::string value = on ? "0" : "1";
  SetSetting(season, "MUSIC", value);
  console.Line("");
  console.Line("  MUSIC=" + value + "  (" + MusicShown(value) + ")");
}

}  // namespace jambcfg
