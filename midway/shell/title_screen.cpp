// The title: night sky, the block-letter name, the tent, the Ferris wheel, the balloon seller.
#include <array>
#include <string>

#include "common/build_target.h"
#include "common/name_text.h"
#include "common/screen_kit.h"
#include "midway/lot/screen.h"
#include "midway/shell/shell.h"

namespace midway {
namespace {

using common::Glyph;
using common::Repeat;
using common::WriteAt;
using common::WriteCentered;

// Each letter of the title word is a 5 x 5 grid; '#' is a filled cell.
constexpr std::array<std::array<const char*, 5>, 8> kTitleLetters = {{
    {"#####", "   # ", "   # ", "#  # ", " ##  "},  // J
    {" ### ", "#   #", "#####", "#   #", "#   #"},  // A
    {"#   #", "## ##", "# # #", "#   #", "#   #"},  // M
    {"#### ", "#   #", "#### ", "#   #", "#### "},  // B
    {" ### ", "#   #", "#   #", "#   #", " ### "},  // O
    {"#### ", "#   #", "#### ", "#  # ", "#   #"},  // R
    {"#####", "#    ", "#### ", "#    ", "#####"},  // E
    {"#####", "#    ", "#### ", "#    ", "#####"},  // E
}};
// Matched by index with kTitleLetters, so the two arrays must keep the same length and order.
constexpr std::array<int, 8> kLetterColours = {12, 14, 10, 11, 13, 9, 12, 14};

// Tent stripes: three characters red, three yellow, and so on.
int StripeColour(int n) { return ((n - 1) / 3) % 2 == 1 ? 14 : 12; }

// Writes characters first..last (counted from 1) of a tent row that starts at a column,
// one stripe run at a time.
void DrawStripes(doorkit::Kit& kit, int column, int row, const std::string& cells, int first,
                 int last) {
  // n is the start of the current run. For 1 to 15 the runs are 1-3 red, 4-6 yellow, 7-9 red,
  // 10-12 yellow and 13-15 red.
  int n = first;
  while (n <= last) {
    const int colour = StripeColour(n);
    int end = n;
    while (end + 1 <= last && StripeColour(end + 1) == colour) ++end;
    // Positions count from 1, hence the two - 1 corrections: position 22 of a row starting at
    // column 22 goes to column 43. Byte positions double as screen columns, so cells must hold one
    // byte per character.
    WriteAt(kit, column + n - 1, row, colour, cells.substr(n - 1, end - n + 1));
    // Moves past the run just written; end is never below n, so the loop always advances.
    n = end + 1;
  }
}

void DrawStripedRow(doorkit::Kit& kit, int column, int row, const std::string& cells) {
  DrawStripes(kit, column, row, cells, 1, static_cast<int>(cells.size()));
}

void DrawSky(doorkit::Kit& kit) {
  constexpr std::array<int, 10> kStarColumns = {4, 11, 21, 33, 44, 52, 60, 68, 74, 78};
  for (int k = 1; k <= 10; ++k) {
    // Odd stars go on row 2 and even ones on row 1, and every third is an asterisk: k = 3 is an
    // asterisk at column 21 on row 2, k = 4 a dot at column 33 on row 1.
    WriteAt(kit, kStarColumns[k - 1], k % 2 == 1 ? 2 : 1, 15, k % 3 == 0 ? "*" : Glyph(250));
  }
  WriteAt(kit, 70, 1, 14, "(");
}

void DrawTitleWord(doorkit::Kit& kit) {
  for (int row = 0; row < 5; ++row) {
    for (int k = 0; k < 8; ++k) {
      std::string cells;
      // An empty grid cell becomes a space, so each letter row is 5 cells wide and keeps its
      // shape.
      for (const char* p = kTitleLetters[k][row]; *p; ++p) cells += *p == '#' ? Glyph(219) : " ";
      // Letters are 5 wide with 2 blank columns between: the first starts at column 13 and the
      // last at 13 + 49 = 62, ending at 66. The rows run from 3 to 7.
      WriteAt(kit, 13 + 7 * k, 3 + row, kLetterColours[k], cells);
    }
  }
}

void DrawTent(doorkit::Kit& kit) {
  WriteAt(kit, 40, 10, 12, Glyph(16));
  WriteAt(kit, 39, 10, 7, "|");
  // The 22 cells cover columns 29 to 50 and the 36 below cover 22 to 57, so both rows share one
  // centre.
  DrawStripedRow(kit, 29, 11, Repeat(220, 22));
  DrawStripedRow(kit, 22, 12, Repeat(219, 36));
  std::string scallops;
  // Upper and lower half blocks alternate to make the wavy edge.
  for (int i = 0; i < 36; ++i) scallops += Glyph(i % 2 == 0 ? 223 : 220);
  DrawStripedRow(kit, 22, 13, scallops);
  // The canvas rows leave columns 37-42 for the door.
  const std::string canvas = Repeat(178, 36);
  for (int row = 14; row <= 16; ++row) {
    // Positions 1 to 15 cover columns 22 to 36. The second call takes 22 to 36 of the same row,
    // columns 43 to 57, so its stripes continue as if the door were not there.
    DrawStripes(kit, 22, row, canvas, 1, 15);
    // The top row of the door is blank; the two rows below have a side post at columns 37 and 42.
    if (row == 14) {
      WriteAt(kit, 37, row, 0, std::string(6, ' '));
    } else {
      WriteAt(kit, 37, row, 8, Glyph(179) + std::string(4, ' ') + Glyph(179));
    }
    DrawStripes(kit, 22, row, canvas, 22, 36);
  }
  // Written after the canvas because its five letters take columns 39 to 43, over the right post
  // and the first canvas cell beyond it. Drawn earlier, they would be painted over.
  WriteAt(kit, 39, 15, 15, "ENTER");
}

void DrawFerrisWheel(doorkit::Kit& kit) {
  WriteAt(kit, 64, 10, 11, ".-\"-.");
  // The colour changes within the row, so it is written in pieces that carry on from the cursor;
  // nothing may move the cursor between them. The three cells from column 63 put the spoke at
  // column 66.
  WriteAt(kit, 63, 11, 11, "/  ");
  kit.KitTextAttr(15);
  kit.KitWrite("|");
  kit.KitTextAttr(11);
  kit.KitWrite("  \\");
  // Four cells from column 62 put the hub at 66 as well, in line with the spokes above and below.
  WriteAt(kit, 62, 12, 11, "(---");
  kit.KitTextAttr(15);
  kit.KitWrite("O");
  kit.KitTextAttr(11);
  kit.KitWrite("---)");
  WriteAt(kit, 63, 13, 11, "\\  ");
  kit.KitTextAttr(15);
  kit.KitWrite("|");
  kit.KitTextAttr(11);
  kit.KitWrite("  /");
  WriteAt(kit, 64, 14, 11, "'-.-'");
  WriteAt(kit, 65, 15, 7, "/");
  WriteAt(kit, 67, 15, 7, "\\");
  WriteAt(kit, 64, 16, 7, "_/");
  WriteAt(kit, 67, 16, 7, "\\_");
}

void DrawBalloonSeller(doorkit::Kit& kit) {
  WriteAt(kit, 8, 10, 12, "O");
  WriteAt(kit, 10, 11, 10, "O");
  WriteAt(kit, 6, 11, 13, "O");
  WriteAt(kit, 9, 12, 7, "\\");
  WriteAt(kit, 10, 12, 7, "|");
  WriteAt(kit, 7, 12, 7, "/");
  WriteAt(kit, 9, 13, 7, "|");
  // The figure stands in column 8 under balloons at columns 6, 8 and 10. Its feet end on row 16,
  // just above the ground line that TitleScreen draws on row 17.
  WriteAt(kit, 8, 14, 14, Glyph(1));
  WriteAt(kit, 8, 15, 7, "|");
  WriteAt(kit, 7, 16, 7, "/ \\");
}

}  // namespace

// Clears first, then draws from the top down, and stays until a key is pressed. The pieces use
// fixed positions on an 80-column screen, so moving one means checking its neighbours.
void TitleScreen(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  DrawSky(kit);
  DrawTitleWord(kit);
  WriteCentered(kit, 8, 14, Glyph(15) + "  S E A S O N   O N E  " + Glyph(15));
  // The cursor is placed once and moves on with each glyph, so the 60 glyphs fill columns 11 to 70
  // in alternating colours.
  kit.KitGotoXY(11, 9);
  for (int i = 0; i < 60; ++i) {
    kit.KitTextAttr(i % 2 == 0 ? 14 : 15);
    kit.KitWrite(Glyph(254));
  }
  DrawTent(kit);
  DrawFerrisWheel(kit);
  DrawBalloonSeller(kit);
  // 79 cells leave column 80 free, as a character there can make a terminal wrap to the next line.
  WriteAt(kit, 1, 17, 2, Repeat(223, 79));
  // The board's name comes from the settings and varies in length, so it goes through the helper
  // meant for names instead of being joined into a fixed line.
  common::WriteCenteredWithName(kit, 18, 11, "Step right up! The midway opens tonight at ", s.config.BbsName,
                        "!");
  WriteCentered(kit, 19, 8, std::string(kVersion) + "  " + kCreditLine);
  WriteCentered(kit, 20, 8, std::string("Compiled for: ") + common::BuildTarget());
  WriteCentered(kit, 21, 7,
                "Six booths. Six secrets. One Final Night. Only heroes finish a season.");
  common::PressAnyKey(kit, 22);
}

}  // namespace midway
