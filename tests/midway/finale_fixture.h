#pragma once
// The boards and Final Night on the test bench: the caller on the local console, a line that
// drops on cue, and Final Night's rounds planned in virtual time.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/random.h"
#include "doorkit/connection.h"
#include "midway/games/high_striker.h"
#include "midway/lot/random_seed.h"
#include "midway/shell/session.h"
#include "tests/midway/midway_fixture.h"
#include "tests/support/scripted_terminal.h"

namespace midway {

// The caller's line drops at a virtual time: from then on every read finds it closed. Keys
// scripted before that time arrive as usual (the terminal should not hang up by itself).
class LineDropsAt : public doorkit::Connection {
 public:
  LineDropsAt(std::unique_ptr<doorkit::Connection> line, doorkit::Clock& clock, int64_t dropMs)
      : line_(std::move(line)), clock_(clock), dropMs_(dropMs) {}
  void Write(std::string_view bytes) override { line_->Write(bytes); }
  void Flush() override { line_->Flush(); }
  doorkit::ReadResult Read(int64_t timeoutMs) override {
    const int64_t left = dropMs_ - clock_.NowMs();
    if (left <= 0) return {doorkit::ReadStatus::Closed, 0};
    const doorkit::ReadResult r = line_->Read(std::min(timeoutMs, left));
    if (r.status == doorkit::ReadStatus::Timeout && clock_.NowMs() >= dropMs_) {
      return {doorkit::ReadStatus::Closed, 0};
    }
    return r;
  }
  bool Pause(int64_t ms, doorkit::Clock& clock) override {
    const int64_t left = dropMs_ - clock_.NowMs();
    if (left <= ms) {
      clock.SleepMs(std::max<int64_t>(left, 0));
      return false;
    }
    return line_->Pause(ms, clock);
  }
  bool Remote() const override { return line_->Remote(); }

 private:
  std::unique_ptr<doorkit::Connection> line_;
  doorkit::Clock& clock_;
  int64_t dropMs_;
};

class FinaleTest : public ::testing::Test, public MidwayBench {
 protected:
  FinaleTest() : MidwayBench(20260806) {
    terminal.SetRemote(false);
    kit.Attach(factory.OpenConsole());
    session.player.Name = "Pat";
    session.player.BoothOpen[0] = 1;
  }

  // The caller's record as the only record on file, at slot 0.
  void SaveCallerToFile() {
    WriteRecords({session.player});
    session.PlayerSlot = 0;
  }

  // From now on the line drops at the virtual time given.
  void DropLineAt(int64_t ms) {
    terminal.HangUpWhenDone(false);
    kit.Attach(std::make_unique<LineDropsAt>(factory.OpenConsole(), clock, ms));
  }

  // The generator as Final Night reseeds it when it starts at the present virtual time.
  common::Random ReseededNow() {
    common::Random copy;
    TSession probe(kit, copy, dir.path());
    ReseedRandom(probe);
    return copy;
  }
};

// Plans the keys of a Final Night in virtual time. Frame waits run in 20 ms steps, so the
// ring's 30 ms frames last 40 ms, the ducks' 62/54/46 ms frames 80/60/60 ms and the swing's
// 38 ms frames 40 ms; a key ends its frame at once.
class FinalNightScript {
 public:
  static constexpr int kRingFrameMs = 40;
  static constexpr int kSwingFrameMs = 40;
  static int DuckFrameMs(int duck) { return ((70 - 8 * duck) + 19) / 20 * 20; }

  FinalNightScript(testsupport::ScriptedTerminal& terminal, int64_t now)
      : terminal_(terminal), now_(now) {}

  // A key at a prompt that waits without a time limit.
  void AnyKey() { Press("x", 100); }
  // The one ring, thrown while it passes the column on its first way right (8-68).
  void RingAt(int column) {
    Press(" ", kRingFrameMs * (column - 8) + 10);
    now_ += 3 * 60 + 1200;
  }
  // One shot per duck at the column it has reached, or none (0).
  void Ducks(int first, int second, int third) {
    const int columns[] = {first, second, third};
    for (int duck = 1; duck <= 3; ++duck) {
      const int frame = DuckFrameMs(duck);
      const int column = columns[duck - 1];
      if (column == 0) {
        now_ += 68 * frame;
        continue;
      }
      Press(" ", frame * (column - 6) + 10);
      now_ += 300;
      if (column < 37 || column > 41) now_ += frame * (73 - column);
    }
    now_ += 800;
  }
  // The swing stopped in its frame k (frame 0 shows power 0).
  void SwingAtFrame(int frame) {
    Press(" ", kSwingFrameMs * frame + 10);
    now_ += 1200;
  }
  // A whole night up to the reckoning's key: intro, ring, ducks, swing.
  void Rounds(int ringColumn, int duck1, int duck2, int duck3, int swingFrame) {
    AnyKey();
    RingAt(ringColumn);
    Ducks(duck1, duck2, duck3);
    SwingAtFrame(swingFrame);
  }
  int64_t Now() const { return now_; }

 private:
  void Press(const char* key, int64_t after) {
    now_ += after;
    terminal_.KeyAt(now_, key);
  }

  testsupport::ScriptedTerminal& terminal_;
  int64_t now_;
};

// The swing meter replayed with a copy of the generator it will use: the power it shows in
// each frame, frame 0 first.
inline std::vector<int> SwingPowers(common::Random random, int frames) {
  std::vector<int> powers;
  int power = 0;
  int direction = 1;
  for (int frame = 0; frame < frames; ++frame) {
    powers.push_back(power);
    StepMeter(power, direction, 2 + random.Below(kFinalNightSwing.StepSpread));
  }
  return powers;
}

// The first frame whose power is at least the given one.
inline int SwingFrameAtLeast(const common::Random& random, int power) {
  const std::vector<int> powers = SwingPowers(random, 200);
  for (size_t frame = 0; frame < powers.size(); ++frame) {
    if (powers[frame] >= power) return static_cast<int>(frame);
  }
  return -1;
}

}  // namespace midway
