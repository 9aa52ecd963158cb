#pragma once
// Season One's screens format their fields with the shared FormatText.
#include "common/text_format.h"

namespace midway {

using common::FormatText;

}  // namespace midway
