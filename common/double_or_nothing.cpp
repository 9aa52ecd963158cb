/*
 * Runs one double-or-nothing offer on a score and returns what is left of it. OfferDoubleOrNothing
 * draws the offer and waits for Y or N; N returns the score untouched, while Y counts the flip,
 * spins the coin and returns twice the score or 0. The caller owns coinFlips and nerve, which are
 * changed in place, and nerve sets both the odds and the length of the spin.
 */
#include "common/double_or_nothing.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "common/music.h"
#include "common/screen_kit.h"

namespace common {
namespace {

constexpr int kQuestionRow = 21;
constexpr int kLandingRow = 20;
constexpr int kTextColumn = 4;
constexpr int kSpinnerColumn = 38;
constexpr int kStatCap = 10;

void BlankAnswerRow(doorkit::Kit& kit) {
  WriteAt(kit, kTextColumn, kQuestionRow, 0, std::string(74, ' '));
}

// Only the first "%d" is replaced, and the text never reaches printf, so other percent signs are
// copied as they are.
std::string WithNumber(std::string_view format, int number) {
  std::string out;
  const size_t at = format.find("%d");
  if (at == std::string_view::npos) return std::string(format);
  out.append(format.substr(0, at));
  out.append(std::to_string(number));
  out.append(format.substr(at + 2));
  return out;
}

// Y or N, either case; nothing else counts.
bool AnswerIsYes(doorkit::Kit& kit) {
  while (true) {
    const int key = std::toupper(kit.KitReadKey());
    if (key == 'Y') return true;
    if (key == 'N') return false;
  }
}

}  // namespace

void CountCoinFlip(uint8_t& coinFlips, uint8_t& nerve, TByteCounter rule) {
  // Under Wraps 255 becomes 0, which is even, so nerve can still rise. Under Saturates the count
  // stays at 255, which is odd, so nerve rises no more.
  if (rule == TByteCounter::Wraps || coinFlips < 255)
    coinFlips = static_cast<uint8_t>(coinFlips + 1);
  if (coinFlips % 2 == 0 && nerve < kStatCap) ++nerve;
}

// Nerve 7 gives 64; from nerve 8 on the cap of 65 holds.
int HeadsChance(int nerve) { return std::min(kCoinMaxChance, 50 + 2 * nerve); }

int SpinFrames(int nerve) { return nerve / 3 + 8; }

char SpinnerGlyph(int frame) {
  switch (frame % 4) {
    case 1:
      return '/';
    case 2:
      return '-';
    case 3:
      return '\\';
    default:
      return '|';
  }
}

int OfferDoubleOrNothing(doorkit::Kit& kit, Random& random, bool musicOn, const TCoinOffer& offer,
                         uint8_t& coinFlips, uint8_t& nerve, int score) {
  if (score <= 0) return score;
  // Before the question shows: a key the caller presses once they see it is their answer.
  if (offer.DrainFirst) DrainKeys(kit);
  if (offer.Backdrop) {
    offer.Backdrop();
  } else {
    kit.KitClearScreen();
  }
  WriteAt(kit, kTextColumn, kLandingRow, 6, offer.Landing);
  WriteAt(kit, kTextColumn, kQuestionRow, 14,
          WithNumber("DOUBLE OR NOTHING on your %d?  [Y] flip  [N] keep", score));
  if (!AnswerIsYes(kit)) {
    BlankAnswerRow(kit);
    WriteAt(kit, kTextColumn, kQuestionRow, 8,
            "The coin stops spinning, almost disappointed, and is gone.");
    kit.KitDelay(kCoinKeepMs);
    return score;
  }

  CountCoinFlip(coinFlips, nerve, offer.Flips);
  // Runs before the spin and the draw, so the caller can save the flip before its outcome is
  // known.
  if (offer.Counted) offer.Counted();
  // Uses nerve after the count, so a point gained by this flip already helps it.
  const int chance = HeadsChance(nerve);
  PlayTune(kit, musicOn, offer.SpinTune);
  BlankAnswerRow(kit);
  kit.KitGotoXY(kSpinnerColumn, kQuestionRow);
  kit.KitTextAttr(14);
  const int frames = SpinFrames(nerve);
  for (int frame = 1; frame <= frames; ++frame) {
    // The backspace returns to the previous glyph's cell, so each frame overwrites the last; the
    // first lands one column left of kSpinnerColumn.
    kit.KitWrite(std::string("\b") + SpinnerGlyph(frame));
    kit.KitDelay(kCoinFrameMs);
  }
  const bool heads = random.Below(100) < chance;
  BlankAnswerRow(kit);
  int kept = 0;
  if (heads) {
    kept = score * 2;
    PlayTune(kit, musicOn, offer.HeadsTune);
    WriteAt(kit, kTextColumn, kQuestionRow, 10, WithNumber(offer.HeadsFormat, kept));
  } else {
    PlayTune(kit, musicOn, offer.TailsTune);
    WriteAt(kit, kTextColumn, kQuestionRow, 12,
            "TAILS.  The coin bites.  ...but your nerve remembers the try.");
  }
  kit.KitDelay(kCoinResultMs);
  return kept;
}

}  // namespace common
