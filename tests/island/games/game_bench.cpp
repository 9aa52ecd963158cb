/*
 * Plays the caller while a game runs, then answers questions about what the caller saw. During the
 * game, key reads feed new output to a virtual screen, and the front reaction queues its keys once
 * its test passes. Afterwards the recorded output is replayed up to the size noted at a wait,
 * which rebuilds the screen of that moment. The closures at the end judge such screens.
 */
#include "tests/island/games/game_bench.h"

#include <algorithm>

namespace island {

// The reply is queued before the base read, so one without delay can answer the very read that set
// it off.
doorkit::ReadResult ReactiveTerminal::Read(int64_t timeoutMs) {
  // A caller reacts once to what they see: after one reaction, the next waits for the screen
  // to change.
  const bool changed = !firedAt_ || *firedAt_ < Output().size();
  if (changed && !reactions_.empty() && (timeoutMs > 0 || !reactions_.front().whenAsked)) {
    // The fed count moves only here, so output passed over by skipped reads is caught up at the
    // next look.
    seen_.Feed(std::string_view(Output()).substr(fed_));
    fed_ = Output().size();
    if (reactions_.front().test(seen_)) {
      KeyAfter(reactions_.front().delayMs, reactions_.front().reply);
      reactions_.pop_front();
      firedAt_ = Output().size();
    }
  }
  return RecordingTerminal::Read(timeoutMs);
}

std::vector<testsupport::TWait> ReactiveTerminal::Pauses() const {
  std::vector<testsupport::TWait> pauses;
  for (const testsupport::TWait& w : waits) {
    if (w.Pause) pauses.push_back(w);
  }
  return pauses;
}

std::vector<testsupport::TWait> ReactiveTerminal::Frames() const {
  std::vector<testsupport::TWait> frames;
  bool joinable = false;
  for (const testsupport::TWait& w : waits) {
    // A 33 ms frame broken by an ignored key after 15 ms is two waits, 15 and 18, joined here into
    // one of 33. The joinable flag also keeps back() off an empty list.
    if (!w.Pause && joinable && frames.back().OutputSize == w.OutputSize &&
        frames.back().EndMs == w.AtMs) {
      frames.back().EndMs = w.EndMs;
      frames.back().Ms = w.EndMs - frames.back().AtMs;
      continue;
    }
    frames.push_back(w);
    if (!w.Pause) frames.back().Ms = w.EndMs - w.AtMs;
    joinable = !w.Pause;
  }
  return frames;
}

GameBench::GameBench() {
  clock.terminal = &terminal;
  terminal.HangUpWhenDone(false);
  kit.Attach(factory.OpenSocket(3));
  session.MusicOn = true;
}

VirtualScreen GameBench::ScreenAfter(std::size_t outputSize) const {
  return VirtualScreen(std::string_view(terminal.Output()).substr(0, outputSize));
}

VirtualScreen GameBench::ScreenAtPause(int64_t ms, std::size_t nth) const {
  for (const testsupport::TWait& p : terminal.Frames()) {
    // nth drops only at a wait of the right length: for 1, the first match leaves 0 and the second
    // returns.
    if (p.Ms == ms && nth-- == 0) return ScreenAfter(p.OutputSize);
  }
  ADD_FAILURE() << "no such pause of " << ms << " ms";
  return VirtualScreen();
}

std::size_t GameBench::PauseCount(int64_t ms) const {
  std::size_t n = 0;
  for (const testsupport::TWait& p : terminal.Frames()) n += p.Ms == ms;
  return n;
}

std::vector<std::size_t> GameBench::FrameBytes(int64_t ms) const {
  std::vector<std::size_t> frames;
  const std::vector<testsupport::TWait> pauses = terminal.Frames();
  // Sizes 100, 140 and 175 at three such waits in a row give 40 and 35: a run of n waits yields n
  // - 1 values.
  for (std::size_t i = 1; i < pauses.size(); ++i) {
    if (pauses[i].Ms == ms && pauses[i - 1].Ms == ms) {
      frames.push_back(pauses[i].OutputSize - pauses[i - 1].OutputSize);
    }
  }
  return frames;
}

std::size_t GameBench::MaxFrameBytes(int64_t ms) const {
  std::size_t most = 0;
  for (std::size_t bytes : FrameBytes(ms)) most = std::max(most, bytes);
  return most;
}

int GameBench::Sent(std::string_view text) const {
  // Counted as the caller sees it: at each wait, when the text shows and did not at the wait
  // before (the kit sends only what changed, so a text may never go out whole).
  const std::string& out = terminal.Output();
  VirtualScreen screen;
  std::size_t fed = 0;
  bool shown = false;
  int n = 0;
  const auto look = [&](std::size_t size) {
    if (size < fed) return;
    screen.Feed(std::string_view(out).substr(fed, size - fed));
    fed = size;
    const bool now = screen.Contains(text);
    if (now && !shown) ++n;
    shown = now;
  };
  for (const testsupport::TWait& w : terminal.waits) look(w.OutputSize);
  look(out.size());
  return n;
}

int GameBench::StrayControls() const {
  const std::string& out = terminal.Output();
  int stray = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out.compare(i, 3, "\x1b[|") == 0) {
      // Leaves i on the end byte, which the loop then steps past, so it is not counted as stray.
      i = out.find('\x0e', i);  // the music's end
      if (i == std::string::npos) break;
      continue;
    }
    stray += out[i] == '\a' || out[i] == '\t' || out[i] == '\x0e';
  }
  return stray;
}

ScreenTest Showing(std::string_view text) {
  // The test outlives this call, so it keeps its own copy of the text.
  return [t = std::string(text)](const VirtualScreen& screen) { return screen.Contains(t); };
}

ScreenTest CellIs(int column, int row, int cp437, int colour) {
  return [=](const VirtualScreen& screen) {
    return screen.Cp437At(column, row) == cp437 && (colour < 0 || screen.Fg(column, row) == colour);
  };
}

ScreenTest AnyScreen() {
  return [](const VirtualScreen&) { return true; };
}

ScreenTest Both(ScreenTest a, ScreenTest b) {
  return [=](const VirtualScreen& screen) { return a(screen) && b(screen); };
}

ScreenTest MeterShows(int row, int level) {
  // Level 40 is 10 blocks, columns 11 to 20, and dots up to column 35.
  const int blocks = level / 4;
  return [=](const VirtualScreen& screen) {
    if (screen.Text(4, row, 7) != "POWER [") return false;
    for (int i = 0; i < 25; ++i) {
      if (screen.Cp437At(11 + i, row) != (i < blocks ? 219 : 250)) return false;
    }
    return true;
  };
}

ScreenTest MarkerAt(int row, int position) {
  return [=](const VirtualScreen& screen) {
    for (int i = 0; i <= 24; ++i) {
      // Position 9 needs a block at column 20 and none in the other 24 cells. The label is not
      // looked at: a power meter at level 4 passes for position 0.
      if ((screen.Cp437At(11 + i, row) == 219) != (i == position)) return false;
    }
    return true;
  };
}

}  // namespace island
