#include "tests/midway/midway_fixture.h"

#include "midway/player_file.h"

namespace midway {

MidwayBench::MidwayBench(uint64_t seed) : random(seed) { clock.terminal = &terminal; }

void MidwayBench::AttachCaller() {
  terminal.HangUpWhenDone(false);
  kit.Attach(factory.OpenSocket(3));
}

void MidwayBench::Press(std::string_view keys) {
  for (char c : keys) terminal.KeyAfter(kKeyGapMs, std::string(1, c));
}

void MidwayBench::PressSequence(std::string_view bytes) { terminal.KeyAfter(kKeyGapMs, bytes); }

namespace {

testsupport::VirtualScreen ScreenOfFirst(const testsupport::ScriptedTerminal& terminal,
                                         std::size_t size) {
  return testsupport::VirtualScreen(std::string_view(terminal.Output()).substr(0, size));
}

}  // namespace

testsupport::VirtualScreen MidwayBench::ScreenAtKey(std::size_t nth) const {
  if (nth >= terminal.keys.size()) {
    ADD_FAILURE() << "only " << terminal.keys.size() << " keys arrived";
    return testsupport::VirtualScreen();
  }
  return ScreenOfFirst(terminal, terminal.keys[nth]);
}

int MidwayBench::KeyWaitsShowing(std::string_view text) const {
  int count = 0;
  for (std::size_t size : terminal.keys) count += ScreenOfFirst(terminal, size).Contains(text);
  return count;
}

testsupport::VirtualScreen MidwayBench::FirstScreenShowing(std::string_view text) const {
  for (std::size_t size : terminal.flushes) {
    testsupport::VirtualScreen screen = ScreenOfFirst(terminal, size);
    if (screen.Contains(text)) return screen;
  }
  return testsupport::VirtualScreen();
}

std::vector<TWait> MidwayBench::Pauses() const {
  std::vector<TWait> found;
  for (const TWait& w : terminal.waits) {
    if (w.Pause) found.push_back(w);
  }
  return found;
}

std::vector<TWait> MidwayBench::PausesOf(int64_t ms) const {
  std::vector<TWait> found;
  for (const TWait& w : Pauses()) {
    if (w.Ms == ms) found.push_back(w);
  }
  return found;
}

testsupport::VirtualScreen MidwayBench::ScreenDuring(const TWait& wait) const {
  return ScreenOfFirst(terminal, wait.OutputSize);
}

testsupport::VirtualScreen MidwayBench::ScreenAtPause(int64_t ms, std::size_t nth) const {
  const std::vector<TWait> pauses = PausesOf(ms);
  if (nth >= pauses.size()) {
    ADD_FAILURE() << "no pause of " << ms << " ms";
    return testsupport::VirtualScreen();
  }
  return ScreenDuring(pauses[nth]);
}

testsupport::VirtualScreen MidwayBench::ScreenAt(int64_t ms) const {
  std::size_t size = 0;
  for (const TWait& w : terminal.waits) {
    if (w.AtMs <= ms) size = w.OutputSize;
  }
  return ScreenOfFirst(terminal, size);
}

int MidwayBench::Count(std::string_view text, std::string_view what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string_view::npos;
       at = text.find(what, at + 1)) {
    ++n;
  }
  return n;
}

std::vector<TMidwayPlayer> MidwayBench::StoredPlayers() {
  std::vector<TMidwayPlayer> players;
  ReadAllPlayers(dir.path(), clock, players);
  return players;
}

TMidwayPlayer MidwayBench::StoredPlayer(int slot) {
  return StoredPlayers().at(static_cast<std::size_t>(slot));
}

std::vector<TMidwayHero> MidwayBench::StoredHeroes() {
  std::vector<TMidwayHero> heroes;
  ReadHeroes(dir.path(), clock, heroes);
  return heroes;
}

void MidwayBench::WriteRecords(const std::vector<TMidwayPlayer>& players) {
  std::string bytes;
  for (const TMidwayPlayer& p : players) {
    const PlayerBytes b = EncodePlayer(p);
    bytes.append(b.begin(), b.end());
  }
  testfiles::WriteFile(PlayerFilePath(dir.path()), bytes);
}

void MidwayBench::WriteHeroes(const std::vector<TMidwayHero>& heroes) {
  std::string bytes;
  for (const TMidwayHero& h : heroes) {
    const HeroBytes b = EncodeHero(h);
    bytes.append(b.begin(), b.end());
  }
  testfiles::WriteFile(HeroFilePath(dir.path()), bytes);
}

MidwayTest::MidwayTest() : MidwayBench(kSeed) {
  AttachCaller();
  LoadPlayer(session, "Pat");
}

}  // namespace midway
