// Bytes one Ring Toss frame sends: the ring's sweep over the bottles, frame by frame, as a
// remote caller's line carries it (the board before the first frame is counted apart).
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_kit.h"
#include "common/random.h"
#include "doorkit/kit.h"
#include "midway/lot/booths.h"
#include "midway/shell/session.h"

namespace {

constexpr int kFrames = 60;  // frames measured: the ring crosses most of the counter

struct Enough {};

// Every timed read is a frame's wait: what was written since the last one is that frame.
class FrameRecorder final : public doorkit::Connection {
 public:
  explicit FrameRecorder(benchkit::FixedClock& clock) : clock_(clock) {}
  void Write(std::string_view bytes) override { bytes_ += bytes; }
  void Flush() override {}
  doorkit::ReadResult Read(int64_t timeoutMs) override {
    if (timeoutMs > 0) {
      if (bytes_.size() > mark_) {
        sent_.push_back(bytes_.substr(mark_));
        mark_ = bytes_.size();
      }
      if (sent_.size() > kFrames) throw Enough{};
      clock_.SleepMs(timeoutMs);
    }
    return {doorkit::ReadStatus::Timeout, 0};
  }
  bool Remote() const override { return true; }

  std::vector<std::string> sent_;  // the board, then one entry per frame

 private:
  benchkit::FixedClock& clock_;
  std::string bytes_;
  size_t mark_ = 0;
};

std::string Shown(const std::string& bytes) {
  std::string shown;
  for (const char c : bytes) {
    if (c == '\x1b') {
      shown += "ESC";
    } else if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
      shown += hex;
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace

int main() {
  benchkit::FixedClock clock;
  benchkit::NoConnections factory;
  doorkit::Kit kit(clock, factory);
  auto recorder = std::make_unique<FrameRecorder>(clock);
  FrameRecorder* rec = recorder.get();
  kit.Attach(std::move(recorder));
  common::Random random(1);
  midway::TSession session(kit, random, ".");
  try {
    midway::RingToss(session);
  } catch (const Enough&) {
  }
  if (rec->sent_.size() < 2) {
    std::printf("ring toss: no frames recorded\n");
    return 1;
  }
  std::vector<size_t> sizes;
  for (size_t i = 1; i < rec->sent_.size(); ++i) sizes.push_back(rec->sent_[i].size());
  std::vector<size_t> sorted = sizes;
  std::sort(sorted.begin(), sorted.end());
  size_t total = 0;
  for (size_t n : sizes) total += n;
  std::printf(
      "ring toss: the board %zu bytes; one frame of the sweep %zu bytes typically "
      "(median of %zu frames; %zu..%zu, mean %.1f)\n",
      rec->sent_[0].size(), sorted[sorted.size() / 2], sizes.size(), sorted.front(), sorted.back(),
      static_cast<double>(total) / static_cast<double>(sizes.size()));
  std::printf("a typical frame: %s\n", Shown(rec->sent_[sizes.size() / 2 + 1]).c_str());
  return 0;
}
