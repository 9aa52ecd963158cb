#pragma once
// Final Night against the Barker, its three rounds, and the season's endings.
#include "common/random.h"
#include "midway/shell/config.h"
#include "midway/shell/session.h"

namespace midway {

inline constexpr int kFinalNightTickets = 3;

// The whole finale, from the menu's [F].
void FinalNight(TSession& s);

// The three rounds; each draws its screen and returns its score. Only SPACE acts.
int FinalRoundRing(TSession& s);   // 0, 10, 25 or 50
int FinalRoundDucks(TSession& s);  // 0, 30, 60 or 90
int FinalRoundSwing(TSession& s);  // 0-100

// Uniform over BARKERMIN..BARKERMAX.
int BarkerTotal(const TConfig& config, common::Random& random);

// Ending 1-3: its art, its box, its story. Any other number: only the tune, shelf and prompt.
void ShowEnding(TSession& s, int ending);

}  // namespace midway
