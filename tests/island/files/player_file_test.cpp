/*
 * Follows callers' records through the player file: found or created on arrival, refreshed when
 * the date has changed, and saved back in place. LoadOrCreatePlayer leaves the record in
 * session.player and its index in session.PlayerSlot, and SavePlayer relies on both. Records are
 * 324 bytes each, so slot n starts at n * 324. Several tests compare the session's copy with the
 * file, since the two can differ until a save.
 */
#include "island/files/player_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "island/files/player_codec.h"
#include "island/files/player_rules.h"
#include "island/shell/calendar.h"
#include "tests/island/island_bench.h"

namespace island {
namespace {

class PlayerFileTest : public IslandTest {
 protected:
  std::filesystem::path File() const { return PlayerFilePath(dir.path()); }
};

TEST_F(PlayerFileTest, ANewCallersRecord) {
  LoadOrCreatePlayer(session, "Pat");
  // Slots count from 0, and the new record is already in the file without a call to SavePlayer.
  EXPECT_EQ(session.PlayerSlot, 0);
  const TIslandPlayer& p = session.player;
  EXPECT_EQ(p.Name, "Pat");
  EXPECT_EQ(p.Act, 1);
  EXPECT_EQ(p.NextStory, 1);
  EXPECT_EQ(p.RegionX, 1);
  EXPECT_EQ(p.RegionY, 1);
  EXPECT_EQ(p.PosX, 18);
  EXPECT_EQ(p.PosY, 8);
  EXPECT_EQ(p.DaysPlayed, 1);
  EXPECT_EQ(p.TicketsUsed, 0);
  EXPECT_EQ(p.FirstDate, 20260904);
  EXPECT_EQ(p.LastDate, 20260904);
  EXPECT_EQ(std::filesystem::file_size(File()), 324u);
  // The lock file must be gone once the call returns, or it would stand in the way of the next
  // access.
  EXPECT_FALSE(std::filesystem::exists(dir / "jamb3.lck"));
}

TEST_F(PlayerFileTest, TheDailyRefreshOnAnyChangeOfDate) {
  // Any date other than today's counts as a new day, so a LastDate in the future is brought back
  // to today too.
  for (int32_t last : {20260903, 20260905}) {  // yesterday, and "tomorrow" after a push is gone
    TIslandPlayer pat = NewPlayer("Pat", 20260820);
    pat.LastDate = last;
    pat.DaysPlayed = 4;
    pat.TicketsUsed = 6;
    pat.TodayFlags = 0x00230FFFu;
    pat.Salt = 3;
    WritePlayers({pat});
    LoadOrCreatePlayer(session, "Pat");
    // The same checks run on the session's copy and on the file, which proves that loading stores
    // the refresh itself.
    for (const TIslandPlayer& p : {session.player, StoredPlayers()[0]}) {
      EXPECT_EQ(p.TicketsUsed, 0) << last;
      EXPECT_EQ(p.TodayFlags, 0u);
      EXPECT_EQ(p.DaysPlayed, 5);
      EXPECT_EQ(p.LastDate, 20260904);
      EXPECT_EQ(p.Salt, 3);
    }
  }
}

TEST_F(PlayerFileTest, TheSameDayKeepsTicketsAndFlags) {
  TIslandPlayer pat = NewPlayer("Pat", 20260904);
  pat.TicketsUsed = 6;
  pat.TodayFlags = 5;
  WritePlayers({pat});
  LoadOrCreatePlayer(session, "Pat");
  EXPECT_EQ(session.player.TicketsUsed, 6);
  EXPECT_EQ(session.player.TodayFlags, 5u);
  EXPECT_EQ(session.player.DaysPlayed, 1);
}

TEST_F(PlayerFileTest, NamesMatchWithoutCaseButWhole) {
  WritePlayers({NewPlayer("Ann", 20260901), NewPlayer("pat smith", 20260901)});
  LoadOrCreatePlayer(session, "PAT SMITH");
  EXPECT_EQ(session.PlayerSlot, 1);
  // "Pat" is only the start of "pat smith", so it gets a new record in slot 2; "An" likewise does
  // not match "Ann" and gets slot 3.
  LoadOrCreatePlayer(session, "Pat");
  EXPECT_EQ(session.PlayerSlot, 2);
  LoadOrCreatePlayer(session, "An");
  EXPECT_EQ(session.PlayerSlot, 3);
  EXPECT_EQ(StoredPlayers().size(), 4u);
}

TEST_F(PlayerFileTest, ALongNameIsCutTo35AndFoundAgainByThem) {
  const std::string name(40, 'x');
  LoadOrCreatePlayer(session, name);
  EXPECT_EQ(session.player.Name, std::string(35, 'x'));
  // The name is cut before the search, so case and anything after the 35th character make no
  // difference. Two callers alike in their first 35 characters would share one record.
  LoadOrCreatePlayer(session, std::string(35, 'X') + "yyyyy");
  EXPECT_EQ(session.PlayerSlot, 0);
}

TEST_F(PlayerFileTest, SaveWritesOnlyTheCallersRecord) {
  // The records carry today's date, so loading brings no daily refresh. Pat's record is bytes 324
  // to 647, and the bytes on both sides must stay as they were.
  WritePlayers(
      {NewPlayer("Ann", 20260904), NewPlayer("Pat", 20260904), NewPlayer("Lee", 20260904)});
  const std::string before = testfiles::ReadFile(File());
  LoadOrCreatePlayer(session, "Pat");
  session.player.Doubloons = 55;
  SavePlayer(session);
  const std::string after = testfiles::ReadFile(File());
  EXPECT_EQ(after.substr(0, 324), before.substr(0, 324));
  EXPECT_EQ(after.substr(648), before.substr(648));
  EXPECT_EQ(StoredPlayers()[1].Doubloons, 55);
}

TEST_F(PlayerFileTest, NothingIsSavedWithoutASlot) {
  // A slot of -1 means no record has been loaded; saving then must not even create the file.
  session.PlayerSlot = -1;
  SavePlayer(session);
  EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(PlayerFileTest, LoadAllPlayersStopsAfterTheMaxIndex) {
  WritePlayers({NewPlayer("A", 1), NewPlayer("B", 1), NewPlayer("C", 1)});
  // The limit is an index and is included: 1 reads slots 0 and 1. A missing file gives an empty
  // list.
  EXPECT_EQ(LoadAllPlayers(session, 1).size(), 2u);
  EXPECT_EQ(LoadAllPlayers(session, 199).size(), 3u);
  std::filesystem::remove(File());
  EXPECT_TRUE(LoadAllPlayers(session, 199).empty());
}

// A damaged record on file (values out of range) neither crashes nor harms the others.
TEST_F(PlayerFileTest, ADamagedRecordIsReadSoundly) {
  WritePlayers({NewPlayer("Ann", 20260904), NewPlayer("Pat", 20260904)});
  std::string bytes = testfiles::ReadFile(File());
  // The damage starts at 360, just after the name field, so Pat can still be found. Salt then
  // reads 255 and is cut to 10, the doubloons read -1 and become 0, and the region is off the map
  // and becomes 5.
  for (size_t at = 324 + 36; at < 648; ++at) bytes[at] = static_cast<char>(0xFF);
  testfiles::WriteFile(File(), bytes);
  LoadOrCreatePlayer(session, "Pat");
  EXPECT_EQ(session.PlayerSlot, 1);
  EXPECT_EQ(session.player.Salt, 10);
  EXPECT_EQ(CurrentRegion(session.player), 5);
  EXPECT_EQ(session.player.Doubloons, 0);
  EXPECT_EQ(StoredPlayers()[0].Name, "Ann");
}

}  // namespace
}  // namespace island
