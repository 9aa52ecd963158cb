// The caller on standard input and output (-X): the pipes a Windows BBS gives a door whose
// input and output it intercepts, or a console. Anonymous pipes cannot be waited on, so one
// thread reads standard input and hands the bytes over through an event; the kit's waits
// block on that event and the hang-up event, never polling.
#include <windows.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "doorkit/backends.h"
#include "doorkit/hangup.h"
#include "doorkit/hangup_windows.h"
#include "doorkit/input_filter.h"

namespace doorkit {
namespace {

HANDLE consoleInput = INVALID_HANDLE_VALUE;
DWORD savedMode = 0;
bool modeSaved = false;

void RestoreInputMode() {
  if (modeSaved) SetConsoleMode(consoleInput, savedMode);
  modeSaved = false;
}

// Bytes read from standard input by a thread of its own; the state outlives the connection
// because the thread may still be blocked in ReadFile when the process ends.
struct InputQueue {
  std::mutex lock;
  std::deque<uint8_t> bytes;
  bool ended = false;
  HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
};

void ReadInput(HANDLE in, std::shared_ptr<InputQueue> queue) {
  char buffer[512];
  while (true) {
    DWORD got = 0;
    const bool ok = ReadFile(in, buffer, sizeof buffer, &got, nullptr) && got > 0;
    std::lock_guard<std::mutex> guard(queue->lock);
    if (!ok)
      queue->ended = true;
    else
      queue->bytes.insert(queue->bytes.end(), buffer, buffer + got);
    SetEvent(queue->ready);
    if (!ok) return;
  }
}

class StdioConnection final : public Connection {
 public:
  StdioConnection() : out_(GetStdHandle(STD_OUTPUT_HANDLE)) {
    const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    if (GetConsoleMode(in, &savedMode)) {
      consoleInput = in;
      modeSaved = true;
      SetConsoleMode(in, 0);  // raw: no echo, no line editing, Ctrl+C as a key
      AddRestoreAction(RestoreInputMode);
    }
    std::thread(ReadInput, in, queue_).detach();
  }
  ~StdioConnection() override { Close(); }

  void Write(std::string_view bytes) override {
    pending_.append(bytes);
    if (pending_.size() >= 8192) Flush();
  }

  void Flush() override {
    size_t done = 0;
    while (done < pending_.size() && !broken_) {
      DWORD wrote = 0;
      const DWORD chunk = static_cast<DWORD>(std::min<size_t>(pending_.size() - done, 1 << 20));
      if (!WriteFile(out_, pending_.data() + done, chunk, &wrote, nullptr) || wrote == 0) {
        broken_ = true;
      }
      done += wrote;
    }
    pending_.clear();
  }

  ReadResult Read(int64_t timeoutMs) override {
    const ULONGLONG deadline =
        GetTickCount64() + static_cast<ULONGLONG>(std::max<int64_t>(0, timeoutMs));
    while (true) {
      if (broken_ || HangupRequested()) return {ReadStatus::Closed, 0};
      {
        std::lock_guard<std::mutex> guard(queue_->lock);
        while (!queue_->bytes.empty()) {
          const uint8_t byte = queue_->bytes.front();
          queue_->bytes.pop_front();
          if (auto b = filter_.Take(byte)) return {ReadStatus::Byte, *b};
        }
        if (queue_->ended) {
          broken_ = true;
          return {ReadStatus::Closed, 0};
        }
        ResetEvent(queue_->ready);
      }
      const ULONGLONG now = GetTickCount64();
      if (now >= deadline) return {ReadStatus::Timeout, 0};
      HANDLE handles[2] = {queue_->ready, HangupEvent()};
      const DWORD wait = static_cast<DWORD>(std::min<ULONGLONG>(deadline - now, 60'000));
      if (WaitForMultipleObjects(2, handles, FALSE, wait) == WAIT_FAILED) broken_ = true;
    }
  }

  bool Remote() const override { return true; }

  void Close() override {
    Flush();
    RestoreInputMode();
  }

 private:
  HANDLE out_;
  std::shared_ptr<InputQueue> queue_ = std::make_shared<InputQueue>();
  std::string pending_;
  bool broken_ = false;
  InputFilter filter_{false};
};

}  // namespace

std::unique_ptr<Connection> OpenStdioBackend() { return std::make_unique<StdioConnection>(); }

}  // namespace doorkit
