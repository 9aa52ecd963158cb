// Balloon Darts: six darts at a 5 x 3 wall of balloons hiding shuffled prizes.
#include <array>
#include <string>

#include "common/screen_kit.h"
#include "common/text_format.h"
#include "midway/games/balloon_rules.h"
#include "midway/lot/booths.h"
#include "midway/lot/screen.h"
#include "midway/lot/tunes.h"

namespace midway {
namespace {

using common::WriteAt;

// Below the stand: row 8, where the other booths talk, is this wall's top row of balloons.
constexpr int kMessageRow = 18;

// Indices count from 0: columns 0-4 land on screen columns 22, 30, 38, 46 and 54, and rows 0-2 on
// 8, 10 and 12.
int BalloonColumn(int c) { return 8 * c + 22; }
int BalloonRow(int r) { return 2 * r + 8; }

void Message(TSession& s, int colour, const std::string& text) {
  WriteAt(s.kit, 4, kMessageRow, colour, text);
}

// What a popped balloon leaves behind: its prize in tens, dimmed.
void DrawPopped(TSession& s, int c, int r, int prize) {
  // The division drops the ones, so a 35 leaves "3" and a 5 leaves "0".
  WriteAt(s.kit, BalloonColumn(c), BalloonRow(r), 8, std::to_string(prize / 10));
}

// Reads keys until a column 1-5 (index 0-4) or Q (-1); anything else is ignored.
int ReadColumn(TSession& s) {
  while (true) {
    const uint8_t key = s.kit.KitReadKey();
    // An extended key's code could equal that of a digit or Q, so it is dropped before the tests.
    if (s.kit.LastKeyExtended) continue;
    if (key == 'Q' || key == 'q') return -1;
    if (key >= '1' && key <= '5') return key - '1';
  }
}

}  // namespace

// Each dart goes from the aimed column through DriftColumn to the column it reaches, and pops the
// lowest balloon left there. A dart into an emptied column is spent for nothing. Q returns the
// points won so far.
int BalloonDarts(TSession& s) {
  const TPrizeGrid prizes = ShufflePrizes(s.random);
  std::array<std::array<bool, kBalloonRows>, kBalloonColumns> popped{};

  BoothHeader(s, "BALLOON DARTS");
  common::WriteCentered(s.kit, 4, 7, "Six darts. Pick a column 1-5... but darts drift! [Q] quits.");
  common::WriteCentered(s.kit, 5, 8, "Every balloon hides a prize. One hides the 50-point GOLD.");
  for (int c = 0; c < kBalloonColumns; ++c) {
    for (int r = 0; r < kBalloonRows; ++r) {
      WriteAt(s.kit, BalloonColumn(c), BalloonRow(r), BalloonColour(c, r), "O");
    }
    WriteAt(s.kit, BalloonColumn(c), 15, 15, std::to_string(c + 1));
  }
  WriteAt(s.kit, 20, 16, 6, common::Repeat(223, 42));

  int score = 0;
  for (int dart = 1; dart <= kDarts; ++dart) {
    // Keys pressed during the last dart's pause must not throw this one.
    common::DrainKeys(s.kit);
    WriteAt(s.kit, 4, 6, 14,
            common::FormatText("Dart %d of 6   Score: %-4d   Column? ", dart, score));
    const int aimed = ReadColumn(s);
    if (aimed < 0) return score;
    // From here on only the drifted column counts: the balloon, the messages and the popped mark
    // use c, not aimed.
    const int c = DriftColumn(aimed, s.random.Below(100));
    const std::string column = std::to_string(c + 1);

    // Searches from the bottom row up, so a column empties upwards: with row 2 popped the dart
    // hits row 1. An empty column leaves r at -1, which must be caught before r is used as an
    // index.
    int r = kBalloonRows - 1;
    while (r >= 0 && popped[c][r]) --r;
    if (r < 0) {
      // The ">" covers the top balloon's prize digit for the pause; DrawPopped then puts the digit
      // back.
      WriteAt(s.kit, BalloonColumn(c), BalloonRow(0), 8, ">");
      PlayTune(s, TuneMiss);
      Message(s, 8, "The dart sails through column " + column + "... nothing left to pop!");
      s.kit.KitDelay(700);
      DrawPopped(s, c, 0, PrizeAt(prizes, c, 0));
    } else {
      const int prize = PrizeAt(prizes, c, r);
      WriteAt(s.kit, BalloonColumn(c), BalloonRow(r), 15, "*");
      PlayTune(s, TuneHit);
      // The gold balloon is known by its value alone, which works because 50 occurs once in
      // kBalloonPrizes.
      if (prize == 50) {
        Message(s, 11, "POP! The GOLD balloon! +50 from column " + column + "!            ");
      } else {
        Message(s, 10,
                "POP! +" + std::to_string(prize) + " hidden in column " + column +
                    "!                         ");
      }
      // The burst has to stay visible before the prize digit replaces it in the same cell.
      s.kit.KitDelay(700);
      DrawPopped(s, c, r, prize);
      popped[c][r] = true;
      score += prize;
    }
    // The 64 blanks cover the longest message, the 55 characters of the empty column's.
    Message(s, 0, std::string(64, ' '));
  }
  return score;
}

}  // namespace midway
