// midway.exe started as a Windows BBS starts a door: the caller's socket inherited, its handle
// on DOOR32.SYS line 2, the title read cell by cell from the BBS side of the socket. Wine 8
// hands the handle to the child, but its WinSock does not take it as a socket (WSAENOTSOCK),
// so under wine this test is skipped and socket_in_process_test.cpp shows the backend.
#include <windows.h>

#include "tests/e2e/title_over_socket.h"

namespace e2e {
namespace {

bool UnderWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

TEST(InheritedSocket, TitleScreenCellByCellThenGoodbye) {
  if (UnderWine()) GTEST_SKIP() << "wine cannot pass a socket handle to a child process";
  DoorRunner door{kMidway};
  door.WriteFile("jamb.cfg", "BBSNAME=Night Owl BBS\r\n");
  door.Start();
  PlayTitleAndGoodbye(door);
}

TEST(InheritedSocket, TheTitleNamesTheWindowsTarget) {
  EXPECT_STREQ(common::BuildTarget(), "Windows x86-64");
}

}  // namespace
}  // namespace e2e
