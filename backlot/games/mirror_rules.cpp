/*
 * Answers questions about the maze from three fixed character grids and keeps no state of its own.
 * FaceOfDay picks the grid, and CellAt turns a 1-based cell into its character. FindLast scans a
 * grid through CellAt, and the false mirror and a mirror's twin are both found by such a scan.
 * Target only proposes a neighbouring cell, so the caller must look at its kind before moving
 * there.
 */
#include "backlot/games/mirror_rules.h"

#include <array>
#include <cstdlib>

namespace backlot::mirror {

namespace {

using Face = std::array<std::string_view, kHeight>;

// One row of a face per line, as the maze is drawn.
// clang-format off
constexpr std::array<Face, kFaces> kFaceRows = {{
    {"#####################################",
     "#S      #   #         #   #     #   #",
     "####### # # # ####### # ### # # # # #",
     "#   B   # # #  A  #   #     # #   # #",
     "# ####### # ##### # ######### ##### #",
     "# #     # #   #   #   #     #     # #",
     "# ### # # ### # ##### # ### ##### # #",
     "#     #   #E#   #   #   # # #   # # #",
     "###########%##### ####### # #B# # ###",
     "#         #   #       #   #   # #  A#",
     "# ####### # # # ### ### # ##### ### #",
     "#       #   #     #     #          X#",
     "#####################################"},
    {"#####################################",
     "#S  #       #     #   # #     #     #",
     "### ### ### # # # # # # # # ### # ###",
     "# #     #   # # # # # #   # #   #   #",
     "# ####### ### # # # # ### # # ##### #",
     "#   #   # #   # # # #   # #   #   # #",
     "# ### # # # ### # # ### ####### # # #",
     "# #   #   #   # #   #E#       # # # #",
     "# # ######### # #####%####### # # # #",
     "#B  #    A#   #   # #       # B # # #",
     "# ##### # ####### # # ##### ##### # #",
     "#       #         #  A    #        X#",
     "#####################################"},
    {"#####################################",
     "#S      #       #       # #         #",
     "####### # ##### # # ### # # ### ### #",
     "#   #   #   #   # # #   # # #   #   #",
     "# # #A### # ##### # # ### # # #######",
     "# #   #   # #   # # #   #   # #     #",
     "# ##### ### # # # # ### ##### # ### #",
     "# #B    # #   #   #   #  A  #   #   #",
     "# ##### # ####### ### ##### ##### # #",
     "#     #   %E#   #   # #     #   # # #",
     "##### ####### # ##### # ##### # # # #",
     "#             #     B #       #   #X#",
     "#####################################"},
}};
// clang-format on

}  // namespace

std::string_view FaceRow(int face, int y) {
  // Faces and rows count from 1, the arrays from 0. A face or row out of range makes at() throw; 0
  // does so too, because -1 becomes a huge size_t.
  return kFaceRows.at(static_cast<size_t>(face - 1)).at(static_cast<size_t>(y - 1));
}

char CellAt(int face, TCell cell) {
  // This test must come before the lookup: a cell outside the grid then reads as wall, and the
  // unchecked index into the row stays within its 37 characters. The face is not tested here.
  if (cell.X < 1 || cell.X > kWidth || cell.Y < 1 || cell.Y > kHeight) return '#';
  return FaceRow(face, cell.Y)[static_cast<size_t>(cell.X - 1)];
}

// Date number 10 leaves 1 and gives face 2, and three days in a row show three different faces.
// Relies on a date number of zero or more.
int FaceOfDay(int32_t today) { return static_cast<int>(today % kFaces) + 1; }

TCell FindLast(int face, char kind, TCell skip) {
  // With no match this stays {0, 0}, which CellAt reads as wall. The default skip is also {0, 0},
  // and as the scan starts at {1, 1} it leaves out nothing.
  TCell found;
  for (int y = 1; y <= kHeight; ++y) {
    for (int x = 1; x <= kWidth; ++x) {
      const TCell cell{x, y};
      if (CellAt(face, cell) == kind && !(cell == skip)) found = cell;
    }
  }
  return found;
}

TCell FalseMirror(int face) { return FindLast(face, '%'); }

// Each letter stands exactly twice on a face, so skipping the mirror itself leaves its twin. On
// face 1 the A at (16, 4) leads to (36, 10), and that one leads back.
TCell Twin(int face, TCell mirror) { return FindLast(face, CellAt(face, mirror), mirror); }

int Distance(TCell a, TCell b) { return std::abs(a.X - b.X) + std::abs(a.Y - b.Y); }

TCell Target(TCell cell, char key) {
  // Only capitals match; a lower-case letter leaves the caller in place.
  switch (key) {
    case 'W':
      return {cell.X, cell.Y - 1};
    case 'S':
      return {cell.X, cell.Y + 1};
    case 'A':
      return {cell.X - 1, cell.Y};
    case 'D':
      return {cell.X + 1, cell.Y};
    default:
      return cell;
  }
}

// The grid fills columns 22 to 58 and rows 5 to 17, so the start cell (2, 2) is drawn at column
// 23, row 6.
int ScreenColumn(int x) { return x + 21; }
int ScreenRow(int y) { return y + 4; }

TLook LookOf(char kind, bool tourMode) {
  switch (kind) {
    case '#':
    // The hidden room looks like wall, and so does the false mirror outside tour mode; their looks
    // must stay equal to the wall's or the secret shows.
    case 'E':
      return {178, 3};
    case '%':
      return tourMode ? TLook{'!', 12} : TLook{178, 3};
    case 'A':
    case 'B':
      return {254, 15};
    case 'X':
      return {16, 10};
    default:
      return {' ', 0};
  }
}

}  // namespace backlot::mirror
