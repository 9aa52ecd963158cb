#pragma once
// The Manor's rules: the house's number, who beats it, the offers' gates, the Gauntlet's
// scores, and the camp epilogue's words wrapped to the screen.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/random.h"
#include "island/files/player_record.h"
#include "island/shell/config.h"

namespace island {

inline constexpr int kGauntletTickets = 3;
inline constexpr int kStoryCount = 8;

// A total drawn uniformly from HOUSEMIN..HOUSEMAX, for any pair of 32-bit settings (a maximum
// below the minimum draws the minimum).
int32_t HouseTotal(const TConfig& config, common::Random& random);
// Only a total above the house's beats it: a tie goes to the house.
inline constexpr bool BeatsTheHouse(int total, int32_t house) { return int64_t{total} > house; }

// What the one Gauntlet strike scores: the swing (100 for the bell), never less than 10.
int GauntletStrikeScore(int power);
// The one Gauntlet race for the picked crab 1..4 with the crabs' final positions and the winner
// (0: none by the tick limit): 100 for a win, else 10 + 25 for each other crab behind it.
int GauntletRaceScore(int picked, const std::array<int, 4>& position, int winner);

// Offer 1 is always open; offer 2 wants NERVE 5, offer 3 SALT 6.
bool OfferOpen(const TIslandPlayer& p, int offer);

// Where troupe story n (1..8) is told.
int StoryRegion(int n);

// text, two spaces and the phrase (just the phrase when text is empty).
void AppendPhrase(std::string& text, std::string_view phrase);
// The camp epilogue's one text: the lean-to, the camp's things held, the flag or its mast.
std::string CampEpilogueText(const TIslandPlayer& p);
// The lines the text fills from the first row to row 9: at most 72 characters each, broken at a
// space from position 72 down to 41 (else after 39 characters); what does not fit is dropped.
std::vector<std::string> WrapLines(std::string_view text, int firstRow);

}  // namespace island
