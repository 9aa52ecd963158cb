// Page 2 of the boards: the founding heroes of Season One (the first eight), then Season Two's
// heroes down to row 20, each in the order they won.
#include <algorithm>
#include <string_view>
#include <vector>

#include "backlot/boards/boards.h"
#include "backlot/closing/endings.h"
#include "backlot/files/hero_file.h"
#include "backlot/lot/screen.h"
#include "common/name_text.h"
#include "common/screen_kit.h"
#include "common/season_one_records.h"
#include "common/text.h"

namespace backlot {

namespace {

constexpr int kFoundersShown = 8;
constexpr int kFirstFounderRow = 5;
constexpr int kLastHeroRow = 20;
constexpr int kNameWidth = 25;

// The columns depend on the name's width: 25 characters from column 10 end at 34, which leaves a
// blank before the ending at 36. A wider name would need the other two moved.
void DrawHero(TSession& s, int row, const common::TMidwayHero& hero, std::string_view ending,
              int endingColour) {
  common::WriteNameAt(s.kit, 10, row, 15, common::Trim(hero.Name), kNameWidth);
  common::WriteAt(s.kit, 36, row, endingColour, ending);
  common::WriteAt(s.kit, 64, row, 8, BoardDate(hero.CompletedOn));
}

}  // namespace

void ShowHeroes(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  DrawBoardHeading(s, "JAMBOREE HEROES");
  // The row of the Season Two heading, which stays at 3 when there are no founders to list.
  int next = 3;
  const std::vector<common::TMidwayHero> founders = common::ReadMidwayHeroes(s.dir, kMaxHeroes);
  if (!founders.empty()) {
    common::WriteCentered(kit, 3, 14, "- FOUNDING HEROES  (Season One) -");
    const int shown = std::min(static_cast<int>(founders.size()), kFoundersShown);
    for (int i = 0; i < shown; ++i) {
      const common::TMidwayHero& hero = founders[static_cast<size_t>(i)];
      DrawHero(s, kFirstFounderRow + i, hero, common::MidwayEndingName(hero.Ending), 6);
    }
    // The last founder's row plus two leaves one blank row. Eight founders fill rows 5 to 12, so
    // the heading goes on row 14.
    next = kFirstFounderRow + shown - 1 + 2;
  }

  common::WriteCentered(kit, next, 13, "- SEASON TWO -");
  const std::vector<TBacklotHero> heroes = ReadBacklotHeroes(s.dir, kit.GetClock());
  // Heroes start right below the heading and stop at row 20: six fit under eight founders,
  // seventeen when there are none. Later winners are left off.
  for (size_t i = 0; i < heroes.size() && next + 1 + static_cast<int>(i) <= kLastHeroRow; ++i) {
    DrawHero(s, next + 1 + static_cast<int>(i), heroes[i], EndingName(heroes[i].Ending), 13);
  }
  if (heroes.empty()) {
    common::WriteCentered(kit, next + 2, 8, "Nobody has closed the jamboree... yet.");
  }
  DrawEggShelf(s);
  common::PressAnyKey(kit, 22);
}

}  // namespace backlot
