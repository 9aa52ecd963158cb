#pragma once
// Whack-a-Mole's fixed rules: the nine holes laid out like a numeric keypad, and the pace.

namespace midway {

inline constexpr int kMoleHoles = 9;
inline constexpr int kMoles = 20;
inline constexpr int kFirstMoleMs = 1300;

// Hole 0-8 (left to right, top to bottom) on the screen.
int HoleColumn(int hole);  // 10 * (hole mod 3) + 28
int HoleRow(int hole);     // 3 * (hole div 3) + 9
// Its key digit: top row 7 8 9, middle 4 5 6, bottom 1 2 3.
int HoleDigit(int hole);
// The next mole's time: 30 ms less while above 700 ms.
int NextMoleMs(int ms);

}  // namespace midway
