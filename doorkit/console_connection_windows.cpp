// The sysop's own console window in local mode. The console is written cell by cell from
// ConsoleCells, so code page 437 shows as its glyphs on every Windows console (ANSI support
// or not); the door draws on a screen buffer of its own, 80 x 25, and gives the sysop's
// buffer back on exit. Keys are read raw; arrows and the keypad's arrows arrive as ESC [ A-D.
#include <windows.h>

#include <algorithm>
#include <deque>
#include <memory>

#include "doorkit/backends.h"
#include "doorkit/console_cells.h"
#include "doorkit/cp437.h"
#include "doorkit/hangup.h"
#include "doorkit/hangup_windows.h"

namespace doorkit {
namespace {

HANDLE input = INVALID_HANDLE_VALUE;
HANDLE sysopBuffer = INVALID_HANDLE_VALUE;
HANDLE doorBuffer = INVALID_HANDLE_VALUE;
DWORD savedInputMode = 0;
bool modeSaved = false;

// Gives the console back as it was: the sysop's screen buffer and the input mode.
void RestoreConsole() {
  if (modeSaved) SetConsoleMode(input, savedInputMode);
  modeSaved = false;
  if (doorBuffer != INVALID_HANDLE_VALUE) {
    SetConsoleActiveScreenBuffer(sysopBuffer);
    CloseHandle(doorBuffer);
    doorBuffer = INVALID_HANDLE_VALUE;
  }
}

// Blanks in plain grey on black over the whole buffer, the cursor at the top left.
void ClearSysopScreen() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(sysopBuffer, &info)) return;
  const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  DWORD written = 0;
  const WORD plain = FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE;
  FillConsoleOutputCharacterW(sysopBuffer, L' ', cells, {0, 0}, &written);
  FillConsoleOutputAttribute(sysopBuffer, plain, cells, {0, 0}, &written);
  SetConsoleTextAttribute(sysopBuffer, plain);
  SetConsoleCursorPosition(sysopBuffer, {0, 0});
}

void AppendUtf16(std::wstring& out, char32_t ch) {
  if (ch >= 0x10000) ch = U'?';
  out += static_cast<wchar_t>(ch);
}

class ConsoleConnection final : public Connection {
 public:
  ConsoleConnection() {
    input = GetStdHandle(STD_INPUT_HANDLE);
    sysopBuffer = GetStdHandle(STD_OUTPUT_HANDLE);
    if (GetConsoleMode(input, &savedInputMode)) {
      modeSaved = true;
      // Ctrl+C stays processed: it reaches the control handler and ends the visit cleanly.
      SetConsoleMode(input, ENABLE_PROCESSED_INPUT | ENABLE_EXTENDED_FLAGS);
    }
    doorBuffer =
        CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr);
    if (doorBuffer != INVALID_HANDLE_VALUE) {
      SMALL_RECT window{0, 0, ConsoleCells::kColumns - 1, ConsoleCells::kRows - 1};
      SetConsoleWindowInfo(doorBuffer, TRUE, &window);
      SetConsoleScreenBufferSize(doorBuffer, {ConsoleCells::kColumns, ConsoleCells::kRows});
      SetConsoleWindowInfo(doorBuffer, TRUE, &window);
      SetConsoleActiveScreenBuffer(doorBuffer);
      output_ = doorBuffer;
    } else {
      output_ = sysopBuffer;
    }
    AddRestoreAction(RestoreConsole);
  }
  ~ConsoleConnection() override { Close(); }

  void Write(std::string_view bytes) override { cells_.Feed(filter_.Filter(bytes)); }

  void Flush() override {
    const uint32_t dirty = cells_.TakeDirty();
    for (int row = 1; row <= ConsoleCells::kRows; ++row) {
      if (dirty & (1u << (row - 1))) DrawRow(row);
    }
    const SHORT column = static_cast<SHORT>(cells_.CursorColumn() - 1);
    SetConsoleCursorPosition(output_, {column, static_cast<SHORT>(cells_.CursorRow() - 1)});
  }

  ReadResult Read(int64_t timeoutMs) override {
    const ULONGLONG deadline =
        GetTickCount64() + static_cast<ULONGLONG>(std::max<int64_t>(0, timeoutMs));
    while (true) {
      if (HangupRequested()) return {ReadStatus::Closed, 0};
      if (!keys_.empty()) {
        const uint8_t byte = keys_.front();
        keys_.pop_front();
        return {ReadStatus::Byte, byte};
      }
      const ULONGLONG now = GetTickCount64();
      const DWORD wait =
          now >= deadline ? 0 : static_cast<DWORD>(std::min<ULONGLONG>(deadline - now, 60'000));
      HANDLE handles[2] = {HangupEvent(), input};
      const DWORD woke = WaitForMultipleObjects(2, handles, FALSE, wait);
      if (woke == WAIT_OBJECT_0) return {ReadStatus::Closed, 0};
      if (woke == WAIT_OBJECT_0 + 1) {
        if (!TakeInput()) return {ReadStatus::Closed, 0};
        continue;
      }
      if (woke == WAIT_TIMEOUT && GetTickCount64() >= deadline) return {ReadStatus::Timeout, 0};
      if (woke == WAIT_FAILED) return {ReadStatus::Closed, 0};
    }
  }

  bool Remote() const override { return false; }

  void Close() override {
    if (closed_) return;
    closed_ = true;
    Flush();
    // Drawn on the sysop's own buffer (no buffer of its own could be had): hand it back clean.
    if (doorBuffer == INVALID_HANDLE_VALUE) ClearSysopScreen();
    RestoreConsole();
  }

  void SetStatusLine(const std::string& program, const std::string& caller) override {
    std::string status = " " + program + "  \xb3 " + caller;
    for (char& c : status) {
      if (static_cast<unsigned char>(c) < 32) c = '?';
    }
    cells_.SetStatusLine(status.substr(0, 79));
  }

  void ScreenCleared() override {}

 private:
  void DrawRow(int row) {
    CHAR_INFO line[ConsoleCells::kColumns];
    for (int column = 1; column <= ConsoleCells::kColumns; ++column) {
      const ConsoleCell& cell = cells_.At(column, row);
      std::wstring text;
      AppendUtf16(text, cell.ch);
      line[column - 1].Char.UnicodeChar = text[0];
      line[column - 1].Attributes = cell.attr;
    }
    const SHORT y = static_cast<SHORT>(row - 1);
    SMALL_RECT area{0, y, ConsoleCells::kColumns - 1, y};
    WriteConsoleOutputW(output_, line, {ConsoleCells::kColumns, 1}, {0, 0}, &area);
  }

  // Moves the console's pending input events into keys_; false when input has gone.
  bool TakeInput() {
    INPUT_RECORD records[32];
    DWORD count = 0;
    if (!ReadConsoleInputW(input, records, 32, &count)) return false;
    for (DWORD i = 0; i < count; ++i) {
      if (records[i].EventType != KEY_EVENT) continue;
      const KEY_EVENT_RECORD& key = records[i].Event.KeyEvent;
      if (!key.bKeyDown) continue;
      for (WORD repeat = 0; repeat < std::max<WORD>(1, key.wRepeatCount); ++repeat) AddKey(key);
    }
    return true;
  }

  void AddKey(const KEY_EVENT_RECORD& key) {
    const char* arrow = nullptr;
    switch (key.wVirtualKeyCode) {
      case VK_UP:
        arrow = "\x1b[A";
        break;
      case VK_DOWN:
        arrow = "\x1b[B";
        break;
      case VK_RIGHT:
        arrow = "\x1b[C";
        break;
      case VK_LEFT:
        arrow = "\x1b[D";
        break;
      default:
        break;
    }
    if (arrow != nullptr) {
      for (const char* p = arrow; *p; ++p) keys_.push_back(static_cast<uint8_t>(*p));
      return;
    }
    const char32_t ch = key.uChar.UnicodeChar;
    if (ch == 0) return;  // shift, function keys and the like
    if (ch < 128)
      keys_.push_back(static_cast<uint8_t>(ch));
    else if (const auto byte = UnicodeToCp437(ch))
      keys_.push_back(*byte);
  }

  HANDLE output_ = INVALID_HANDLE_VALUE;
  Cp437ConsoleFilter filter_;
  ConsoleCells cells_;
  std::deque<uint8_t> keys_;
  bool closed_ = false;
};

}  // namespace

std::unique_ptr<Connection> OpenConsoleBackend() { return std::make_unique<ConsoleConnection>(); }

}  // namespace doorkit
