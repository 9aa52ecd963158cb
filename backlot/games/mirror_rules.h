#pragma once
// The Mirror Maze's rules: its three faces, the face of the day, where the false mirror and a
// mirror's twin are, how a cell looks and whether a step is taken.
#include <cstdint>
#include <string_view>

namespace backlot::mirror {

inline constexpr int kWidth = 37, kHeight = 13;
inline constexpr int kFaces = 3;
inline constexpr int kSteps = 150;
inline constexpr int kExitBonus = 100;

struct TCell {
  int X = 0, Y = 0;  // 1-based within the face
  bool operator==(const TCell&) const = default;
};
inline constexpr TCell kStart{2, 2};

// Face 1..3: 13 rows of 37 characters ('#' wall, 'S' start, 'X' exit, 'A'/'B' mirrors, '%'
// the false mirror, 'E' the hidden room, blanks floor).
std::string_view FaceRow(int face, int y);
// The kind of cell (x, y) of a face; '#' outside the grid.
char CellAt(int face, TCell cell);
// Today's face: (date number mod 3) + 1.
int FaceOfDay(int32_t today);
// The last cell of that kind scanning rows from the top, cells from the left, other than skip.
TCell FindLast(int face, char kind, TCell skip = {});
// The false mirror of a face.
TCell FalseMirror(int face);
// Where a mirror sends the caller: its twin of the same letter.
TCell Twin(int face, TCell mirror);
int Distance(TCell a, TCell b);  // |dx| + |dy|
// The cell a move key (W, A, S, D) points to from cell; the cell itself for other keys.
TCell Target(TCell cell, char key);
// Where a cell is drawn on the screen.
int ScreenColumn(int x);
int ScreenRow(int y);

// How a cell of that kind looks: the CP437 character and its colour.
struct TLook {
  uint8_t Glyph;
  int Colour;
};
TLook LookOf(char kind, bool tourMode);

}  // namespace backlot::mirror
