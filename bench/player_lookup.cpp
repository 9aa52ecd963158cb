// LoadPlayer for the last of 100,000 callers: the whole look-up of a visit's start, the lock
// and the file included, in a door directory on the real file system.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/bench_kit.h"
#include "common/name_match.h"
#include "common/random.h"
#include "common/record_file.h"
#include "common/record_io.h"
#include "midway/files/player_file.h"
#include "midway/shell/session.h"

namespace {

constexpr int kCallers = 100'000;

// A door directory holding jambplay.dat with kCallers records, "caller0" first.
class DoorDir {
 public:
  DoorDir() {
    path_ = std::filesystem::temp_directory_path() / ("jamb_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(path_);
    std::ofstream out(midway::PlayerFilePath(path_), std::ios::binary | std::ios::trunc);
    for (int i = 0; i < kCallers; ++i) {
      midway::TMidwayPlayer player;
      midway::NewPlayer(player, "caller" + std::to_string(i), benchkit::kToday);
      const midway::PlayerBytes bytes = midway::EncodePlayer(player);
      out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
  }
  ~DoorDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void LoadPlayerLastOf100000(benchmark::State& state) {
  static const DoorDir dir;
  benchkit::FixedClock clock;
  benchkit::NoConnections factory;
  doorkit::Kit kit(clock, factory);
  common::Random random(1);
  midway::TSession session(kit, random, dir.Path());
  const std::string last = "caller" + std::to_string(kCallers - 1);
  for (auto _ : state) {
    midway::LoadPlayer(session, last);
    benchmark::DoNotOptimize(session.PlayerSlot);
  }
  if (session.PlayerSlot != kCallers - 1) state.SkipWithError("the last caller was not found");
}
BENCHMARK(LoadPlayerLastOf100000)->Unit(benchmark::kMillisecond);

// For comparison, the way the file used to be searched: one seek and one read per record.
void RecordAtATimeLastOf100000(benchmark::State& state) {
  static const DoorDir dir;
  const std::string last = "caller" + std::to_string(kCallers - 1);
  for (auto _ : state) {
    common::RecordFile file(midway::PlayerFilePath(dir.Path()), midway::kPlayerRecordSize);
    file.Open(common::RecordOpen::ReadOnly);
    const int64_t count = file.Count();
    midway::PlayerBytes bytes{};
    int64_t found = -1;
    for (int64_t slot = 0; slot < count && found < 0; ++slot) {
      file.Read(slot, bytes);
      if (common::NamesMatch(last, common::GetName(bytes, 0))) found = slot;
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(RecordAtATimeLastOf100000)->Unit(benchmark::kMillisecond);

}  // namespace
