// One-Eyed Jim on his piling: his line of the day, the ten lines of stock, and buying.
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "common/name_text.h"
#include "common/screen_kit.h"
#include "island/boards/gull_hint.h"
#include "island/camp/camp.h"
#include "island/camp/jim_stock.h"
#include "island/camp/taught_line.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/files/record_names.h"
#include "island/legacy/legacy_record.h"
#include "island/legacy/legacy_store.h"
#include "island/screen/island_kit.h"
#include "island/screen/status_bar.h"
#include "island/screen/sun_heading.h"
#include "island/screen/tunes.h"

namespace island {

namespace {

constexpr int64_t kNoMoneyPauseMs = 1600;
constexpr int64_t kSoldPauseMs = 2000;

// The format must take an int and then a string, in that order. The item is copied into a
// std::string because %s needs a terminating zero, which a string_view doesn't promise. Anything
// past 95 characters is cut off.
std::string Format(const char* format, int key, std::string_view item) {
  char line[96];
  std::snprintf(line, sizeof line, format, key, std::string(item).c_str());
  return line;
}

// Rows 3 and 4: a line a finisher taught him, half of the time when there are any, else his own.
void DrawJimsLine(TSession& s) {
  doorkit::Kit& kit = s.kit;
  const int taught = CountLegacy(s, kTaughtJim);
  std::string name, text;
  // The count is tested first, so the second roll is never made over zero lines. If the line can't
  // be read, Jim falls back on his own remark.
  if (taught > 0 && s.random.Below(2) == 0 &&
      ReadLegacyLine(s, kTaughtJim, s.random.Below(taught), name, text)) {
    // The stored text is filtered again on its way to the screen and cut to 60 characters, the
    // name to 30, to keep both rows within the width.
    common::WriteCenteredWithName(kit, 3, 6, "JIM: \"", TaughtLineText(text).substr(0, 60), "\"");
    common::WriteCenteredWithName(kit, 4, 8, "(", name.substr(0, 30), " taught me that.)");
    return;
  }
  common::WriteCentered(kit, 3, 6, "JIM: " + std::string(JimRemark(IslandDayNumber(s))));
}

void DrawShop(TSession& s) {
  doorkit::Kit& kit = s.kit;
  const TIslandPlayer& p = s.player;
  kit.KitClearScreen();
  DrawSunHeading(kit, 1, "ONE-EYED JIM, ON HIS PILING");
  common::WriteCentered(kit, 2, 8,
                        "a gull of terrible reputation and excellent inventory  -  your purse: " +
                            std::to_string(p.Doubloons));
  DrawJimsLine(s);
  // Tide and day are read once, so all ten rows are judged by the same moment.
  const TTide tide = CurrentTide(s);
  const int32_t day = IslandDayNumber(s);
  for (int i = 1; i <= kStockLines; ++i) {
    const TStockItem& item = kJimStock[static_cast<size_t>(i - 1)];
    const int row = 4 + i;
    const int key = i % 10;
    switch (StockState(p, i, tide, day, s.TourMode)) {
      case TStockState::kHeld:
        common::WriteAt(kit, 4, row, 8, Format("[%d] %-22s  --  yours already", key, item.Item));
        break;
      case TStockState::kRestocking:
        common::WriteAt(kit, 4, row, 8,
                        Format("[%d] %-22s  --  restocks at slack water", key, item.Item));
        break;
      case TStockState::kUnwanted:
        common::WriteAt(kit, 4, row, 8,
                        Format("[%d] %-22s  --  \"for WHOM, exactly?\"", key, item.Item));
        break;
      case TStockState::kForSale: {
        common::WriteAt(kit, 4, row, 14, "[" + std::to_string(key) + "] ");
        // Padded to 22 columns, the name covers 8 to 29; the price then starts at 31 and the
        // description at 40.
        char name[32];
        std::snprintf(name, sizeof name, "%-22s", std::string(item.Item).c_str());
        common::WriteAt(kit, 8, row, 11, name);
        char price[16];
        std::snprintf(price, sizeof price, "%3d dbl", item.Price);
        common::WriteAt(kit, 31, row, 6, price);
        // The rest of the row, to column 79; a longer description would end at a word.
        const std::vector<std::string> words = WrapAtWords(item.Description, 40);
        if (!words.empty()) common::WriteAt(kit, 40, row, 7, words.front());
        break;
      }
    }
  }
  common::WriteAt(kit, 4, 17, 8,
                  "comfort, colour, convenience.  never a key, never a stat, never a gate.");
  common::WriteAt(kit, 4, 18, 14, "[1-9,0] buy   [any other key] step off the piling");
  DrawStatusBar(s);
  kit.KitGotoXY(1, 25);
}

// Pays for line i and hands it over.
void Sell(TSession& s, int line) {
  // Doesn't check price or stock: VisitJim must have found the line for sale and affordable, or
  // the purse would be charged for more than it holds.
  doorkit::Kit& kit = s.kit;
  TIslandPlayer& p = s.player;
  const TStockItem& item = kJimStock[static_cast<size_t>(line - 1)];
  AddDoubloons(p, -item.Price);
  PlayTune(s, TuneFind);
  // Three kinds of goods: a line with a pocket bit, the flag, which is kept in CampFlag, and the
  // rumor card, which leaves nothing in the record but its price.
  if (item.Pocket >= 0) {
    AddPocket(p, item.Pocket);
    common::WriteAt(kit, 4, 20, 10, "JIM: \"Pleasure.  It'll be at your camp before you are.\"");
    if (item.Pocket == kWindChimes) PlayTune(s, TuneChimes);
  } else if (line == kFlagLine) {
    common::WriteAt(kit, 4, 19, 14,
                    "Device?  [1] gull  [2] pearl  [3] beam  [4] goldfish  [5] lizard  [6] waltz");
    // No other key gets out of this loop, so CampFlag ends up 1 to 6 and never 0, which StockState
    // reads as no flag. Key '3' is stored as 3.
    int key = 0;
    while (key < '1' || key > '6') key = kit.KitReadKey();
    p.CampFlag = static_cast<uint8_t>(key - '0');
    common::WriteAt(kit, 4, 20, 10,
                    "JIM: \"" + std::string(kCampFlagNames[p.CampFlag]) +
                        ".  Tasteful.  The heroes board will be told.\"");
  } else {
    // Skips the hint's first six characters and shows up to 66 after them. substr throws when the
    // start lies past the end, so GullHint must return at least six characters.
    common::WriteAt(kit, 4, 20, 6, "JIM: \"Psst.  " + GullHint(s).substr(6, 66));
  }
  // One save after both payment and goods, so the stored record doesn't hold one without the
  // other. For the flag that means after the device is picked.
  SavePlayer(s);
  kit.KitDelay(kSoldPauseMs);
}

}  // namespace

// Each pass redraws the shop, so the purse and the lines held are current after a sale. A key that
// isn't a digit leaves.
void VisitJim(TSession& s) {
  doorkit::Kit& kit = s.kit;
  TIslandPlayer& p = s.player;
  if (!HasStory(p, kJimMet)) {
    SetStory(p, kJimMet);
    SavePlayer(s);
  }
  for (;;) {
    DrawShop(s);
    const int key = kit.KitReadKey();
    if (key < '0' || key > '9') return;
    const int line = key == '0' ? 10 : key - '0';
    // Judged afresh at the key press, since the tide may have turned while the list stood on the
    // screen. A line that can't be sold gets no message, just a redraw.
    if (StockState(p, line, CurrentTide(s), IslandDayNumber(s), s.TourMode) !=
        TStockState::kForSale) {
      continue;
    }
    ClearRows(kit, 19, 21);
    // A purse equal to the price is enough: 20 doubloons buy the hammock and leave 0.
    if (kJimStock[static_cast<size_t>(line - 1)].Price > p.Doubloons) {
      common::WriteAt(kit, 4, 20, 12,
                      "JIM: \"Come back with the doubloons.  The sea's got plenty.  Ask it.\"");
      kit.KitDelay(kNoMoneyPauseMs);
      continue;
    }
    Sell(s, line);
  }
}

}  // namespace island
