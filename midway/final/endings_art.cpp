#include <array>

#include "common/screen_kit.h"
#include "midway/final/endings.h"
#include "midway/final/final_night.h"
#include "midway/lot/screen.h"
#include "midway/lot/tunes.h"

namespace midway {

namespace {

struct ArtLine {
  int row;
  int colour;
  const char* text;
};

struct EndingLook {
  int boxColour;
  std::array<ArtLine, 3> art;  // rows 3-5; a null text leaves the row alone
  std::array<const char*, 3> story;
};

constexpr std::array<EndingLook, kEndings> kLooks = {{
    {14,
     {{{3, 0, nullptr}, {4, 0, nullptr}, {5, 15, "\\ | /      * BOOM *      \\ | /"}}},
     {"Fireworks burst gold and red over the big top.",
      "The whole midway chants your name into the night",
      "as the Barker crowns you champion of the Jamboree."}},
    {13,
     {{{3, 11, ".------.------.------."},
       {4, 13, "|  /\\  |  /\\  |  /\\  |"},
       {5, 11, "'------'------'------'"}}},
     {"The Barker lights the carousel one last time,",
      "just for you. The band organ swells, and the painted",
      "horses leap free and gallop off into the stars."}},
    {11,
     {{{3, 6, ".--------------------."},
       {4, 14, "|  KEYS TO THE LOT   |"},
       {5, 6, "'--------------------'"}}},
     {"The Barker drops a ring of brass keys into your hand.",
      "\"The lot is yours now. Next season, YOU run the show.\"",
      "He tips his hat, and the midway lights bow to you."}},
}};

constexpr int kStars = 14;

// The ending's box, columns 12-68 from row 8 down.
constexpr int kBoxLeft = 12, kBoxTop = 8, kBoxRight = 68;

// Ending 1's sky: stars over the box, in the bright colours. A star drawn on the box's rows
// (8 and 9) above it is lifted two rows, into the sky, so none falls inside the box.
void DrawStars(TSession& s) {
  for (int star = 0; star < kStars; ++star) {
    const int column = 4 + s.random.Below(72);
    int row = 2 + s.random.Below(8);
    if (row >= kBoxTop && column >= kBoxLeft && column <= kBoxRight) row -= 2;
    const int colour = 9 + s.random.Below(6);
    common::WriteAt(s.kit, column, row, colour, "*");
  }
}

}  // namespace

void ShowEnding(TSession& s, int ending) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  if (ending >= 1 && ending <= kEndings) {
    const EndingLook& look = kLooks[static_cast<size_t>(ending - 1)];
    if (ending == 1) DrawStars(s);
    for (const ArtLine& line : look.art) {
      if (line.text) common::WriteCentered(kit, line.row, line.colour, line.text);
    }
    common::DrawBox(kit, kBoxLeft, kBoxTop, kBoxRight, 16, look.boxColour, true);
    common::WriteCentered(kit, 10, 15, EndingName(ending));
    for (size_t i = 0; i < look.story.size(); ++i) {
      common::WriteCentered(kit, 12 + static_cast<int>(i), 7, look.story[i]);
    }
  }
  PlayTune(s, TuneEnding);
  DrawEggShelf(s);
  common::PressAnyKey(kit, 18);
}

}  // namespace midway
