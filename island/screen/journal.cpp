/*
 * Draws the journal from the player record and the island calendar, then acts on one key at a
 * time. Four helpers each fill their own band of rows from top to bottom: chart, tides, library
 * and finds. ShowJournal clears the screen and calls them all again on each turn of its loop,
 * because reading a letter takes over the whole screen.
 */
#include "island/screen/journal.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "common/screen_kit.h"
#include "island/files/player_rules.h"
#include "island/files/record_names.h"
#include "island/screen/bottle_letters.h"
#include "island/screen/status_bar.h"
#include "island/shell/calendar.h"

namespace island {

namespace {

std::string SunHeading(std::string_view title) {
  return common::Glyph(15) + " " + std::string(title) + " " + common::Glyph(15);
}

void DrawChart(TSession& s) {
  common::WriteAt(s.kit, 4, 4, 14, "THE CHART");
  const int current = CurrentRegion(s.player);
  for (int i = 0; i < kRegions; ++i) {
    // Four regions to a row, with a blank row between. Region 5 lands at column 18, row 7. A
    // thirteenth region would fall on row 11, where the tides begin.
    const int column = (i % 4) * 14 + 4;
    const int row = (i / 4) * 2 + 5;
    char label[32];
    // Pads or cuts the name to eleven characters, so each label is 13 wide and leaves one blank
    // before the next column, 14 further on.
    std::snprintf(label, sizeof label, "[%-11.11s]",
                  std::string(kRegionNames[static_cast<size_t>(i)]).c_str());
    // Being charted wins over being the current region, so yellow marks the place the caller
    // stands on while it is still uncharted.
    if (IsCharted(s.player, i)) {
      common::WriteAt(s.kit, column, row, 11, label);
    } else if (i == current) {
      common::WriteAt(s.kit, column, row, 14, label);
    } else {
      common::WriteAt(s.kit, column, row, 8, "[    ?      ]");
    }
  }
}

void DrawTides(TSession& s) {
  doorkit::Kit& kit = s.kit;
  const TTide today = CurrentTide(s);
  common::WriteAt(kit, 4, 11, 14, "TIDES");
  common::WriteAt(kit, 11, 11, TideColour(today), "today: " + std::string(TideLongName(today)));
  // The larger threshold has to be tested first: SALT 6 or more shows six days ahead, 3 to 5 shows
  // tomorrow, and less shows a hint.
  if (s.player.Salt >= 6) {
    common::WriteAt(kit, 4, 12, 7, "the week: ");
    for (int d = 1; d <= 6; ++d) {
      const TTide tide = TideAfter(today, d);
      // Day 1 starts at column 14, right after the ten characters of the label; day 6 starts at
      // column 54.
      common::WriteAt(kit, 8 * d + 6, 12, TideColour(tide), TideShortName(tide));
    }
  } else if (s.player.Salt >= 3) {
    common::WriteAt(kit, 4, 12, 7, "tomorrow: " + std::string(TideLongName(TideAfter(today, 1))));
  } else {
    common::WriteAt(kit, 4, 12, 8, "(more SALT, and you'd know what tomorrow brings)");
  }
}

void DrawLibrary(TSession& s) {
  doorkit::Kit& kit = s.kit;
  common::WriteAt(kit, 4, 14, 14,
                  "THE BOTTLE LIBRARY  (" + std::to_string(BottleCount(s.player)) + " of 12)");
  for (int i = 0; i < kBottles; ++i) {
    // Three to a row: bottle 7, letter H, goes to column 29, row 17. The longest heading, ON THE
    // MAN ON THE HILL, takes 24 of the 25 columns with its letter and blank.
    const int column = (i % 3) * 25 + 4;
    const int row = i / 3 + 15;
    const std::string letter(1, static_cast<char>('A' + i));
    if (HasBottle(s.player, i)) {
      common::WriteAt(kit, column, row, 6,
                      letter + " " + std::string(kBottleLetters[static_cast<size_t>(i)].Heading));
    } else {
      common::WriteAt(kit, column, row, 8, letter + " ........");
    }
  }
}

void DrawFound(TSession& s) {
  const TIslandPlayer& p = s.player;
  char text[128];
  std::snprintf(text, sizeof text, "gull feathers %d   memory rooms %d/3   fog %s   rockslide %s",
                p.Feathers, VisionCount(p), p.RoostFound != 0 ? "charted" : "uncharted",
                p.RockslideShifted != 0 ? "cleared" : "blocked");
  common::WriteAt(s.kit, 4, 20, 14, "FOUND");
  common::WriteAt(s.kit, 11, 20, 7, text);
  if (BottleCount(p) > 0) {
    common::WriteAt(s.kit, 4, 21, 11, "[A-L] read a bottle   [any other key] close");
  } else {
    common::WriteAt(s.kit, 4, 21, 8, "(a bottle, when you find one, can be read here)");
    common::WriteAt(s.kit, 54, 21, 11, "[any key] close");
  }
}

}  // namespace

void ShowJournal(TSession& s) {
  doorkit::Kit& kit = s.kit;
  for (;;) {
    kit.KitClearScreen();
    common::WriteCentered(kit, 1, 15, SunHeading("THE JOURNAL"));
    common::WriteCentered(
        kit, 2, 8, "charted " + std::to_string(JournalPercent(s.player)) + "% of the island");
    DrawChart(s);
    DrawTides(s);
    DrawLibrary(s);
    DrawFound(s);
    DrawStatusBar(s);
    kit.KitGotoXY(1, 25);
    const int key = std::toupper(kit.KitReadKey());
    const int bottle = key - 'A';
    // The range test comes first so that HasBottle gets 0 to 11. The letter of a bottle not yet
    // found closes the journal like any other key.
    if (key < 'A' || key > 'L' || !HasBottle(s.player, bottle)) return;
    ReadBottle(s, bottle);
  }
}

}  // namespace island
