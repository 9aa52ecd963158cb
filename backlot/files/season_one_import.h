#pragma once
// Season One's keepsakes: what a caller achieved on the midway (jambplay.dat, read-only), shown
// once on the keepsake screen and turned into stats, keepsakes and a night's extra tickets.
#include <optional>
#include <string>
#include <vector>

#include "backlot/files/player_record.h"
#include "backlot/shell/session.h"
#include "common/season_one_records.h"

namespace backlot {

inline constexpr int32_t kVeteranPoints = 9000;
inline constexpr int32_t kVeteranTickets = 5;

struct TKeepsakeLine {
  std::string Text;
  int Colour;
};

// The caller's Season One record, if jambplay.dat is whole records and holds the name.
std::optional<common::TMidwayPlayer> ReadMidwayRecord(const TSession& s, std::string_view name);

// Grants what the Season One record earns to player and returns the keepsake screen's lines,
// in order.
std::vector<TKeepsakeLine> ImportSeasonOne(const common::TMidwayPlayer& midway,
                                           TBacklotPlayer& player);

// Once per caller (KeepsakesSeen): the keepsake screen for a Season One caller, else the
// borrowed screen; then saved.
void MidwayKeepsakes(TSession& s, bool seasonOneFileExists);

}  // namespace backlot
