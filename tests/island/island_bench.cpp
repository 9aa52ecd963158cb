#include "tests/island/island_bench.h"

#include "common/season_file.h"
#include "island/files/player_codec.h"
#include "island/files/player_file.h"
#include "island/shell/calendar.h"

namespace island {

IslandBench::IslandBench() {
  clock.terminal = &terminal;
  clock.SetLocalNow(kFourthOfSeptember);
}

void IslandBench::AttachCaller() {
  terminal.HangUpWhenDone(false);
  kit.Attach(factory.OpenSocket(3));
}

void IslandBench::Press(std::string_view keys) {
  for (char c : keys) terminal.KeyAfter(kKeyGapMs, std::string(1, c));
}

void IslandBench::SetDate(int year, int month, int day) {
  clock.SetLocalNow({year, month, day, 10, 0, 0});
}

testsupport::VirtualScreen IslandBench::ScreenAtKey(std::size_t nth) const {
  if (nth >= terminal.keys.size()) {
    ADD_FAILURE() << "only " << terminal.keys.size() << " keys arrived";
    return testsupport::VirtualScreen();
  }
  return testsupport::VirtualScreen(
      std::string_view(terminal.Output()).substr(0, terminal.keys[nth]));
}

testsupport::VirtualScreen IslandBench::ScreenAtPause(int64_t ms, std::size_t nth) const {
  for (const testsupport::TWait& wait : terminal.waits) {
    if (!wait.Pause || wait.Ms != ms) continue;
    if (nth-- == 0) {
      return testsupport::VirtualScreen(
          std::string_view(terminal.Output()).substr(0, wait.OutputSize));
    }
  }
  ADD_FAILURE() << "no such pause of " << ms << " ms";
  return testsupport::VirtualScreen();
}

std::vector<TIslandPlayer> IslandBench::StoredPlayers() const {
  std::vector<TIslandPlayer> players;
  doorkit::Clock& c = const_cast<testsupport::RecordingClock&>(clock);
  for (const common::RecordBytes& bytes :
       common::ReadRecords(IslandFile(PlayerFilePath(dir.path()), kPlayerRecordSize), c, -1)) {
    players.push_back(DecodePlayer(bytes));
  }
  return players;
}

void IslandBench::WritePlayers(const std::vector<TIslandPlayer>& players) const {
  std::string bytes;
  for (const TIslandPlayer& p : players) {
    const PlayerBytes encoded = EncodePlayer(p);
    bytes.append(encoded.begin(), encoded.end());
  }
  testfiles::WriteFile(PlayerFilePath(dir.path()), bytes);
}

CallerTest::CallerTest() {
  AttachCaller();
  LoadOrCreatePlayer(session, "Pat");
}

}  // namespace island
