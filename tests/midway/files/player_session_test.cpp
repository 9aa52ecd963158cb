/*
 * Checks how a caller's record moves between the session and the player file. LoadPlayer finds or
 * creates the record, fills session.player and resets the tickets when the day differs, while
 * SavePlayer and SpendTickets write it back at PlayerSlot. The tests change session.player in
 * memory, save or load, then read the file again through a separate path, so memory and disk are
 * compared as two things. The virtual clock sets the day, and a temporary directory keeps each
 * test's files apart.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "midway/files/hero_file.h"
#include "midway/files/player_file.h"
#include "tests/common/file_test_support.h"
#include "tests/support/virtual_clock.h"

namespace midway {
namespace {

// These tests only need the kit's clock; no connection is ever opened.
class NoConnections : public doorkit::ConnectionFactory {
 public:
  std::unique_ptr<doorkit::Connection> OpenSocket(int64_t) override { return nullptr; }
  std::unique_ptr<doorkit::Connection> OpenStdio() override { return nullptr; }
  std::unique_ptr<doorkit::Connection> OpenConsole() override { return nullptr; }
  void Console(std::string_view) override {}
};

class PlayerSessionTest : public ::testing::Test {
 protected:
  // Reads the whole file afresh instead of trusting session.player. A slot that was never written
  // makes at() throw, which fails the test.
  TMidwayPlayer OnDisk(int32_t slot) {
    std::vector<TMidwayPlayer> all;
    ReadAllPlayers(dir.path(), clock, all);
    return all.at(static_cast<size_t>(slot));
  }

  testfiles::TempDir dir;
  testsupport::VirtualClock clock;
  NoConnections factory;
  doorkit::Kit kit{clock, factory};
  common::Random random;
  // Members are built in the order they are declared: kit takes clock and factory, and session
  // takes kit, random and the directory, so session has to stay last.
  TSession session{kit, random, dir.path()};
};

TEST_F(PlayerSessionTest, FirstVisitCreatesTheRecord) {
  LoadPlayer(session, "Pat");
  EXPECT_EQ(session.PlayerSlot, 0);
  EXPECT_EQ(session.player.LastDay, 20260806);
  EXPECT_EQ(session.player.BoothOpen, (std::array<uint8_t, 6>{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(OnDisk(0).Name, "Pat");
}

// A win whose hero row never reached the file (the node was killed between the two writes)
// gets the row on the caller's next visit, dated the day of the win, and only once.
TEST_F(PlayerSessionTest, ACompletedSeasonMissingFromTheHeroListGetsItsRow) {
  LoadPlayer(session, "  Pat ");
  session.player.SeasonComplete = 1;
  session.player.Ending = 3;
  session.player.CompletedOn = 20260801;
  SavePlayer(session);
  EXPECT_FALSE(std::filesystem::exists(HeroFilePath(dir.path())));
  // The first visit adds the row and the second must find it already there. Loading as "pat" also
  // shows that names match whatever their case.
  for (int visit = 0; visit < 2; ++visit) {
    LoadPlayer(session, "pat");
    std::vector<TMidwayHero> heroes;
    ASSERT_EQ(ReadHeroes(dir.path(), clock, heroes), 1);
    EXPECT_EQ(heroes[0].Name, "Pat");
    EXPECT_EQ(heroes[0].Ending, 3);
    EXPECT_EQ(heroes[0].CompletedOn, 20260801);
  }
}

TEST_F(PlayerSessionTest, NewDayAndClockSetBackResetTickets) {
  LoadPlayer(session, "Pat");
  const doorkit::LocalDateTime days[] = {{2026, 8, 6}, {2026, 8, 7}, {2026, 8, 5}};
  // The clock starts on 6 August. The same day keeps the 6 used tickets, the 7th clears them, and
  // so does going back to the 5th: a different day is enough, not only a later one.
  const int32_t expectedUsed[] = {6, 0, 0};
  for (size_t i = 0; i < 3; ++i) {
    session.player.TicketsUsed = 6;
    SavePlayer(session);
    clock.SetLocalNow(days[i]);
    LoadPlayer(session, "pat");
    EXPECT_EQ(session.player.TicketsUsed, expectedUsed[i]) << i;
    EXPECT_EQ(OnDisk(0).TicketsUsed, expectedUsed[i]) << i;
    EXPECT_EQ(OnDisk(0).LastDay, days[i].year * 10000 + days[i].month * 100 + days[i].day);
  }
}

TEST_F(PlayerSessionTest, SpendTicketsOnlyWhenEnoughAreLeft) {
  LoadPlayer(session, "Pat");
  session.player.TicketsUsed = 7;
  SavePlayer(session);
  EXPECT_FALSE(SpendTickets(session, 2));
  EXPECT_EQ(session.player.TicketsUsed, 7);
  EXPECT_TRUE(SpendTickets(session, 1));
  EXPECT_EQ(TicketsLeft(session), 0);
  EXPECT_EQ(OnDisk(0).TicketsUsed, 8);
  // None are left here, and -1 would pass a plain "enough left" comparison and hand a ticket back,
  // so negative counts need their own refusal.
  EXPECT_FALSE(SpendTickets(session, -1));
  EXPECT_EQ(OnDisk(0).TicketsUsed, 8);
}

TEST_F(PlayerSessionTest, TourRecordIsNeverWritten) {
  // Slot -1 means the record has no place in the file. Spending still succeeds and counts in
  // memory.
  session.PlayerSlot = -1;
  session.player.TicketsUsed = 3;
  SavePlayer(session);
  session.config.TicketsPerDay = 99;
  EXPECT_TRUE(SpendTickets(session, 1));
  EXPECT_FALSE(std::filesystem::exists(PlayerFilePath(dir.path())));
}

TEST_F(PlayerSessionTest, SaveToARemovedFileEndsTheVisit) {
  LoadPlayer(session, "Pat");
  std::filesystem::remove(PlayerFilePath(dir.path()));
  // The save inside SpendTickets must throw without creating the file anew, and must give up the
  // lock on its way out.
  EXPECT_THROW(SpendTickets(session, 1), std::runtime_error);
  EXPECT_FALSE(std::filesystem::exists(PlayerFilePath(dir.path())));
  EXPECT_FALSE(std::filesystem::exists(LockPath(dir.path())));
}

}  // namespace
}  // namespace midway
