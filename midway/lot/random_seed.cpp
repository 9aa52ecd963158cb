#include "midway/lot/random_seed.h"

#include <cstdint>

namespace midway {

void ReseedRandom(TSession& s) {
  doorkit::Clock& clock = s.kit.GetClock();
  const doorkit::LocalDateTime now = clock.LocalNow();
  // The monotonic count alone repeats from boot to boot; the local time tells the visits apart.
  const uint64_t local =
      ((((static_cast<uint64_t>(now.year) * 13 + now.month) * 32 + now.day) * 24 + now.hour) * 60 +
       now.minute) *
          60 +
      now.second;
  s.random.Seed(static_cast<uint64_t>(clock.NowMs()) ^ (local << 20));
}

}  // namespace midway
