// WHAT WILL YOU LEAVE?  The final question, asked once: a named booth, a cache, a carving on the
// rail or a line for Jim, kept for every castaway after.
#include <cctype>
#include <string>

#include "common/screen_kit.h"
#include "common/text.h"
#include "common/text_format.h"
#include "island/booths/booth_table.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/games/game_screen.h"
#include "island/legacy/legacy_record.h"
#include "island/legacy/legacy_store.h"
#include "island/manor/manor.h"
#include "island/manor/manor_screens.h"
#include "island/screen/island_kit.h"
#include "island/screen/status_bar.h"

namespace island {
namespace {

using common::WriteAt;

constexpr std::string_view kLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string Allowed(std::string_view more) { return std::string(kLetters) + std::string(more); }

// What was typed, keeping only the allowed bytes (the line editor takes no others either).
std::string OnlyAllowed(std::string_view typed, std::string_view allowed) {
  std::string kept;
  for (const char c : typed) {
    if (allowed.find(c) != std::string_view::npos) kept += c;
  }
  return kept;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Fixed words in the colour, then the caller's words and name written literally.
void WriteLiteralAfter(doorkit::Kit& kit, std::string_view text) { kit.KitWriteLiteral(text); }

std::string Typed(TSession& s, int column, int row, int length, std::string_view more) {
  const std::string allowed = Allowed(more);
  return OnlyAllowed(InputLine(s.kit, column, row, length, allowed), allowed);
}

void Remember(TSession& s, int choice) {
  TIslandPlayer& p = s.player;
  p.Legacy = static_cast<uint8_t>(choice);
  SetStory(p, kFinalAnswered);
  SavePlayer(s);
}

void NameABooth(TSession& s) {
  doorkit::Kit& kit = s.kit;
  WriteAt(kit, 6, 13, 14, "Which booth?  [1-6]");
  for (int booth = 1; booth <= kBooths; ++booth) {
    WriteAt(kit, 8, 13 + booth, 7,
            common::FormatText("%d  %s", booth, std::string(BoothInfo(booth).Header).c_str()));
  }
  const int booth = ReadOneOf(kit, "123456") - '0';
  ClearRows(kit, 13, 20);
  WriteAt(kit, 6, 13, 14, "Its name (up to 20 letters):  THE ");
  std::string name = Typed(s, 40, 13, 20, " '");
  if (name.empty()) name = common::Trim(s.player.Name);
  WriteLegacy(s, kNamedBooth, booth, name);
  Remember(s, kNamedBooth);
  WriteAt(kit, 6, 15, 11, "THE ");
  WriteLiteralAfter(kit, Upper(name));
  kit.KitWrite(" - relit by ");
  WriteLiteralAfter(kit, s.player.Name);
  kit.KitWrite(".  Forever.");
}

void LeaveACache(TSession& s) {
  doorkit::Kit& kit = s.kit;
  WriteLegacy(s, kLeftCache, 0, "");
  Remember(s, kLeftCache);
  WriteAt(kit, 6, 13, 11, "A few doubloons and a kettle, wrapped in sailcloth and buried above");
  WriteAt(kit, 6, 14, 11, "the tide line, right where you woke up.  For somebody new.");
  WriteAt(kit, 6, 16, 7, "\"Somebody was here before you.  Somebody kind.\"  - ");
  WriteLiteralAfter(kit, s.player.Name);
}

// The rail (kind 3) or Jim (kind 4): one line of up to 50 characters.
void LeaveALine(TSession& s, int kind) {
  doorkit::Kit& kit = s.kit;
  const bool rail = kind == kCarvedRail;
  WriteAt(kit, 6, 13, 14,
          rail ? "One short line for the rail (up to 50 characters):"
               : "What will Jim say?  (up to 50 characters, he has no shame):");
  std::string line = Typed(s, 6, 14, 50, " .,!?'-");
  if (line.empty()) line = rail ? "was here" : "Trade up, friend.";
  WriteLegacy(s, kind, 0, line);
  Remember(s, kind);
  WriteAt(kit, 6, 16, 6, rail ? "carved: \"" : "Jim, already: \"");
  WriteLiteralAfter(kit, line);
  kit.KitWrite(rail ? "\"  - " : "\"  (");
  WriteLiteralAfter(kit, s.player.Name);
  if (!rail) kit.KitWrite(" taught me that.)");
}

}  // namespace

void AskWhatYouLeave(TSession& s) {
  doorkit::Kit& kit = s.kit;
  NewManorScreen(kit, 1, "WHAT WILL YOU LEAVE?");
  WriteScene(kit, {{3, 7, "The island asks one question of everyone who settles the account."},
                   {4, 7, "It asks once.  What will you leave for the castaways after you?"}});
  WriteAt(kit, 6, 6, 11, "[1] NAME A BOOTH   - one relit booth carries your name forever.");
  WriteAt(kit, 6, 7, 11, "[2] LEAVE A CACHE  - a welcome bundle for the NEXT castaway, tagged.");
  WriteAt(kit, 6, 8, 11, "[3] CARVE THE RAIL - one line on the lighthouse rail.  A guestbook.");
  WriteAt(kit, 6, 9, 11,
          "[4] TEACH JIM      - a line he'll repeat to future customers.  Attributed.");
  WriteAt(kit, 6, 11, 8, "(shallow by design.  never a gate, never power.  just... memory.)");
  DrawStatusBar(s);
  const int choice = ReadOneOf(kit, "1234") - '0';
  ClearRows(kit, 12, 21);
  switch (choice) {
    case kNamedBooth:
      NameABooth(s);
      break;
    case kLeftCache:
      LeaveACache(s);
      break;
    default:
      LeaveALine(s, choice);
      break;
  }
  PressAnyKey(kit, 20);
}

}  // namespace island
