#pragma once
// The Barker's DOUBLE OR NOTHING coin, offered after a winning booth game in Seasons Two and
// Three. The seasons differ only in their words, tunes, how much of the screen they clear and
// how their flip counter treats its 255th flip; everything else is this one routine.
#include <cstdint>
#include <functional>
#include <string_view>

#include "common/random.h"
#include "doorkit/kit.h"

namespace common {

// What a byte counter does past 255.
enum class TByteCounter { Wraps, Saturates };

struct TCoinOffer {
  std::string_view Landing;      // row 20, colour 6: the coin lands
  std::string_view HeadsFormat;  // row 21, colour 10, with one %d: the doubled score
  std::string_view SpinTune;
  std::string_view HeadsTune;
  std::string_view TailsTune;
  int ClearColumn = 4;  // rows 17..22 are blanked from here, ClearWidth cells
  int ClearWidth = 74;
  bool DrainFirst = false;  // typed-ahead keys are discarded before the question
  TByteCounter Flips = TByteCounter::Wraps;
  std::function<void()> Counted;  // after a flip is counted (the caller's record saved)
};

inline constexpr int kCoinMaxChance = 65;
inline constexpr int kCoinFrameMs = 140;
inline constexpr int kCoinKeepMs = 1100;
inline constexpr int kCoinResultMs = 1600;

// Counts one flip taken; every even count raises NERVE by one, up to 10.
void CountCoinFlip(uint8_t& coinFlips, uint8_t& nerve, TByteCounter rule);
// Heads, in percent: 50 + 2 x NERVE, at most 65.
int HeadsChance(int nerve);
// Frames the coin spins: NERVE div 3 + 8.
int SpinFrames(int nerve);
// Frame k (from 1) of the spinner: '/', '-', '\', '|' for k mod 4 = 1, 2, 3, 0.
char SpinnerGlyph(int frame);

// Offers the coin on a score above 0 and returns the score kept (twice it, it, or 0); a score
// of 0 or less comes back unchanged without an offer.
int OfferDoubleOrNothing(doorkit::Kit& kit, Random& random, bool musicOn, const TCoinOffer& offer,
                         uint8_t& coinFlips, uint8_t& nerve, int score);

}  // namespace common
