#include "midway/boards.h"

namespace midway {

// Not built yet.
void ShowBoards(TSession&) {}

}  // namespace midway
