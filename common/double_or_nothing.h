#pragma once
// The Barker's DOUBLE OR NOTHING coin, offered after a winning booth game in Seasons Two and
// Three. The seasons differ only in their words, tunes, what the offer stands on and how their
// flip counter treats its 255th flip; everything else is this one routine.
//
// The offer stands on a screen of its own: a booth game's last screen (its board, its art
// reaching into rows 17..22, or a find it just showed) is never written over. The season's
// Backdrop draws the booth's header on a cleared screen, and the offer's rows follow.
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
  bool DrainFirst = false;  // typed-ahead keys are discarded before the question
  TByteCounter Flips = TByteCounter::Wraps;
  std::function<void()> Counted;  // after a flip is counted (the caller's record saved)
  // Clears the screen and draws what the offer stands on (the booth's header); without it the
  // screen is cleared and left empty above the offer.
  std::function<void()> Backdrop;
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
