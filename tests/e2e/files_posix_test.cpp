// The door's own files as crashed or full-disk nodes leave them, met by the real program: a
// torn last record, a lock left behind, and a drop file that names nobody.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/lock_file_os.h"
#include "midway/files/hero_file.h"
#include "tests/common/file_test_support.h"
#include "tests/e2e/midway_door.h"

namespace e2e {
namespace {

std::string RecordOf(const std::string& name) {
  midway::TMidwayPlayer player;
  midway::NewPlayer(player, name, Today());
  const midway::PlayerBytes bytes = midway::EncodePlayer(player);
  return std::string(bytes.begin(), bytes.end());
}

std::string HeroOf(const std::string& name) {
  const midway::HeroBytes bytes = midway::EncodeHero(midway::TMidwayHero{name, 2, 20260801});
  return std::string(bytes.begin(), bytes.end());
}

// From the title to the menu, then Q and the goodbye; the exit code.
int VisitAndLeave(DoorRunner& door) {
  door.Start();
  if (!door.ReadUntil(Prompting("Six booths. Six secrets."))) return -1;
  door.Send(" ");
  if (!door.ReadUntil(Shows({"[Q] Leave the midway"}))) return -2;
  door.Send("q");
  if (!door.ReadUntilText("Returning to the BBS.")) return -3;
  return door.WaitExit().value_or(-4);
}

// jambplay.dat ends in the first 100 bytes of a record an append never finished.
TEST(TornFiles, AKnownCallerPlaysOnAndANewOneHealsThePlayerFile) {
  const std::string torn = RecordOf("Test Caller") + RecordOf("Lost Soul").substr(0, 100);
  {
    DoorRunner door(kMidway);
    door.WriteFile("jambplay.dat", torn);
    EXPECT_EQ(VisitAndLeave(door), 0) << door.Screen().Dump() << door.Log();
    EXPECT_EQ(door.ReadFile("jambplay.dat").size(), torn.size());
  }
  DoorRunner door(kMidway, {.userName = "New Caller"});
  door.WriteFile("jambplay.dat", torn);
  EXPECT_EQ(VisitAndLeave(door), 0) << door.Screen().Dump() << door.Log();
  const auto players = PlayersIn(door);
  EXPECT_EQ(door.ReadFile("jambplay.dat").size(), 2 * midway::kPlayerRecordSize);
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(players[0].Name, "Test Caller");
  EXPECT_EQ(players[1].Name, "New Caller");
}

// jambhero.dat ends in a torn record: the boards show the whole ones and the visit goes on.
TEST(TornFiles, TheHeroesBoardShowsTheWholeRecords) {
  DoorRunner door(kMidway);
  door.WriteFile("jambhero.dat", HeroOf("Old Hero") + HeroOf("Half Hero").substr(0, 30));
  door.Start();
  ASSERT_TRUE(door.ReadUntil(Prompting("Six booths. Six secrets."))) << door.Log();
  door.Send(" ");
  ASSERT_TRUE(door.ReadUntil(Shows({"[Q] Leave the midway"})));
  door.Send("h");
  ASSERT_TRUE(door.ReadUntil(Prompting("MIDWAY HIGH SCORES"))) << door.Screen().Dump();
  door.Send(" ");
  ASSERT_TRUE(door.ReadUntil(Prompting("JAMBOREE HEROES"))) << door.Screen().Dump() << door.Log();
  EXPECT_TRUE(door.Screen().Contains("Old Hero"));
  EXPECT_FALSE(door.Screen().Contains("Half Hero"));
  door.Send(" ");
  ASSERT_TRUE(door.ReadUntil(Prompting("EGG HUNTERS"))) << door.Screen().Dump();
  door.Send(" ");
  ASSERT_TRUE(door.ReadUntil(Shows({"[Q] Leave the midway"})));
  door.Send("q");
  EXPECT_EQ(door.WaitExit(), 0) << door.Log();
}

// A node killed during a file access left its lock: the next visit takes it over at once.
TEST(LeftLock, ALockNamingADeadProcessIsTakenOverAndGone) {
  const pid_t dead = fork();
  if (dead == 0) _exit(0);
  ASSERT_GT(dead, 0);
  int status = 0;
  waitpid(dead, &status, 0);
  DoorRunner door(kMidway);
  door.WriteFile("jamb.lck", std::to_string(dead) + " 1 " + common::lock_os::HostName() + "\n");
  EXPECT_EQ(VisitAndLeave(door), 0) << door.Screen().Dump() << door.Log();
  EXPECT_FALSE(std::filesystem::exists(door.Dir() / "jamb.lck"));
  EXPECT_EQ(PlayersIn(door).size(), 1u);
}

// A FIFO where the lock file belongs (a sysop's mistake, or a prank): opening it would wait for
// a writer forever, so each season refuses it with its file-error lines and ends the visit.
TEST(LeftLock, AFifoNamedLikeTheLockIsRefusedNotWaitedOn) {
  const struct {
    std::filesystem::path program;
    const char* lock;
  } cases[] = {
      {kMidway, "jamb.lck"},
      {kBacklot, "jamb2.lck"},
      {ISLAND_BINARY, "jamb3.lck"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lock);
    DoorRunner door(c.program);
    ASSERT_EQ(mkfifo((door.Dir() / c.lock).c_str(), 0644), 0);
    door.Start();
    EXPECT_NE(door.WaitExit(), 0) << door.Screen().Dump() << door.Log();
    EXPECT_TRUE(door.Screen().Contains("records could not be read or written just now."))
        << door.Screen().Dump();
    EXPECT_NE(door.Log().find(c.lock), std::string::npos) << door.Log();
    EXPECT_EQ(std::filesystem::status(door.Dir() / c.lock).type(), std::filesystem::file_type::fifo)
        << "left as the sysop made it";
  }
}

// DOOR32.SYS with blank name lines: one line to the caller, no game file is written, and the
// sysop's log says why.
TEST(NoName, ACallerTheDropFileDoesNotNameIsRefused) {
  DoorRunner door(kMidway, {.userName = "   "});
  door.Start();
  EXPECT_EQ(door.WaitExit(), 0) << door.Log();
  EXPECT_TRUE(door.Screen().Contains("Could not determine who you are. Check the drop file."))
      << door.Screen().Dump();
  std::vector<std::string> files = FilesIn(door);
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"DOOR32.SYS", "midway.log"}));
  EXPECT_NE(testfiles::ReadFile(door.Dir() / "midway.log").find("refused: no caller's name"),
            std::string::npos);
}

}  // namespace
}  // namespace e2e
