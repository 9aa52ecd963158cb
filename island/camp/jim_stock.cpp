/*
 * Holds Jim's goods and decides, from the record, the tide and the island day, what each line
 * offers. StockState is the rule that both the list and the purchase in the shop go by; it asks
 * RestockingLine which line is out today. Nothing here changes the record or keeps state, so the
 * same inputs give the same answer.
 */
#include "island/camp/jim_stock.h"

#include "island/files/player_rules.h"

namespace island {

const std::array<TStockItem, kStockLines> kJimStock = {{
    {"a hammock", kHammock, 20, "Slept in by nobody important.  Mostly."},
    {"a driftwood chair", kDriftwoodChair, 15, "Three legs.  The fourth is a philosophy."},
    {"a storm lantern", kStormLantern, 25, "Off a ship that did not need it anymore."},
    {"wind chimes", kWindChimes, 30, "They play.  Actually PLAY.  Ask around."},
    {"a proper kettle", kProperKettle, 15, "Copper.  The hollow likes its note."},
    {"a brass spyglass", kBrassSpyglass, 35, "See the next shore before you walk it."},
    {"a fish smoker", kFishSmoker, 45, "Bigger beachcombing hauls.  Smells."},
    {"Bubbles' grand bowl", kGrandBowl, 50, "He will supervise the upgrade himself."},
    {"a camp flag", -1, 40, "Your device, flown.  Heroes board too."},
    {"a rumor card", -1, 10, "A HINT.  Overpriced.  In character."},
}};

const std::array<std::string_view, 6> kJimRemarks = {
    "Everything is salvage, friend.  Give it time.",
    "The keeper never buys.  Tea, he says.  TEA.",
    "Slack water is market day.  Everything's in.",
    "Hints are for sale.  Everything is for sale.",
    "The man on the hill never shops.  Never.  Suspicious.",
    "Traded an eye for inventory once.  Good trade.",
};

std::string_view JimRemark(int32_t dayNumber) {
  // In C++ the remainder of a negative number is negative, so 6 is added and the remainder taken
  // again: day -1 gives 5, not -1.
  const int32_t k = ((dayNumber % 6) + 6) % 6;
  return kJimRemarks[static_cast<size_t>(k)];
}

int RestockingLine(TTide tide, int32_t dayNumber) {
  if (tide == kSlackWater) return 0;
  return static_cast<int>(((dayNumber % 8) + 8) % 8) + 1;
}

TStockState StockState(const TIslandPlayer& p, int line, TTide tide, int32_t dayNumber, bool tour) {
  const TStockItem& item = kJimStock[static_cast<size_t>(line - 1)];
  // Held comes first, so goods the caller owns never show as restocking.
  if ((item.Pocket >= 0 && HasPocket(p, item.Pocket)) || (line == kFlagLine && p.CampFlag > 0)) {
    return TStockState::kHeld;
  }
  // At slack water RestockingLine gives 0, which matches no line. The rumor card is sold only
  // then, except in tour mode.
  if (!tour &&
      (line == RestockingLine(tide, dayNumber) || (line == kRumorLine && tide != kSlackWater))) {
    return TStockState::kRestocking;
  }
  // Holds in tour mode too: the bowl needs Bubbles, in the pocket or found.
  if (line == kBowlLine && !HasPocket(p, kBubbles) && !HasStory(p, kBubblesFound)) {
    return TStockState::kUnwanted;
  }
  return TStockState::kForSale;
}

}  // namespace island
