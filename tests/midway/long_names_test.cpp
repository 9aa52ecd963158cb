// Names as long as drop files allow (35 characters) stay inside their boxes and rows.
#include <gtest/gtest.h>

#include <string>

#include "midway/final/final_night.h"
#include "midway/shell/shell.h"
#include "tests/midway/finale_fixture.h"

namespace midway {
namespace {

const std::string kLongName = "Bartholomew Aloysius Fitzgerald-Ray";  // 35 characters

class LongNameTest : public FinaleTest {
 protected:
  LongNameTest() {
    static_assert(sizeof("Bartholomew Aloysius Fitzgerald-Ray") == 36);
    session.player.Name = kLongName;
  }
};

TEST_F(LongNameTest, TheGoodbyeLineStaysOnItsRow) {
  session.config.TicketsPerDay = 30;
  GoodbyeScreen(session);
  const testsupport::VirtualScreen s = Screen();
  const std::string row = s.Row(10);
  EXPECT_NE(row.find("Come back tomorrow, Bartholomew"), std::string::npos) << s.Dump();
  EXPECT_TRUE(row.find(" - 30 fresh tickets are waiting.") != std::string::npos) << s.Dump();
  EXPECT_EQ(s.Row(11), std::string(80, ' ')) << "nothing wrapped onto the next row";
}

TEST_F(LongNameTest, TheVictoryBoxHoldsTheName) {
  SaveCallerToFile();
  session.player.BoothOpen.fill(1);
  session.player.FinalUnlocked = 1;
  session.player.LastDay = 20260806;
  session.config.BarkerMin = session.config.BarkerMax = 0;
  FinalNightScript script(terminal, clock.NowMs());
  script.Rounds(38, 39, 39, 39, 0);
  // The keys of the reckoning, victory, ending and completion screens, each well after the
  // screen before is drawn.
  for (int screen = 1; screen <= 4; ++screen) {
    terminal.KeyAt(script.Now() + 10'000 * screen, "x");
  }
  FinalNight(session);
  const testsupport::VirtualScreen s = FirstScreenShowing("YOU BEAT THE BARKER!");
  // The box from column 10 to 70, rows 8 to 14: its sides whole, the line between them with
  // a blank on either side.
  for (int row = 9; row <= 13; ++row) {
    EXPECT_EQ(s.Cp437At(10, row), 186) << "row " << row;
    EXPECT_EQ(s.Cp437At(70, row), 186) << "row " << row;
  }
  EXPECT_EQ(s.Text(11, 12, 1), " ");
  EXPECT_EQ(s.Text(69, 12, 1), " ");
  const std::string line = s.Text(12, 12, 57);
  EXPECT_EQ(line.substr(line.find_last_not_of(' ') - 20, 21), "completed SEASON ONE!") << line;
  EXPECT_NE(line.find("Hero Bartholomew"), std::string::npos) << line;
}

}  // namespace
}  // namespace midway
