// The test bench driving the real kit: scripted keys in virtual time, output read off the
// virtual screen.
#include <gtest/gtest.h>

#include "doorkit/kit.h"
#include "doorkit/session_end.h"
#include "tests/support/scripted_terminal.h"
#include "tests/support/virtual_clock.h"
#include "tests/support/virtual_screen.h"

namespace testsupport {
namespace {

class ScriptedKitTest : public ::testing::Test {
 protected:
  VirtualClock clock_;
  ScriptedTerminal terminal_{clock_};
  ScriptedFactory factory_{terminal_};
  doorkit::Kit kit_{clock_, factory_};
};

TEST_F(ScriptedKitTest, PlaysKeysInVirtualTimeAndEndsWhenTheyRunOut) {
  const int64_t start = clock_.NowMs();
  // Scripted before start-up, so the terminal still has a key to come and does not hang up while
  // the kit starts.
  terminal_.KeyAt(start + 3000, "\x1b[A");
  kit_.KitStartup({"-N1", "-S7"});
  EXPECT_EQ(factory_.LastOpened(), ScriptedFactory::Opened::Socket);
  EXPECT_EQ(factory_.SocketHandle(), 7);

  kit_.KitClearScreen();
  kit_.KitGotoXY(32, 22);
  kit_.KitTextAttr(8);
  kit_.KitWrite("- press any key -");
  // The up arrow arrives as the extended key 72, after 3,000 ms that pass on the virtual clock
  // alone.
  EXPECT_EQ(kit_.KitReadKey(), 72);
  EXPECT_TRUE(kit_.LastKeyExtended);
  EXPECT_EQ(clock_.NowMs(), start + 3000);
  // The kit must send its output before it waits for a key, or the caller would face a prompt not
  // yet shown.
  EXPECT_EQ(terminal_.UnflushedReads(), 0);

  const VirtualScreen screen = ScreenOf(terminal_);
  EXPECT_EQ(screen.Find("- press any key -"), (VirtualScreen::Position{32, 22}));
  EXPECT_EQ(screen.Fg(32, 22), 8);

  terminal_.Mark();
  // The script is now empty, so the terminal reports a closed line and the next wait ends the
  // visit.
  EXPECT_THROW(kit_.KitReadKey(), doorkit::SessionEnd);
  VirtualScreen after(terminal_.SinceMark());
  EXPECT_TRUE(after.Contains("Caller Dropped Carrier.")) << after.Dump();
}

}  // namespace
}  // namespace testsupport
