#pragma once
// The two words a caller can type at the menu, and the screens they open.
#include <array>

#include "midway/shell/session.h"

namespace midway {

inline constexpr int kFortunes = 5;
// Zoltar's cards, each a hint at another secret of the midway.
extern const std::array<const char*, kFortunes> kZoltarFortunes;

// Keeps the last 8 typed letters; POEM or ZOLTAR at the end opens its screen and starts over.
void CheckTypedWords(TSession& s);

// The poem, then egg 1 the first time.
void ShowPoem(TSession& s);
// The fortune-teller, a random fortune, then egg 2 the first time.
void ShowZoltar(TSession& s);

}  // namespace midway
