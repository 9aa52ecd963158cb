/*
 * Rebuilds what the caller saw at any moment of a recorded session. The terminal keeps the whole
 * output as one string, along with its length at each wait, key and flush; feeding the output up
 * to such a length into a new VirtualScreen gives the screen of that moment. The queries differ
 * mainly in which recorded length they pick. An index past the record fails the test and returns a
 * blank screen.
 */
#include "tests/support/door_bench.h"

namespace testsupport {

// The clock is built before the terminal, which refers to it, so the link back can only be made
// here.
DoorBench::DoorBench(uint64_t seed) : random(seed) { clock.terminal = &terminal; }

void DoorBench::AttachCaller() {
  terminal.HangUpWhenDone(false);
  kit.Attach(factory.OpenSocket(3));
}

void DoorBench::Press(std::string_view keys) {
  for (char c : keys) terminal.KeyAfter(kKeyGapMs, std::string(1, c));
}

void DoorBench::PressSequence(std::string_view bytes) { terminal.KeyAfter(kKeyGapMs, bytes); }

namespace {

VirtualScreen ScreenOfFirst(const ScriptedTerminal& terminal, std::size_t size) {
  return VirtualScreen(std::string_view(terminal.Output()).substr(0, size));
}

}  // namespace

VirtualScreen DoorBench::ScreenAtKey(std::size_t nth) const {
  if (nth >= terminal.keys.size()) {
    ADD_FAILURE() << "only " << terminal.keys.size() << " keys arrived";
    return VirtualScreen();
  }
  return ScreenOfFirst(terminal, terminal.keys[nth]);
}

int DoorBench::TimesShown(std::string_view text) const {
  const std::string& out = terminal.Output();
  VirtualScreen screen;
  std::size_t fed = 0;
  bool shown = false;
  int n = 0;
  // Feeds just the bytes added since the last look and counts the text when it appears, not while
  // it stays: absent, shown, shown, absent, shown makes 2.
  const auto look = [&](std::size_t size) {
    if (size < fed) return;
    screen.Feed(std::string_view(out).substr(fed, size - fed));
    fed = size;
    const bool now = screen.Contains(text);
    if (now && !shown) ++n;
    shown = now;
  };
  for (const TWait& w : terminal.waits) look(w.OutputSize);
  // Catches text drawn after the last wait.
  look(out.size());
  return n;
}

int DoorBench::KeyWaitsShowing(std::string_view text) const {
  int count = 0;
  for (std::size_t size : terminal.keys) count += ScreenOfFirst(terminal, size).Contains(text);
  return count;
}

VirtualScreen DoorBench::FirstScreenShowing(std::string_view text) const {
  for (std::size_t size : terminal.flushes) {
    VirtualScreen screen = ScreenOfFirst(terminal, size);
    if (screen.Contains(text)) return screen;
  }
  return VirtualScreen();
}

std::vector<TWait> DoorBench::Pauses() const {
  std::vector<TWait> found;
  for (const TWait& w : terminal.waits) {
    if (w.Pause) found.push_back(w);
  }
  return found;
}

std::vector<TWait> DoorBench::PausesOf(int64_t ms) const {
  std::vector<TWait> found;
  for (const TWait& w : Pauses()) {
    if (w.Ms == ms) found.push_back(w);
  }
  return found;
}

VirtualScreen DoorBench::ScreenDuring(const TWait& wait) const {
  return ScreenOfFirst(terminal, wait.OutputSize);
}

VirtualScreen DoorBench::ScreenAtPause(int64_t ms, std::size_t nth) const {
  const std::vector<TWait> pauses = PausesOf(ms);
  if (nth >= pauses.size()) {
    ADD_FAILURE() << "no pause of " << ms << " ms";
    return VirtualScreen();
  }
  return ScreenDuring(pauses[nth]);
}

VirtualScreen DoorBench::ScreenAt(int64_t ms) const {
  std::size_t size = 0;
  for (const TWait& w : terminal.waits) {
    // The last match wins; before the first wait the size stays 0 and the screen is blank.
    if (w.AtMs <= ms) size = w.OutputSize;
  }
  return ScreenOfFirst(terminal, size);
}

int DoorBench::Count(std::string_view text, std::string_view what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string_view::npos;
       at = text.find(what, at + 1)) {
    ++n;
  }
  return n;
}

}  // namespace testsupport
