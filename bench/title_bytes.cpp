// Bytes sent for the title screen, against the number of its visible (non-blank) cells.
#include <cstdio>
#include <memory>
#include <string>

#include "bench/bench_kit.h"
#include "common/random.h"
#include "doorkit/kit.h"
#include "midway/shell.h"

int main() {
  benchkit::FixedClock clock;
  benchkit::NoConnections factory;
  doorkit::Kit kit(clock, factory);
  auto recorder = std::make_unique<benchkit::Recorder>(true);
  benchkit::Recorder* rec = recorder.get();
  kit.Attach(std::move(recorder));
  common::Random random(1);
  midway::TSession session(kit, random, ".");
  midway::TitleScreen(session);
  kit.Flush();

  // Visible cells: printable bytes outside escape sequences that are not blanks.
  size_t visible = 0, escapes = 0;
  const std::string& b = rec->Bytes();
  for (size_t i = 0; i < b.size(); ++i) {
    if (b[i] == '\x1b') {
      size_t j = i + 1;
      if (j < b.size() && b[j] == '[') {
        ++j;
        while (j < b.size() && !(b[j] >= 0x40 && b[j] <= 0x7e)) ++j;
      }
      escapes += j - i + 1;
      i = j;
    } else if (b[i] != ' ' && static_cast<unsigned char>(b[i]) >= 32) {
      ++visible;
    }
  }
  std::printf(
      "title screen: %zu bytes sent, %zu visible cells, %zu bytes of escape sequences "
      "(%.2f bytes per visible cell)\n",
      b.size(), visible, escapes, static_cast<double>(b.size()) / visible);
  return 0;
}
