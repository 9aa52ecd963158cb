// WHAT WILL YOU LEAVE?  The final question, asked once: a named booth, a cache, a carving on the
// rail or a line for Jim, kept for every castaway after.
#include <cctype>
#include <initializer_list>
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

constexpr int kTextColumn = 6;
constexpr int kLastColumn = 79;  // a line ends here, so the terminal never wraps it

// Whether texts of these lengths, one after another from the text column, end by column 79.
bool FitsOneRow(std::initializer_list<size_t> lengths) {
  size_t total = 0;
  for (const size_t length : lengths) total += length;
  return kTextColumn + static_cast<int>(total) - 1 <= kLastColumn;
}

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
  // The caller's name goes to the next row when the whole would run past the screen's edge.
  const std::string caller = s.player.Name;
  const bool oneRow = FitsOneRow({4, name.size(), 12, caller.size(), 11});
  WriteAt(kit, kTextColumn, 15, 11, "THE ");
  WriteLiteralAfter(kit, Upper(name));
  kit.KitWrite(oneRow ? " - relit by " : " - relit by");
  if (!oneRow) kit.KitGotoXY(kTextColumn + 4, 16);
  WriteLiteralAfter(kit, caller);
  kit.KitWrite(".  Forever.");
}

void LeaveACache(TSession& s) {
  doorkit::Kit& kit = s.kit;
  WriteLegacy(s, kLeftCache, 0, "");
  Remember(s, kLeftCache);
  WriteAt(kit, 6, 13, 11, "A few doubloons and a kettle, wrapped in sailcloth and buried above");
  WriteAt(kit, 6, 14, 11, "the tide line, right where you woke up.  For somebody new.");
  constexpr std::string_view kNote = "\"Somebody was here before you.  Somebody kind.\"";
  const std::string caller = s.player.Name;
  if (FitsOneRow({kNote.size(), 4, caller.size()})) {
    WriteAt(kit, kTextColumn, 16, 7, std::string(kNote) + "  - ");
  } else {
    // The tag on a row of its own, under the note's end.
    WriteAt(kit, kTextColumn, 16, 7, kNote);
    WriteAt(kit, kTextColumn + 2, 17, 7, "- ");
  }
  WriteLiteralAfter(kit, caller);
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
  const std::string_view lead = rail ? "carved: \"" : "Jim, already: \"";
  const std::string_view before = rail ? "  - " : "  (";
  const std::string_view after = rail ? "" : " taught me that.)";
  const std::string caller = s.player.Name;
  WriteAt(kit, kTextColumn, 16, 6, lead);
  WriteLiteralAfter(kit, line);
  kit.KitWrite("\"");
  if (FitsOneRow({lead.size(), line.size(), 1, before.size(), caller.size(), after.size()})) {
    kit.KitWrite(before);
  } else {
    // The attribution on a row of its own, under the line's words.
    WriteAt(kit, kTextColumn + static_cast<int>(lead.size()), 17, 6, before.substr(2));
  }
  WriteLiteralAfter(kit, caller);
  kit.KitWrite(after);
}

}  // namespace

void AskWhatYouLeave(TSession& s) {
  doorkit::Kit& kit = s.kit;
  // Asked once: a visit cut off after the mark was written but before the answer was saved
  // has its answer on file already, and the caller does not leave a second mark.
  if (const int left = OwnMark(s); left != kNoLegacy) {
    Remember(s, left);
    return;
  }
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
