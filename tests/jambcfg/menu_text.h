// The fixed frame of the tool's screens, for tests that compare whole transcripts.
#pragma once

#include <string>

namespace jambcfg::testing {

inline const std::string kRule = std::string(62, '-') + "\n";

// The main menu around its six season lines (each ending in a line end), up to the prompt.
inline std::string MainMenu(const std::string& dir, const std::string& seasonLines,
                            bool unsaved = false) {
  return "\nJAMBCFG 2026.9.5  -  Jamboree trilogy configuration\nDirectory: " + dir + "\n" + kRule +
         seasonLines + kRule +
         "  [B] Set BBS name in every season\n"
         "  [1] [2] [3] Tickets and music for a season\n"
         "  [S] Save changes       [Q] Quit\n" +
         (unsaved ? "  (* = unsaved changes)\n" : "") + "\nChoice: ";
}

// The season menu with its heading line, up to the prompt.
inline std::string SeasonMenu(const std::string& heading, const std::string& tickets,
                              const std::string& music) {
  return "\n" + heading + "\n" + kRule + "  [T] Tickets per day ....... " + tickets +
         "\n  [M] ANSI music ............ " + music +
         "   (toggles)\n  [X] Back to main menu\n\nChoice: ";
}

// Seasons Two and Three clamp TICKETS to 3..30; Season One only raises it to 1.
inline const std::string kTicketsPrompt =
    "\n  Tickets per caller per day.  The game clamps this to 3..30.\n  TICKETS [";
inline const std::string kTicketsPromptOne =
    "\n  Tickets per caller per day.  The game takes any number from 1 up.\n  TICKETS [";

inline const std::string kSeasonTwoAbsent =
    "  [2] Season Two: After Hours  (not present, will be created if edited)\n"
    "      jamb2.cfg:  BBSNAME=(default)   TICKETS=8   MUSIC=On\n";
inline const std::string kSeasonThreeAbsent =
    "  [3] Season Three: The Island  (not present, will be created if edited)\n"
    "      jamb3.cfg:  BBSNAME=(default)   TICKETS=8   MUSIC=On\n";

}  // namespace jambcfg::testing
