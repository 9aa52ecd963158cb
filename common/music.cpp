#include "common/music.h"

#include <cctype>

namespace common {

std::string MusicSequence(std::string_view tune) {
  auto isM = [](char c) { return c == 'M' || c == 'm'; };
  if (tune.size() >= 2 && isM(tune[0]) &&
      std::string_view("BFLNS").find(static_cast<char>(
          std::toupper(static_cast<unsigned char>(tune[1])))) != std::string_view::npos) {
    tune.remove_prefix(2);
  } else if (!tune.empty() && isM(tune[0])) {
    tune.remove_prefix(1);
  }
  std::string out = "\x1b[|";
  out += tune;
  out += '\x0e';
  return out;
}

void SendMusic(doorkit::Kit& kit, std::string_view tune) {
  // Raw: notes after the bar must never be read as a colour code.
  kit.KitWriteRaw(MusicSequence(tune));
}

void PlayTune(doorkit::Kit& kit, bool musicOn, std::string_view tune) {
  if (musicOn) SendMusic(kit, tune);
}

}  // namespace common
