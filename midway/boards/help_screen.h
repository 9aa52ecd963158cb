#pragma once
// The [I] screen: how the jamboree works.
#include "midway/shell/session.h"

namespace midway {

void ShowHelp(TSession& s);

}  // namespace midway
