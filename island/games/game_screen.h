#pragma once
// Small screen pieces the island games share.
#include <cstdint>
#include <string_view>

#include "common/screen_kit.h"
#include "common/text_format.h"
#include "doorkit/kit.h"

namespace island {

// The shared kit's pieces every island game draws with.
using common::FormatText;
using common::Glyph;
using common::WriteAt;
using common::WriteCentered;

// 74 spaces from column 4 in colour 0.
void BlankGameRow(doorkit::Kit& kit, int row);
// Reads keys, upper-cased, until one of the given ones comes; returns it.
char ReadOneOf(doorkit::Kit& kit, std::string_view keys);
// The key waiting now, upper-cased, or 0 when there is none (never waits).
char WaitingKey(doorkit::Kit& kit);

// One frame of an animation, timed from the moment it was drawn. A key typed while the frame is
// on the caller's screen is judged against this frame, not the next one; a key the frame does
// not take is dropped and does not cut the frame short. Every moving marker of the island
// (meters, bars, the beam, the Gauntlet) waits its frames with this.
class TFrameWait {
 public:
  // Starts the frame's time now: draw the frame first.
  TFrameWait(doorkit::Kit& kit, int64_t ms);
  // The next key among `keys` (upper-case letters, digits, space) typed before the frame's time
  // is up, upper-cased; 0 once the time is up. Called again, waits on for the rest of the frame.
  char Key(std::string_view keys);

 private:
  doorkit::Kit& kit_;
  int64_t end_;
};

}  // namespace island
