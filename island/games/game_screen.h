#pragma once
// Small screen pieces the island games share.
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

}  // namespace island
