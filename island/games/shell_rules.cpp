/*
 * Picks two differing shells and moves the pearl's number between them, touching neither the
 * screen nor the session.
 */
#include "island/games/shell_rules.h"

namespace island {

TSwap DrawSwap(common::Random& random) {
  TSwap swap;
  swap.a = random.Between(1, 3);
  do {
    swap.b = random.Between(1, 3);
  } while (swap.b == swap.a);
  return swap;
}

int PearlAfterSwap(int pearl, TSwap swap) {
  if (pearl == swap.a) return swap.b;
  if (pearl == swap.b) return swap.a;
  return pearl;
}

}  // namespace island
