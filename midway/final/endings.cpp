/*
 * Leaves the choice of name to common::MidwayEndingName, for every ending number.
 */
#include "midway/final/endings.h"

#include "common/season_one_records.h"

namespace midway {

const char* EndingName(int ending) { return common::MidwayEndingName(ending); }

}  // namespace midway
