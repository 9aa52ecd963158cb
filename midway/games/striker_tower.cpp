/*
 * Draws the striker's tower with its bell label, and puts back single cells of it. The moving
 * meter block overwrites column 38, which also holds the post and letters of the mark texts, so
 * DrawStrikerTower and RestoreTowerCell both build those texts from kMarks and MarkLine.
 */
#include <string>

#include "common/screen_kit.h"
#include "midway/games/high_striker.h"

namespace midway {

void DrawBellLabel(TSession& s) {
  using common::Glyph;
  common::WriteAt(s.kit, 36, 4, 14, Glyph(15) + " BELL " + Glyph(15));
}

void RestoreBellLabel(TSession& s) {
  DrawBellLabel(s);
  common::WriteAt(s.kit, 44, 4, 0, " ");  // "DING!" is one character wider than "BELL"
}

namespace {

constexpr int kPostRow = 5;  // the bell's post, where the meter tops out

struct TowerMark {
  int row;
  const char* text;  // from column 30, after the " NN - " mark
  const char* value;
};

constexpr TowerMark kMarks[] = {{6, "RING IT!", " 95"},  {8, "MIGHTY", " 85"},
                                {10, "STRONG", " 70"},   {12, "FAIRGOER", " 50"},
                                {14, "SOFT SERVE", " 30"}, {16, "PUNY", " 10"}};

std::string MarkLine(const TowerMark& m) {
  return std::string(m.value) + " " + common::Glyph(196) + " " + m.text;
}

}  // namespace

void RestoreTowerCell(TSession& s, int row) {
  if (row == kPostRow) {
    common::WriteAt(s.kit, 38, row, 8, common::Glyph(186));
    return;
  }
  for (const TowerMark& m : kMarks) {
    const std::string line = MarkLine(m);
    if (m.row == row && line.size() > 8) {
      // Mark lines start at column 30, so column 38 is character 8: in " 95 - RING IT!" that is
      // the N.
      common::WriteAt(s.kit, 38, row, 7, line.substr(8, 1));
      return;
    }
  }
  // Rows with neither post nor mark text, such as 7, are blank at column 38.
  common::WriteAt(s.kit, 38, row, 0, " ");
}

void DrawStrikerTower(TSession& s) {
  using common::Glyph;
  doorkit::Kit& kit = s.kit;
  DrawBellLabel(s);
  common::WriteAt(kit, 38, kPostRow, 8, Glyph(186));
  for (const TowerMark& m : kMarks) common::WriteAt(kit, 30, m.row, 7, MarkLine(m));
  const std::string base{'\xDC', '\xDC', '\xDB', '\xDB', '\xDB', '\xDC', '\xDC'};
  common::WriteAt(kit, 34, 18, 6, base);
}

}  // namespace midway
