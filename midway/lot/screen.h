#pragma once
// Season One's own screen helpers on top of the shared screen kit.
#include <string_view>

#include "midway/shell/session.h"

namespace midway {

inline constexpr const char* kVersion = "v2026.8.6.2";
inline constexpr const char* kProgramName = "Jamboree Season One v2026.8.6.2";

void DrawEggShelf(TSession& s);
// Clears the screen, the booth's title, the ticket count and the egg shelf.
void BoothHeader(TSession& s, std::string_view title);
// A tune through the caller's music setting.
void PlayTune(TSession& s, const char* tune);

}  // namespace midway
