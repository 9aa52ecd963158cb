#pragma once
// The High Striker's tower and swing meter, shared by the booth game and Final Night's last
// round. The booth game itself is HighStriker in booths.h.
#include "midway/shell/session.h"

namespace midway {

// The tower: the bell label, its post, the six marks from 95 down to 10 and the base.
void DrawStrikerTower(TSession& s);
// Only the bell label at (36, 4), as the tower shows it when the bell is quiet.
void DrawBellLabel(TSession& s);
// The bell label again after "DING!", which is one character wider.
void RestoreBellLabel(TSession& s);
// Puts back what the tower shows at column 38 of a row once the meter has moved on, so the
// meter climbing through the labels and the bell post does not eat them.
void RestoreTowerCell(TSession& s, int row);

// How a meter runs: the booth's and Final Night's differ in pace, colours and the quit key.
struct TSwingStyle {
  int FrameMs;        // WaitKey per frame
  int StepSpread;     // each step is 2 + a uniform 0..StepSpread-1
  bool GreenBelow70;  // colours 10 / 14 / 12 at the booth; 14 / 12 on Final Night
  bool QuitKey;       // Q ends the swing (booth only; Final Night ignores every key but SPACE)
};
inline constexpr TSwingStyle kBoothSwing{40, 5, true, true};
inline constexpr TSwingStyle kFinalNightSwing{38, 6, false, false};
inline constexpr int kSwingQuit = -1;

// Drains keys, then runs the meter at column 38 (rows 17 up to 5) and the power at (44, 11)
// until SPACE; returns the power 0-100, or kSwingQuit when the style's quit key was pressed.
int SwingMeter(TSession& s, const TSwingStyle& style);

// The meter's pure rules.
int MeterRow(int power);  // 17 - (12 * power) div 100
int MeterColour(int power, const TSwingStyle& style);
// One step up or down; bounces at 100 (turning down) and 0 (turning up).
void StepMeter(int& power, int& direction, int step);

}  // namespace midway
