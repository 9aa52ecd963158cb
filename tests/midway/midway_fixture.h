#pragma once
// A Season One session on the test bench: scripted keys in virtual time, a seeded generator and
// a fresh door directory, with a record of every pause, key wait, key and flush, so a test can
// look at the screen as the caller saw it at any of them.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/random.h"
#include "doorkit/kit.h"
#include "midway/hero_file.h"
#include "midway/player_file.h"
#include "midway/player_record.h"
#include "midway/session.h"
#include "tests/common/file_test_support.h"
#include "tests/support/scripted_terminal.h"
#include "tests/support/virtual_clock.h"
#include "tests/support/virtual_screen.h"

namespace midway {

struct TWait {
  bool Pause;              // a KitDelay; otherwise a read waiting for a key
  int64_t Ms;              // length asked for
  int64_t AtMs;            // virtual time it began
  std::size_t OutputSize;  // bytes written before it
};

// Notes how much had been written at each key wait, each key byte and each flush (the kit
// flushes before every pause and key wait).
class RecordingTerminal : public testsupport::ScriptedTerminal {
 public:
  explicit RecordingTerminal(testsupport::VirtualClock& clock)
      : ScriptedTerminal(clock), clock_(clock) {}
  doorkit::ReadResult Read(int64_t timeoutMs) override;
  void Flush() override;
  void NotePause(int64_t ms) { waits.push_back({true, ms, clock_.NowMs(), Output().size()}); }

  std::vector<TWait> waits;          // pauses and key waits, in order
  std::vector<std::size_t> keys;     // output size when each key byte arrived
  std::vector<std::size_t> flushes;  // output size at each flush that had something new

 private:
  testsupport::VirtualClock& clock_;
};

// The kit's pauses are its only sleeps.
class RecordingClock : public testsupport::VirtualClock {
 public:
  void SleepMs(int64_t ms) override {
    if (terminal != nullptr) terminal->NotePause(ms);
    VirtualClock::SleepMs(ms);
  }
  RecordingTerminal* terminal = nullptr;
};

class MidwayBench {
 public:
  // Keys further apart than any pause of the midway, so each is read by its own key wait.
  static constexpr int64_t kKeyGapMs = 10'000;
  static constexpr int64_t Start() { return testsupport::VirtualClock::kStartMs; }

  // Nothing attached yet: the kit's start-up, AttachCaller or the test attaches a connection.
  explicit MidwayBench(uint64_t seed);
  virtual ~MidwayBench() = default;
  MidwayBench(const MidwayBench&) = delete;
  MidwayBench& operator=(const MidwayBench&) = delete;

  // A caller on a socket who, once the script has run out, just sits there: the kit would end
  // the visit as soon as the line drops, even with keys still queued, and a forgotten test
  // runs into the idle limit instead.
  void AttachCaller();

  // Each key (an escape sequence counts as one) is due a while after the one before.
  void Press(std::string_view keys);
  void PressSequence(std::string_view bytes);

  // Everything drawn so far (flushed first, as the caller would see it at the next wait), and
  // the music sequences sent so far, in order.
  testsupport::VirtualScreen Screen() {
    kit.Flush();
    return testsupport::ScreenOf(terminal);
  }
  std::vector<std::string> Music() { return Screen().Music(); }
  // The screen as the caller saw it when the nth key byte (0 = the first) arrived.
  testsupport::VirtualScreen ScreenAtKey(std::size_t nth) const;
  std::size_t KeysRead() const { return terminal.keys.size(); }
  // How many key waits had the text somewhere on the screen.
  int KeyWaitsShowing(std::string_view text) const;
  // The first screen the caller saw with the text on it (all blank if there was none).
  testsupport::VirtualScreen FirstScreenShowing(std::string_view text) const;

  const std::vector<TWait>& Waits() const { return terminal.waits; }
  // All pauses, and the pauses of one length, in order.
  std::vector<TWait> Pauses() const;
  std::vector<TWait> PausesOf(int64_t ms) const;
  bool PausedFor(int64_t ms) const { return !PausesOf(ms).empty(); }
  // The screen as it stood during a wait.
  testsupport::VirtualScreen ScreenDuring(const TWait& wait) const;
  // The screen when the game began its nth pause of ms milliseconds (0 = the first).
  testsupport::VirtualScreen ScreenAtPause(int64_t ms, std::size_t nth = 0) const;
  // The screen at virtual time ms: what was written before the last wait begun by then.
  testsupport::VirtualScreen ScreenAt(int64_t ms) const;
  // How often a text was written (a message shown once, an egg screen never).
  static int Count(std::string_view text, std::string_view what);

  // The door directory's player and hero files.
  std::vector<TMidwayPlayer> StoredPlayers();
  TMidwayPlayer StoredPlayer(int slot = 0);
  std::vector<TMidwayHero> StoredHeroes();
  void WriteRecords(const std::vector<TMidwayPlayer>& players);
  void WriteHeroes(const std::vector<TMidwayHero>& heroes);

  testfiles::TempDir dir;
  RecordingClock clock;
  RecordingTerminal terminal{clock};
  testsupport::ScriptedFactory factory{terminal};
  doorkit::Kit kit{clock, factory};
  common::Random random;
  TSession session{kit, random, dir.path()};
};

// The caller Pat, on file, at the other end of a socket.
class MidwayTest : public ::testing::Test, public MidwayBench {
 protected:
  static constexpr uint64_t kSeed = 7;
  MidwayTest();
};

// A booth game on its own: music on, and no record on file, so nothing is saved.
class BoothBench : public MidwayBench {
 public:
  explicit BoothBench(uint64_t seed) : MidwayBench(seed) {
    AttachCaller();
    session.MusicOn = true;
  }
};

// The first seed whose draws satisfy want (given a generator seeded alike), so a test picks
// the game it needs without depending on the generator's exact numbers.
template <typename Want>
uint64_t SeedWhere(Want want) {
  for (uint64_t seed = 1;; ++seed) {
    common::Random probe(seed);
    if (want(probe)) return seed;
  }
}

}  // namespace midway
