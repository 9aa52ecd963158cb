/*
 * Draws the midway menu from the session and leaves the player's record unchanged. DrawMenu clears
 * the screen and paints from top to bottom, with one helper for each group of lines. Several lines
 * are written in pieces: a positioned write starts the line, and KitWrite goes on from there in
 * the colour last set, so the order of these calls matters.
 */
#include "midway/lot/menu_screen.h"

#include <string>

#include "common/screen_kit.h"
#include "common/text.h"
#include "common/text_format.h"
#include "midway/final/endings.h"
#include "midway/final/final_night.h"
#include "midway/lot/booths.h"
#include "midway/lot/player_rules.h"
#include "midway/lot/screen.h"

namespace midway {
namespace {

using common::Glyph;
using common::WriteAt;
using common::WriteCentered;

void DrawBoothLine(TSession& s, int booth) {
  doorkit::Kit& kit = s.kit;
  const TBoothInfo& info = kBoothTable[booth - 1];
  // Booths 1-6 land on rows 9-14, just above Final Night on row 15.
  const int row = booth + 8;
  const std::string number = "[" + std::to_string(booth) + "] ";
  // Padded to 20 characters so that the ticket prices line up from booth to booth.
  const std::string label = common::FormatText("%-20s", info.Label);
  if (s.player.BoothOpen[booth - 1] != 0) {
    WriteAt(kit, 6, row, 10, number);
    kit.KitTextAttr(15);
    kit.KitWrite(label);
    kit.KitTextAttr(7);
    kit.KitWrite(common::FormatText(" %d tkt  best %d", info.Tickets, s.player.Best[booth - 1]));
  } else {
    WriteAt(kit, 6, row, 8, number + label + " " + Glyph(254) + " locked");
  }
}

void DrawFinalNightLine(TSession& s) {
  doorkit::Kit& kit = s.kit;
  // Tested first, because FinalUnlocked may be set as well once the season is complete.
  if (s.player.SeasonComplete != 0) {
    WriteAt(kit, 6, 15, 10, "[F] Final Night        ");
    kit.KitTextAttr(13);
    kit.KitWrite(std::string("SEASON COMPLETE - ") + EndingName(s.player.Ending));
  } else if (s.player.FinalUnlocked != 0) {
    WriteAt(kit, 6, 15, 12, "[F] FINAL NIGHT        ");
    kit.KitTextAttr(7);
    kit.KitWrite(common::FormatText("%d tkt - the Barker awaits", kFinalNightTickets));
  } else {
    WriteAt(kit, 6, 15, 8, "[F] ????? ?????        the last tent stays dark... for now");
  }
}

void DrawCommandLines(TSession& s) {
  doorkit::Kit& kit = s.kit;
  WriteAt(kit, 6, 17, 11, "[H] High Scores / Heroes / Egg Hunters");
  WriteAt(kit, 6, 18, 11, "[I] How the jamboree works    ");
  if (s.config.MusicAllowed) {
    kit.KitWrite("[X] Tunes: ");
    if (s.MusicOn) {
      kit.KitTextAttr(10);
      // The trailing blank makes ON as wide as OFF, so the [Q] text stays put when music is
      // switched.
      kit.KitWrite("ON ");
    } else {
      kit.KitTextAttr(8);
      kit.KitWrite("OFF");
    }
    // ON or OFF changed the colour; this puts back 11 for the [Q] text.
    kit.KitTextAttr(11);
  }
  kit.KitWrite("    [Q] Leave the midway");
}

}  // namespace

void DrawMenu(TSession& s) {
  doorkit::Kit& kit = s.kit;
  const TMidwayPlayer& p = s.player;
  kit.KitClearScreen();
  WriteCentered(kit, 1, 14,
                Glyph(15) + " " + Glyph(15) + "  J A M B O R E E  " + Glyph(15) + " " + Glyph(15));
  WriteCentered(kit, 2, 12, "-- SEASON ONE --");
  WriteAt(kit, 2, 3, 8, common::Repeat(196, 78));
  // The name is the caller's own text: shown literally, never as colour codes.
  WriteAt(kit, 4, 4, 3, s.FirstVisit ? "Welcome, " : "Welcome back, ");
  kit.KitWriteLiteral(common::Trim(p.Name));
  kit.KitWrite("!");
  WriteAt(kit, 4, 5, 14,
          common::FormatText("Tickets today: %d of %d", TicketsLeft(s), s.config.TicketsPerDay));
  WriteAt(kit, 40, 5, 11,
          common::FormatText("Career points: %d   Wins: %d", p.CareerPoints, CareerWins(p)));
  WriteAt(kit, 4, 7, 15, "THE MIDWAY");
  for (int booth = 1; booth <= kBooths; ++booth) DrawBoothLine(s, booth);
  DrawFinalNightLine(s);
  DrawCommandLines(s);
  BarkerHint(s);
  DrawEggShelf(s);
}

// Walks the unlocks in booth order and speaks of the lowest booth still closed: with booth 4 open
// but 3 closed, the hint is about the darts. BoothOpen[1] is booth 2. The numbers come from the
// same config fields that BoothConditionMet and CheckUnlocks test, so a changed condition needs
// its text changed here too.
std::string BarkerHintText(const TSession& s) {
  const TMidwayPlayer& p = s.player;
  const TConfig& c = s.config;
  if (p.BoothOpen[1] == 0) return "Win a game of Ring Toss and I'll open the Duck Gallery!";
  if (p.BoothOpen[2] == 0) {
    return common::FormatText("Play %d Ring Toss and %d Duck Shoot and the darts are yours!",
                              c.G3Plays, c.G3Plays);
  }
  if (p.BoothOpen[3] == 0) {
    return common::FormatText("Rack up %d career points, friend... then test your strength!",
                              c.G4Points);
  }
  if (p.BoothOpen[4] == 0) {
    return common::FormatText("%d career wins - and ring my bell - and the moles come out!",
                              c.G5Wins);
  }
  if (p.BoothOpen[5] == 0) {
    return common::FormatText("%d points and %d wins opens the Fun House, champ!", c.G6Points,
                              c.G6Wins);
  }
  if (p.FinalUnlocked == 0) {
    return common::FormatText("Master the Fun House %d times... then find me after dark.",
                              c.FinalMazes);
  }
  if (p.SeasonComplete != 0) return "You beat Season One, hero. The midway is yours to enjoy!";
  return "Everything is open. Final Night awaits... [F]";
}

// The menu loop's short messages use this same row and last until the next DrawMenu.
void BarkerHint(TSession& s) {
  WriteCentered(s.kit, 21, 3, "BARKER: \"" + BarkerHintText(s) + "\"");
}

}  // namespace midway
