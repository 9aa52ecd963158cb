#pragma once
// The six ruined booths: names, where they stand, the part each needs, cost and win mark.
#include <string_view>

#include "island/files/player_record.h"

namespace island {

struct TBoothInfo {
  std::string_view Header;   // upper case: headers, boards, results
  std::string_view Message;  // in running text
  std::string_view Short;    // the walking screen's panel
  int Region;                // where it stands (region number)
  int Part;                  // the pocket item that relights it, -1 for none
  int Tickets;
  int WinAt;  // a game is won with a score of at least this
};

// Booth 1..6 (any other number gives booth 1).
const TBoothInfo& BoothInfo(int booth);

}  // namespace island
