// Bytes on the wire for a whole Season One visit, against a lean encoding of what the caller
// sees: every whole screen (from its clear to its first wait) and every animation frame (from
// one wait to the next). Then the CPU time of the same visit, replayed without the measuring.
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/lean_encoding.h"
#include "common/random.h"
#include "doorkit/kit.h"
#include "midway/boards/boards.h"
#include "midway/files/player_file.h"
#include "midway/final/final_night.h"
#include "midway/lot/booth_flow.h"
#include "midway/lot/booths.h"
#include "midway/lot/menu.h"
#include "midway/shell/config.h"
#include "midway/shell/shell.h"
#include "tests/support/virtual_clock.h"
#include "tests/support/virtual_screen.h"

namespace {

using bench::TScreenCells;

// Virtual time from one key to the next. Frames that run in between are drawn without the caller
// interfering.
constexpr int64_t kKeyGapMs = 1'500;
// The visit in order, one key for each time the menu asks. The last index is 9, so 'Q' is repeated
// if the menu asks again after that.
constexpr const char* kMenuKeys = "I123456FHQ";
// Text whose presence on the screen means the menu is showing. Both the phase labels and the
// choice of keys depend on it.
constexpr const char* kMenuMarker = "[Q] Leave the midway";

// The state at one wait. The bytes between the outputEnd of two neighbouring marks are what was
// sent from one wait to the next, and screen is the result the caller saw.
struct TWaitMark {
  std::size_t outputEnd;
  std::string phase;
  TScreenCells screen;
};

// The caller: takes everything the kit writes and hands out a key every kKeyGapMs of virtual
// time. Deciding, it picks the key from what the screen shows and notes what was on screen at
// every wait; replaying, it hands out the keys it is given at the same virtual times.
class VisitBot final : public doorkit::Connection {
 public:
  explicit VisitBot(testsupport::VirtualClock& clock) : clock_(clock) {}

  void Write(std::string_view bytes) override { output.append(bytes); }
  void Flush() override {}
  bool Remote() const override { return true; }

  doorkit::ReadResult Read(int64_t timeoutMs) override {
    // A read with no timeout is a mere poll: it neither ends a frame nor moves the clock.
    if (timeoutMs > 0) NoteWait();
    const int64_t due = DueMs();
    if (clock_.NowMs() < due && timeoutMs > 0) {
      // Time jumps to the end of the timeout or to the next key, whichever is sooner. Right after
      // a key, a 200 ms read advances 200 ms and returns Timeout; a 5,000 ms read advances 1,500
      // ms and returns a key.
      clock_.AdvanceTo(std::min(clock_.NowMs() + timeoutMs, due));
    }
    if (clock_.NowMs() < due) return {doorkit::ReadStatus::Timeout, 0};
    return {doorkit::ReadStatus::Byte, NextKey()};
  }

  // Reached from timed reads and from BotClock::SleepMs, so either kind of wait closes a frame. A
  // replay returns at once, which keeps the screen emulation out of the CPU figures.
  void NoteWait() {
    if (!deciding) return;
    FeedScreen();
    // Done before the mark is stored, so that the first wait on the menu already carries its name.
    // The other phases are set by PlayVisit, and "help" by Decide.
    if (screen_.Contains(kMenuMarker)) phase = "menu";
    waits.push_back({output.size(), phase, Snapshot()});
  }

  bool deciding = true;
  std::string phase = "title";
  std::string output;
  std::vector<TWaitMark> waits;
  std::vector<std::pair<int64_t, uint8_t>> keys;  // virtual time and key, as handed out

 private:
  void FeedScreen() {
    // fed_ marks how far the screen has read the output, so no byte is fed twice.
    screen_.Feed(std::string_view(output).substr(fed_));
    fed_ = output.size();
  }

  TScreenCells Snapshot() const {
    TScreenCells cells;
    for (int r = 1; r <= TScreenCells::kRows; ++r) {
      for (int c = 1; c <= TScreenCells::kColumns; ++c) {
        const int ch = screen_.Cp437At(c, r);
        cells.At(c, r) = {static_cast<uint8_t>(ch < 0 ? '?' : ch),
                          static_cast<uint8_t>(screen_.Attr(c, r))};
      }
    }
    cells.column = screen_.CursorCol();
    cells.row = screen_.CursorRow();
    cells.pen = screen_.PenAttr();
    return cells;
  }

  uint8_t NextKey() {
    uint8_t key = 0;
    if (deciding) {
      // A poll can also hand out a key, and it makes no mark, so the screen may be behind the
      // output at this point.
      FeedScreen();
      key = Decide();
      keys.emplace_back(clock_.NowMs(), key);
    } else {
      // Keys go out strictly in the recorded order. DueMs returns INT64_MAX after the last one, so
      // Read times out before this could run past the end.
      key = keys.at(replayed_++).second;
    }
    // Used while deciding; a replay takes its times from keys instead.
    nextDueMs_ = clock_.NowMs() + kKeyGapMs;
    return key;
  }

  int64_t DueMs() const {
    if (deciding) return nextDueMs_;
    return replayed_ < keys.size() ? keys[replayed_].first : INT64_MAX;
  }

  // The menu is recognised by what is on the screen, the games by the phase their route has set.
  // So the booth names compared here must match the labels in kBoothTable.
  uint8_t Decide() {
    if (screen_.Contains(kMenuMarker)) {
      const char key = kMenuKeys[std::min<std::size_t>(menuKey_, 9)];
      ++menuKey_;
      // Help has no wrapped route in PlayVisit that could name it, so the phase is set with the
      // key.
      if (key == 'I') phase = "help";
      return static_cast<uint8_t>(key);
    }
    // Never set back to 0, so where a game enters its cycle depends on the keys pressed before it.
    // A count of 7 gives '3' in Balloon Darts (7 % 5 = 2) and '8' in Whack-A-Mole.
    ++gameKey_;
    if (phase == "Balloon Darts") return static_cast<uint8_t>('1' + gameKey_ % 5);
    if (phase == "Whack-A-Mole") return static_cast<uint8_t>('1' + gameKey_ % 9);
    if (phase == "Fun House Maze") return static_cast<uint8_t>("DDSSDSDWDSSA"[gameKey_ % 12]);
    return ' ';
  }

  testsupport::VirtualClock& clock_;
  testsupport::VirtualScreen screen_;
  std::size_t fed_ = 0;
  std::size_t menuKey_ = 0;
  std::size_t replayed_ = 0;
  int gameKey_ = 0;
  int64_t nextDueMs_ = 0;
};

class BotClock final : public testsupport::VirtualClock {
 public:
  void SleepMs(int64_t ms) override {
    // Marked before the time passes: the output so far is what stays on the screen during the
    // sleep.
    if (bot != nullptr) bot->NoteWait();
    VirtualClock::SleepMs(ms);
  }
  // Left null on the replay clocks, whose sleeps then only move the time.
  VisitBot* bot = nullptr;
};

class NoFactory final : public doorkit::ConnectionFactory {
 public:
  std::unique_ptr<doorkit::Connection> OpenSocket(int64_t) override { return nullptr; }
  std::unique_ptr<doorkit::Connection> OpenStdio() override { return nullptr; }
  std::unique_ptr<doorkit::Connection> OpenConsole() override { return nullptr; }
  void Console(std::string_view) override {}
};

// One whole visit: title, the menu's help, every booth, Final Night, the boards, goodbye.
void PlayVisit(VisitBot& bot, BotClock& clock, const std::filesystem::path& dir) {
  // Each visit starts from an empty directory. Files left by an earlier visit could change what is
  // drawn, and a replay would no longer match.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  NoFactory factory;
  doorkit::Kit kit(clock, factory);
  // The kit takes ownership of its connection, while the bot's records are needed after the kit is
  // gone. This thin object is handed over in its place.
  struct Forward final : doorkit::Connection {
    explicit Forward(VisitBot& b) : bot(b) {}
    void Write(std::string_view bytes) override { bot.Write(bytes); }
    void Flush() override { bot.Flush(); }
    doorkit::ReadResult Read(int64_t ms) override { return bot.Read(ms); }
    bool Remote() const override { return true; }
    VisitBot& bot;
  };
  kit.Attach(std::make_unique<Forward>(bot));
  // A whole day, 86,400 seconds, so that the virtual time of the visit fits into the caller's
  // allowance.
  kit.DropInfo.SecondsAllowed = 24 * 3600;
  // The recorded keys fit only the same course of events, so the seed has to be the same in each
  // visit.
  common::Random random(20260806);
  midway::TSession s(kit, random, dir);
  s.config = midway::LoadConfig(dir);
  s.config.TicketsPerDay = 99;
  midway::LoadPlayer(s, "Bench Caller");
  // Opens the booths and Final Night on the loaded record; the save below puts the same state into
  // the file before the visit begins.
  for (auto& open : s.player.BoothOpen) open = 1;
  s.player.FinalUnlocked = 1;
  midway::SavePlayer(s);

  bot.phase = "title";
  midway::TitleScreen(s);
  midway::TMidwayRoutes routes = midway::DefaultRoutes();
  for (int booth = 1; booth <= midway::kBooths; ++booth) {
    // Copied before the slot is overwritten. A wrapper that looked the game up in routes when
    // called would find itself and recurse. The lambda holds game and name by value because both
    // end with this pass of the loop.
    const midway::BoothGame game = routes.Booths[booth - 1];
    const std::string name = midway::kBoothTable[booth - 1].Label;
    routes.Booths[booth - 1] = [&bot, game, name](midway::TSession& session) {
      bot.phase = name;
      const int score = game(session);
      // PrintFrames leaves out phases containing "result", so what follows the game does not count
      // as animation.
      bot.phase = name + " result";
      return score;
    };
  }
  routes.FinalNight = [&bot](midway::TSession& session) {
    bot.phase = "Final Night";
    midway::FinalNight(session);
  };
  routes.ShowBoards = [&bot](midway::TSession& session) {
    bot.phase = "boards";
    midway::ShowBoards(session);
  };
  midway::MenuLoop(s, routes);
  bot.phase = "goodbye";
  midway::GoodbyeScreen(s);
  kit.KitShutdown();
}

double CpuMs() {
  timespec t{};
  // CPU time of the process, which does not grow while it is blocked. Only differences between two
  // calls are used.
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct TRow {
  int count = 0;
  long sent = 0, lean = 0;
  double worst = 0;
  // maxLean is the lean size of the frame that set maxSent, not the largest lean size.
  long maxSent = 0, maxLean = 0;
  int over = 0;  // frames that sent more than their lean encoding
};

// Looks in each stretch between two waits for a clear and compares what follows it with the lean
// size of the screen at the wait. Stretches without a clear are left to PrintFrames.
void PrintScreens(const VisitBot& bot) {
  std::map<std::string, TRow> rows;
  std::vector<std::string> order;
  std::map<std::string, int> seen;
  std::size_t start = 0;
  for (const TWaitMark& w : bot.waits) {
    const std::string_view segment =
        std::string_view(bot.output).substr(start, w.outputEnd - start);
    // The last clear counts: anything drawn before it was wiped again before the caller had a wait
    // to see it.
    const std::size_t clear = segment.rfind("\x1b[2J");
    if (clear != std::string_view::npos) {
      std::size_t from = clear;
      // A colour set for the clear itself belongs to the screen.
      if (from >= 2 && segment[from - 1] == 'm') {
        // With ESC[0m right before the clear, this moves the start back four bytes to the ESC of
        // the colour sequence.
        const std::size_t esc = segment.rfind('\x1b', from - 1);
        if (esc != std::string_view::npos) from = esc;
      }
      const long sent = static_cast<long>(segment.size() - from);
      const long lean = bench::LeanScreenBytes(w.screen);
      // Screens are numbered within their phase, giving "title #1", "title #2". The menu is the
      // exception: its many showings share one row.
      std::string name = w.phase + " #" + std::to_string(++seen[w.phase]);
      if (w.phase == "menu") name = "menu";
      // The map sorts by name, so order keeps the sequence of first appearance. The test must come
      // before rows[name], which creates the entry.
      if (!rows.count(name)) order.push_back(name);
      TRow& row = rows[name];
      ++row.count;
      row.sent += sent;
      row.lean += lean;
      // lean is never 0, as LeanScreenBytes counts at least the four bytes of the clear.
      row.worst = std::max(row.worst, static_cast<double>(sent) / lean);
    }
    start = w.outputEnd;
  }
  std::printf("\nWhole screens (from the clear to the first wait)\n");
  std::printf("| %-24s | %5s | %7s | %7s | %5s | %5s |\n", "screen", "times", "sent B", "lean B",
              "ratio", "worst");
  std::printf("|---|---|---|---|---|---|\n");
  for (const std::string& name : order) {
    const TRow& r = rows[name];
    std::printf("| %-24s | %5d | %7ld | %7ld | %5.3f | %5.3f |\n", name.c_str(), r.count, r.sent,
                r.lean, static_cast<double>(r.sent) / r.lean, r.worst);
  }
}

std::string Escaped(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if (u == 27) {
      out += "ESC";
    } else if (u < 32 || u >= 127) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "<%02x>", u);
      out += hex;
    } else {
      out += c;
    }
  }
  return out;
}

bool showOver = false;  // --show-over: print every frame that sends more than its lean encoding

void PrintFrames(const VisitBot& bot) {
  std::map<std::string, TRow> rows;
  std::vector<std::string> order;
  TRow ringMoves;
  std::size_t start = 0;
  const TScreenCells* before = nullptr;
  for (const TWaitMark& w : bot.waits) {
    const std::string_view segment =
        std::string_view(bot.output).substr(start, w.outputEnd - start);
    const bool game = w.phase != "menu" && w.phase != "title" && w.phase != "goodbye" &&
                      w.phase != "boards" && w.phase.find("result") == std::string::npos;
    // The first mark has nothing to compare with, a stretch with a clear is a whole screen, and
    // one that changes no visible cell is not a frame.
    if (before != nullptr && game && segment.find("\x1b[2J") == std::string_view::npos &&
        bench::ChangedCells(*before, w.screen) > 0) {
      const long sent = static_cast<long>(segment.size());
      const long lean = bench::LeanBytes(*before, w.screen);
      // Exactly two changed cells are taken as the ring leaving one cell and appearing in another.
      // Such a frame is listed when it takes more than 6 bytes, even if it is no longer than its
      // lean encoding.
      const bool ringMove = w.phase == "Ring Toss" && bench::ChangedCells(*before, w.screen) == 2;
      if (showOver && (sent > lean || (ringMove && sent > 6))) {
        std::printf("%s: %ld > %ld: %s\n", w.phase.c_str(), sent, lean, Escaped(segment).c_str());
      }
      if (!rows.count(w.phase)) order.push_back(w.phase);
      // A ring move is added to two rows, its own and that of Ring Toss as a whole, so the two
      // must not be summed.
      for (TRow* row :
           {&rows[w.phase], w.phase == "Ring Toss" && bench::ChangedCells(*before, w.screen) == 2
                                ? &ringMoves
                                : nullptr}) {
        if (row == nullptr) continue;
        ++row->count;
        row->sent += sent;
        row->lean += lean;
        row->over += sent > lean;
        if (sent > row->maxSent) {
          row->maxSent = sent;
          row->maxLean = lean;
        }
      }
    }
    // Points into bot.waits, which does not change here. It moves on after skipped stretches too,
    // so a frame is compared with the wait directly before it.
    before = &w.screen;
    start = w.outputEnd;
  }
  std::printf("\nAnimation frames (from one wait to the next, no clear in between)\n");
  std::printf("| %-24s | %6s | %8s | %8s | %10s | %14s |\n", "game", "frames", "sent B", "lean B",
              "over lean", "largest (lean)");
  std::printf("|---|---|---|---|---|---|\n");
  auto print = [](const std::string& name, const TRow& r) {
    std::printf("| %-24s | %6d | %8ld | %8ld | %10d | %6ld (%5ld) |\n", name.c_str(), r.count,
                r.sent, r.lean, r.over, r.maxSent, r.maxLean);
  };
  for (const std::string& name : order) print(name, rows[name]);
  print("Ring Toss: ring moves", ringMoves);
}

}  // namespace

int main(int argc, char** argv) {
  int replays = 21;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--show-over") {
      showOver = true;
    } else {
      // Text that is not a number gives 0 and is raised to 1, so cpu below is never empty.
      replays = std::max(1, std::atoi(argv[i]));
    }
  }
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("wire_bytes_" + std::to_string(::getpid()));

  BotClock clock;
  VisitBot bot(clock);
  clock.bot = &bot;
  // This visit decides the keys and collects the marks, so it has to come before the reports and
  // the replays.
  PlayVisit(bot, clock, dir);
  std::printf("A whole visit: %zu bytes sent, %zu waits, %zu keys\n", bot.output.size(),
              bot.waits.size(), bot.keys.size());
  PrintScreens(bot);
  PrintFrames(bot);

  std::vector<double> cpu;
  for (int i = 0; i < replays; ++i) {
    BotClock replayClock;
    VisitBot replay(replayClock);
    replay.deciding = false;
    // Keys and their virtual times come from the first visit, so a replay needs no screen to
    // choose by.
    replay.keys = bot.keys;
    // The measured span covers all of PlayVisit, including emptying the directory and the player
    // file work.
    const double before = CpuMs();
    PlayVisit(replay, replayClock, dir);
    cpu.push_back(CpuMs() - before);
    // Only the lengths are compared. A difference means the replay took another course, and its
    // time belongs to another visit.
    if (replay.output.size() != bot.output.size()) std::printf("replay %d differs!\n", i);
  }
  // Sorted, the minimum is at the front and the median in the middle: index 10 of 21. With an even
  // number it is the upper of the two middle values.
  std::sort(cpu.begin(), cpu.end());
  std::printf("\nCPU of a whole visit (%d replays): min %.2f ms, median %.2f ms\n", replays,
              cpu.front(), cpu[cpu.size() / 2]);
  std::filesystem::remove_all(dir);
  return 0;
}
