#pragma once
// Season One's screens format their fields with the shared FormatText.
#include "common/text_format.h"

namespace common {

using common::FormatText;

}  // namespace common
