/*
 * Checks the calendar push from its text forms to the saved file and the message on screen.
 * ReadPushFile loads the saved days into session.PushDays; ApplyCalendarPush then applies the
 * requested change, saves or removes the file, and says what date results. Its return value tells
 * the caller whether the visit ends there. The fixture works in the bench's own directory on a
 * local console, and the last test switches to a remote one.
 */
#include "island/shell/push_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "doorkit/session_end.h"
#include "island/shell/calendar.h"
#include "island/shell/shell.h"
#include "tests/island/island_bench.h"

namespace island {
namespace {

TEST(PushText, NumbersAreClampedAndBadTextIsNoPush) {
  const struct {
    const char* text;
    int32_t days;
  } cases[] = {
      {"5\r\n", 5}, {"  12\n", 12}, {"-5\n", 0}, {"999\n", 365}, {"99999999999999999999999\n", 365},
      {"abc", 0},   {"", 0},        {"0\n", 0}};
  // File text is read leniently: surrounding white space is skipped, the result is held to 0 to
  // 365, and text without a number means 0.
  for (const auto& c : cases) EXPECT_EQ(ParsePushText(c.text), c.days) << c.text;
}

TEST(PushArgument, WholeNumbersOnlyAndClamped) {
  EXPECT_EQ(ParsePushArgument("5"), 5);
  EXPECT_EQ(ParsePushArgument("400"), 365);
  EXPECT_EQ(ParsePushArgument("-3"), 0);
  EXPECT_EQ(ParsePushArgument("0"), 0);
  EXPECT_EQ(ParsePushArgument("123456789012345678901234567890"), 365);
  // Unlike the file text, a bad argument is kept apart from zero by nullopt, and trailing letters
  // spoil the whole number.
  EXPECT_EQ(ParsePushArgument("abc"), std::nullopt);
  EXPECT_EQ(ParsePushArgument("5x"), std::nullopt);
}

class PushTest : public IslandTest {
 protected:
  PushTest() {
    terminal.SetRemote(false);
    kit.Attach(factory.OpenConsole());
    // Comm type 0 marks the session as local, which a push requires.
    kit.DropInfo.CommType = 0;
  }
  // A local session started with -P<argument>: true when the visit ends at the message.
  bool Push(const std::string& argument) {
    session.PushRequested = true;
    session.PushArgument = argument;
    // Reading comes first because an empty argument adds to the saved days, and a failed save
    // falls back on them.
    ReadPushFile(session);
    return ApplyCalendarPush(session);
  }
  std::filesystem::path PushFile() const { return PushFilePath(dir.path()); }
};

TEST_F(PushTest, PushAloneAddsADayEachTime) {
  EXPECT_TRUE(Push(""));
  EXPECT_EQ(testfiles::ReadFile(PushFile()), "1\r\n");
  // The second call reads the 1 just saved and makes it 2.
  EXPECT_TRUE(Push(""));
  EXPECT_EQ(testfiles::ReadFile(PushFile()), "2\r\n");
  EXPECT_EQ(session.PushDays, 2);
}

TEST_F(PushTest, TheMessageSaysWhatTheIslandThinks) {
  EXPECT_TRUE(Push("1"));
  const testsupport::VirtualScreen screen = Screen();
  const auto at = screen.Find("Calendar push: +1 day(s).  The island thinks it is 2026-09-05.");
  ASSERT_TRUE(at.has_value()) << screen.Dump();
  EXPECT_EQ(screen.Fg(at->column, at->row), 14);
  EXPECT_TRUE(screen.Contains("Log in through the BBS to play it.  -P0 puts it back."));
  EXPECT_EQ(CurrentTide(session), kSlackWater);
}

TEST_F(PushTest, FourHundredIsAYearAndBadOrZeroRemovesTheFile) {
  Push("400");
  EXPECT_EQ(testfiles::ReadFile(PushFile()), "365\r\n");
  Push("abc");
  // Bad text has the same effect as 0 here: the file with 365 in it is removed.
  EXPECT_FALSE(std::filesystem::exists(PushFile()));
  Push("7");
  Push("0");
  EXPECT_FALSE(std::filesystem::exists(PushFile()));
  EXPECT_EQ(session.PushDays, 0);
}

// Taking the push away says so without offering to take it away.
TEST_F(PushTest, AfterPZeroTheMessageFitsTheRealDate) {
  // A push of 4 is in force first, so there is something to take away. The hint about -P0 would be
  // pointless once no push is left.
  testfiles::WriteFile(PushFile(), "4\n");
  EXPECT_TRUE(Push("0"));
  const testsupport::VirtualScreen screen = Screen();
  EXPECT_TRUE(screen.Contains("Calendar push: +0 day(s).  The island thinks it is 2026-09-04."))
      << screen.Dump();
  EXPECT_TRUE(screen.Contains("Log in through the BBS to play it.")) << screen.Dump();
  EXPECT_FALSE(screen.Contains("-P0")) << screen.Dump();
}

TEST_F(PushTest, ANegativeOrHugeFileIsClamped) {
  testfiles::WriteFile(PushFile(), "-20\n");
  ReadPushFile(session);
  EXPECT_EQ(session.PushDays, 0);
  testfiles::WriteFile(PushFile(), "999\n");
  ReadPushFile(session);
  EXPECT_EQ(session.PushDays, 365);
  // A number of 100000 digits must end at the upper limit, not overflow or count as bad text.
  testfiles::WriteFile(PushFile(), std::string(100000, '9'));
  ReadPushFile(session);
  EXPECT_EQ(session.PushDays, 365);
}

TEST_F(PushTest, AFailedWriteIsReportedWithWhatTheIslandStillUses) {
  // Three saved days make the date 2026-09-07, which the message must still name after the push of
  // 10 fails.
  testfiles::WriteFile(PushFile(), "3\n");
  // A directory where the new file would be written: the push cannot reach the disk.
  std::filesystem::create_directory(dir / "jamb3.psh.tmp");
  try {
    Push("10");
    ADD_FAILURE() << "the visit goes on after a push that was not saved";
  } catch (const doorkit::SessionEnd& end) {
    // The failure leaves as an exception with status 1, so code after the push cannot carry on
    // with a calendar that was not saved.
    EXPECT_EQ(end.ExitCode, 1);
  }
  const testsupport::VirtualScreen screen = Screen();
  EXPECT_FALSE(screen.Contains("Calendar push: +10")) << screen.Dump();
  const auto at = screen.Find(
      "Calendar push NOT saved (jamb3.psh).  The island still thinks it is 2026-09-07.");
  ASSERT_TRUE(at.has_value()) << screen.Dump();
  EXPECT_EQ(session.PushDays, 3);
  // New text goes to the .tmp name first, so a failure there leaves the old file whole.
  EXPECT_EQ(testfiles::ReadFile(PushFile()), "3\n");
}

TEST_F(PushTest, InATourTheVisitGoesOnWithThePushedCalendar) {
  session.TourMode = true;
  // False lets the tour continue, already on the pushed date, and nobody is told to log in.
  EXPECT_FALSE(Push("2"));
  EXPECT_EQ(IslandDate(session), 20260906);
  EXPECT_FALSE(Screen().Contains("Log in through the BBS"));
}

TEST_F(PushTest, ARemotePushChangesNothing) {
  // A remote caller may not move the calendar, so the request is dropped without a message and the
  // visit goes on.
  kit.DropInfo.CommType = 2;
  EXPECT_FALSE(Push("5"));
  EXPECT_FALSE(std::filesystem::exists(PushFile()));
  EXPECT_EQ(session.PushDays, 0);
  EXPECT_FALSE(Screen().Contains("Calendar push"));
}

}  // namespace
}  // namespace island
