// Season Three's files at the sizes a long-lived BBS reaches: finding the last caller of
// 100,000 in jmb3play.dat, and reading a legacy.txt of 100,000 lines for the rail and Jim.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>
#include <string>

#include "common/random.h"
#include "doorkit/kit.h"
#include "island/files/player_codec.h"
#include "island/files/player_file.h"
#include "island/legacy/legacy_store.h"

namespace {

constexpr int kRecords = 100'000;

// The file layer needs a kit only for its clock; nobody is connected.
class NoConnections : public doorkit::ConnectionFactory {
 public:
  std::unique_ptr<doorkit::Connection> OpenSocket(int64_t) override { return nullptr; }
  std::unique_ptr<doorkit::Connection> OpenStdio() override { return nullptr; }
  std::unique_ptr<doorkit::Connection> OpenConsole() override { return nullptr; }
  void Console(std::string_view) override {}
};

// clock and factory stand before kit because members are built in declaration order and kit is
// constructed from both.
struct Door {
  // The process id keeps two runs at the same time apart. Both benchmarks use the same name within
  // one process, which works because each Door removes the directory before the next one is built.
  Door() : dir(std::filesystem::temp_directory_path() / ("island_bench_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir);
  }
  ~Door() { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
  doorkit::SystemClock clock;
  NoConnections factory;
  doorkit::Kit kit{clock, factory};
  common::Random random;
};

std::string CallerName(int i) { return "Caller Number " + std::to_string(i); }

void FindTheLastOf100000(benchmark::State& state) {
  Door door;
  {
    // The stream lives in its own block so that it is closed, and the last records written out,
    // before the session looks for them.
    std::ofstream out(island::PlayerFilePath(door.dir), std::ios::binary);
    for (int i = 0; i < kRecords; ++i) {
      const island::PlayerBytes bytes = island::EncodePlayer(island::NewPlayer(CallerName(i), 20260904));
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
  }
  island::TSession session(door.kit, door.random, door.dir);
  for (auto _ : state) {
    // "Caller Number 99999" was written last, so a search from the front has to pass the other
    // 99,999 records.
    island::LoadOrCreatePlayer(session, CallerName(kRecords - 1));
    benchmark::DoNotOptimize(session.PlayerSlot);
  }
  // Slots count from 0, so the right answer is 99,999. Any other slot turns the timing into an
  // error, since it would belong to a different search.
  if (session.PlayerSlot != kRecords - 1) state.SkipWithError("the last caller was not found");
}
BENCHMARK(FindTheLastOf100000)->Unit(benchmark::kMillisecond);

void ReadLegacyOf100000Lines(benchmark::State& state) {
  Door door;
  {
    std::ofstream out(island::LegacyTextPath(door.dir), std::ios::binary);
    const char* kinds[] = {"RAIL", "JIM", "BOOTH3"};
    for (int i = 0; i < kRecords; ++i) {
      // The kinds take turns, so RAIL gets 33,334 lines (i = 0, 3, ... 99,999) and the other two
      // 33,333 each. The entries of one kind are therefore spread over the whole file.
      out << kinds[i % 3] << '|' << CallerName(i) << "|2026-09-04|a line of some forty characters or so " << i
          << '\n';
    }
  }
  island::TSession session(door.kit, door.random, door.dir);
  for (auto _ : state) {
    // One pass gives the rail's twelve and Jim's lines.
    const island::TLegacyIndex legacy = island::LoadLegacy(session);
    for (int k = 0; k < 12; ++k) benchmark::DoNotOptimize(legacy.Newest(island::kCarvedRail, k));
    // Indexes start at 0, as in the rail's loop, so Count - 1 is the far end of Jim's lines. It
    // needs at least one JIM line, which the file above provides.
    benchmark::DoNotOptimize(legacy.Newest(island::kTaughtJim, legacy.Count(island::kTaughtJim) - 1));
  }
}
BENCHMARK(ReadLegacyOf100000Lines)->Unit(benchmark::kMillisecond);

}  // namespace
