// Bytes on the wire per animation frame of the six island booth games: each game is played
// through by a scripted caller on a recording connection, and the bytes written between two
// pauses of a frame's length are that frame's cost, set against the lean encoding of the cells
// the frame changed on the caller's screen.
#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_kit.h"
#include "bench/lean_encoding.h"
#include "common/random.h"
#include "doorkit/kit.h"
#include "island/games/games.h"
#include "island/session.h"
#include "tests/support/virtual_screen.h"

namespace {

// One SleepMs call: its length, and how many bytes had been written in all when it began.
// Subtracting the output of two neighbouring pauses gives the bytes sent between them.
struct TPause {
  int64_t ms;
  size_t output;
};

// What the caller does: a key for each prompt, and keys pressed after so many looks (polls)
// during an animation.
struct TCaller {
  std::deque<char> answers;                  // blocking reads, in order; then 'q'
  std::deque<std::pair<int, char>> presses;  // (polls to wait, key), in order
};

// Keeps all output in one string and answers reads from the script. It never moves the clock, so
// time in a game passes only through SleepMs, where PauseClock marks the frames.
class Recorder final : public doorkit::Connection {
 public:
  explicit Recorder(TCaller caller) : caller_(std::move(caller)) {}
  void Write(std::string_view bytes) override { bytes_ += bytes; }
  void Flush() override {}
  doorkit::ReadResult Read(int64_t timeout) override {
    // A read with a positive timeout is taken as a prompt and gets a key at once, never a Timeout.
    // When the script runs out it answers 'q', so that a game still asking can come to an end.
    if (timeout > 0) {
      // Noted before the key is handed over, so the difference between two entries is what the
      // game sent in response to one key.
      reads.push_back(bytes_.size());
      char key = 'q';
      if (!caller_.answers.empty()) {
        key = caller_.answers.front();
        caller_.answers.pop_front();
      }
      return {doorkit::ReadStatus::Byte, static_cast<uint8_t>(key)};
    }
    // Polls are counted only while a press is pending. With {21, ' '} the first 20 polls return
    // Timeout and the 21st delivers the key; the count then starts again from 0 for the next
    // press.
    if (caller_.presses.empty() || ++polls_ < caller_.presses.front().first) {
      return {doorkit::ReadStatus::Timeout, 0};
    }
    const char key = caller_.presses.front().second;
    caller_.presses.pop_front();
    polls_ = 0;
    return {doorkit::ReadStatus::Byte, static_cast<uint8_t>(key)};
  }
  bool Remote() const override { return true; }

  std::string bytes_;
  std::vector<size_t> reads;  // output size at each blocking read

 private:
  TCaller caller_;
  int polls_ = 0;
};

class PauseClock final : public doorkit::Clock {
 public:
  int64_t NowMs() override { return now_; }
  void SleepMs(int64_t ms) override {
    // The size is taken as the pause begins, so it covers what the caller sees during the pause.
    // Sleeps before recorder is set leave no mark.
    if (recorder != nullptr) pauses.push_back({ms, recorder->bytes_.size()});
    now_ += ms;
  }
  doorkit::LocalDateTime LocalNow() override { return {2026, 9, 4, 20, 0, 0}; }
  // Not owned. Play sets it once the kit has taken the connection.
  Recorder* recorder = nullptr;
  std::vector<TPause> pauses;

 private:
  int64_t now_ = 1'000'000;
};

struct TFrameKind {
  const char* name;
  std::vector<int64_t> ms;  // the pause lengths that pace it
};

// The caller's screen at each pause, as the bytes before it left it.
std::vector<bench::TScreenCells> ScreensAtPauses(const PauseClock& clock, const Recorder& rec) {
  std::vector<bench::TScreenCells> screens;
  testsupport::VirtualScreen screen;
  size_t fed = 0;
  for (const TPause& pause : clock.pauses) {
    // Only the bytes since the previous pause are fed. The screen carries over from pause to
    // pause, so each snapshot shows the sum of all output so far.
    screen.Feed(std::string_view(rec.bytes_).substr(fed, pause.output - fed));
    fed = pause.output;
    bench::TScreenCells cells;
    for (int r = 1; r <= bench::TScreenCells::kRows; ++r) {
      for (int c = 1; c <= bench::TScreenCells::kColumns; ++c) {
        const int ch = screen.Cp437At(c, r);
        cells.At(c, r) = {static_cast<uint8_t>(ch < 0 ? '?' : ch),
                          static_cast<uint8_t>(screen.Attr(c, r))};
      }
    }
    cells.column = screen.CursorCol();
    cells.row = screen.CursorRow();
    cells.pen = screen.PenAttr();
    screens.push_back(cells);
  }
  return screens;
}

// Prints one line per frame kind. screens[i] belongs to clock.pauses[i], so the same index gives a
// frame's bytes and the two screens it lies between.
void Report(const char* game, const PauseClock& clock, const Recorder& rec,
            const std::vector<TFrameKind>& kinds) {
  std::printf("%s: %zu bytes for the whole game\n", game, rec.bytes_.size());
  const std::vector<bench::TScreenCells> screens = ScreensAtPauses(clock, rec);
  for (const TFrameKind& kind : kinds) {
    std::vector<size_t> frames;
    size_t lean = 0, over = 0;
    for (size_t i = 1; i < clock.pauses.size(); ++i) {
      const TPause& a = clock.pauses[i - 1];
      const TPause& b = clock.pauses[i];
      const bool paced = std::find(kind.ms.begin(), kind.ms.end(), b.ms) != kind.ms.end();
      // Both pauses must have the same length. A 31 ms tick that follows a 45 ms one is skipped,
      // because its bytes may include the change from one animation to another.
      if (!paced || a.ms != b.ms) continue;
      frames.push_back(b.output - a.output);
      const auto frameLean = static_cast<size_t>(bench::LeanBytes(screens[i - 1], screens[i]));
      lean += frameLean;
      // Adds 1 when the frame sent more than the lean encoding, 0 otherwise.
      over += frames.back() > frameLean;
    }
    // Without this, min_element would be dereferenced on an empty range and the means divided by
    // zero.
    if (frames.empty()) {
      std::printf("  %-24s no frames\n", kind.name);
      continue;
    }
    size_t total = 0;
    for (size_t f : frames) total += f;
    const auto n = static_cast<double>(frames.size());
    std::printf(
        "  %-24s %4zu frames  min %3zu  mean %5.1f  max %3zu bytes;  lean of the changed cells "
        "mean %5.1f, %zu frames over it\n",
        kind.name, frames.size(), *std::min_element(frames.begin(), frames.end()),
        static_cast<double>(total) / n, *std::max_element(frames.begin(), frames.end()),
        static_cast<double>(lean) / n, over);
  }
}

void ReportMoves(const char* game, const Recorder& rec) {
  std::vector<size_t> moves;
  for (size_t i = 1; i < rec.reads.size(); ++i) moves.push_back(rec.reads[i] - rec.reads[i - 1]);
  // One entry is removed below, so at least two are needed for the minimum and the mean to have
  // something to work on.
  if (moves.size() < 2) return;
  moves.pop_back();  // the last read is the quit
  size_t total = 0;
  for (size_t m : moves) total += m;
  std::printf("  %-24s %4zu moves   min %3zu  mean %5.1f  max %3zu bytes\n", "a step in the maze",
              moves.size(), *std::min_element(moves.begin(), moves.end()),
              static_cast<double>(total) / static_cast<double>(moves.size()),
              *std::max_element(moves.begin(), moves.end()));
  (void)game;
}

void Play(const char* name, TCaller caller, const std::function<int(island::TSession&)>& game,
          const std::vector<TFrameKind>& kinds, bool moves = false) {
  PauseClock clock;
  benchkit::NoConnections factory;
  doorkit::Kit kit(clock, factory);
  auto recorder = std::make_unique<Recorder>(std::move(caller));
  // Taken before the unique_ptr is moved away. It stays usable for the reports because kit, which
  // then holds the recorder, lives until the end of Play.
  Recorder* rec = recorder.get();
  kit.Attach(std::move(recorder));
  clock.recorder = rec;
  // A fixed seed, so that the byte counts of two builds can be compared.
  common::Random random(7);
  island::TSession session(kit, random, ".");
  session.player.Luck = 3;
  // The pause lengths listed in main depend on this value: 28 + 3 gives the 31 ms meter tick and
  // 230 + 3 the 233 ms storm tick. Change it and those kinds find no frames.
  session.player.Nerve = 3;
  session.player.Bottles = 0x0FFF;  // no bottle screens
  session.player.Eggs = {1, 1, 1, 1, 1, 1};
  game(session);
  // Output the kit still holds must reach the recorder before the whole game's bytes are counted.
  kit.Flush();
  Report(name, clock, *rec, kinds);
  if (moves) ReportMoves(name, *rec);
}

}  // namespace

int main() {
  // Striker: three swings stopped at 80 (the meter runs 20 ticks each).
  Play("Driftwood Striker", {{}, {{21, ' '}, {21, ' '}, {21, ' '}}}, island::PlayDriftwoodStriker,
       {{"meter tick (28+NERVE ms)", {31}}, {"puck row (45 ms)", {45}}});
  // The five lengths are reported as one kind, yet a frame counts only between two equal ones: 187
  // after 187 does, 165 after 187 does not.
  Play("Shell Game", {{'1', '2', '3', '1', '2'}, {}}, island::PlayShellGame,
       {{"shell flash (half a swap)", {187, 165, 142, 120, 97}}});
  std::deque<std::pair<int, char>> cheers;
  // Sixty presses, each on the third poll after the one before, cover up to 180 polls.
  for (int i = 0; i < 60; ++i) cheers.push_back({3, ' '});
  Play("Crab Derby", {{'2'}, cheers}, island::PlayCrabDerby, {{"race tick (180 ms)", {180}}});
  Play("Bottle Fishing", {{' '}, {{26, ' '}, {13, ' '}, {13, ' '}, {13, ' '}, {13, ' '}}},
       island::PlayBottleFishing,
       {{"drift, 1st pull's reel (25)", {25}},
        {"meter, 2nd pull's reel (29)", {29}},
        {"3rd pull's reel (33 ms)", {33}},
        {"cast flight (20 ms)", {20}}});
  std::deque<std::pair<int, char>> presses;
  // Eighty presses at every fourth poll cover up to 320 polls; after that each poll finds no key.
  for (int i = 0; i < 80; ++i) presses.push_back({4, ' '});
  Play("The Lamp Room", {{}, presses}, island::PlayLampRoom, {{"storm tick (230+NERVE)", {233}}});
  std::deque<char> walk;
  // Six D and six A, twice over: 24 answers before the recorder falls back to 'q'.
  for (char c : std::string("DDDDDDAAAAAADDDDDDAAAAAA")) walk.push_back(c);
  // The maze is measured from prompt to prompt, not by pauses, so it has no frame kinds and sets
  // moves instead.
  Play("The Mirror Grotto", {walk, {}}, island::PlayMirrorGrotto, {}, true);
  return 0;
}
