#pragma once
// One-Eyed Jim's ten lines of stock, his six daily remarks and which lines he can sell today.
#include <array>
#include <cstdint>
#include <string_view>

#include "island/files/player_record.h"
#include "island/shell/calendar.h"

namespace island {

inline constexpr int kStockLines = 10;
inline constexpr int kFlagLine = 9;
inline constexpr int kRumorLine = 10;
inline constexpr int kBowlLine = 8;

struct TStockItem {
  std::string_view Item;
  int Pocket;  // the Pockets bit; -1 for the flag and the rumor card
  int Price;   // doubloons
  std::string_view Description;
};

// Line i (1..10) at index i - 1; its key is i mod 10.
extern const std::array<TStockItem, kStockLines> kJimStock;
extern const std::array<std::string_view, 6> kJimRemarks;

// The remark of the island day (day number mod 6).
std::string_view JimRemark(int32_t dayNumber);
// The line restocking today: 0 at slack water, otherwise (day number mod 8) + 1.
int RestockingLine(TTide tide, int32_t dayNumber);

enum class TStockState { kForSale, kHeld, kRestocking, kUnwanted };
// How line i (1..10) stands for the caller today; nothing restocks in tour mode.
TStockState StockState(const TIslandPlayer& p, int line, TTide tide, int32_t dayNumber, bool tour);

}  // namespace island
