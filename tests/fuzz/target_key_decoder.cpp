#include "doorkit/key_decoder.h"
#include "tests/fuzz/fuzz_targets.h"

namespace fuzz {
namespace {

void DrainKeys(doorkit::KeyDecoder& decoder, bool zeroPrefixed) {
  while (decoder.HasKey()) {
    const doorkit::DecodedKey key = decoder.Pop();
    if (key.extended && !zeroPrefixed) {
      FuzzRequire(key.code == 72 || key.code == 80 || key.code == 75 || key.code == 77,
                  "only arrows are extended on a remote line");
    }
  }
}

}  // namespace

// The first byte picks the console flavour (a 0 byte before a scan code). Then each control
// byte moves time on by (low 7 bits) x 8 ms, up to about twice the ESC wait, and either
// feeds the next byte (high bit clear) or only lets the time pass (high bit set).
int FuzzKeyDecoder(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool zeroPrefixed = (data[0] & 1) != 0;
  doorkit::KeyDecoder decoder(zeroPrefixed);
  int64_t now = 0;
  size_t i = 1;
  while (i < size) {
    const uint8_t control = data[i++];
    now += (control & 0x7F) * 8;
    if ((control & 0x80) != 0 || i >= size) {
      const auto deadline = decoder.Deadline();
      decoder.Advance(now);
      if (deadline && now >= *deadline) FuzzRequire(!decoder.Pending(), "wait ends at deadline");
    } else {
      decoder.Feed(data[i++], now);
    }
    FuzzRequire(decoder.Pending() == decoder.Deadline().has_value(), "deadline while pending");
    if (const auto deadline = decoder.Deadline()) {
      FuzzRequire(*deadline > now, "deadline still ahead");
    }
    DrainKeys(decoder, zeroPrefixed);
  }
  decoder.Advance(now + doorkit::kEscapeWaitMs);
  FuzzRequire(!decoder.Pending(), "nothing pending after the wait");
  DrainKeys(decoder, zeroPrefixed);
  return 0;
}

}  // namespace fuzz
