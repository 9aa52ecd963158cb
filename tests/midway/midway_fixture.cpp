/*
 * Reads the player and hero files back from the door directory and writes them from lists of
 * records. Tests can thus compare what was saved with what the session holds in memory, or prepare
 * files before a routine reads them. Writing here leaves the session's own player as it was.
 */
#include "tests/midway/midway_fixture.h"

#include "midway/files/player_file.h"

namespace midway {

std::vector<TMidwayPlayer> MidwayBench::StoredPlayers() {
  std::vector<TMidwayPlayer> players;
  ReadAllPlayers(dir.path(), clock, players);
  return players;
}

TMidwayPlayer MidwayBench::StoredPlayer(int slot) {
  // A slot past the last record makes at() throw, so a record that was never saved fails the test
  // instead of giving an empty player.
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
    // Records are encoded one after another with nothing between them, so a record's slot is its
    // place in the list.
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
