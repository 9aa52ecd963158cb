#pragma once
// ANSI music: ESC [ | notes Ctrl-N, played by the BBS terminals that know it.
#include <string>
#include <string_view>

#include "doorkit/kit.h"

namespace common {

// The bytes of the music sequence for a tune (a leading M, MB, MF, ML, MN or MS dropped).
std::string MusicSequence(std::string_view tune);
// Sends it, whatever the caller's music setting.
void SendMusic(doorkit::Kit& kit, std::string_view tune);
// Sends it only when music is on.
void PlayTune(doorkit::Kit& kit, bool musicOn, std::string_view tune);

}  // namespace common
