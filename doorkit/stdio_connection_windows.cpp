// The caller on standard input and output (-X): the pipes a Windows BBS gives a door whose
// input and output it intercepts, or a console. Anonymous pipes can be neither waited on nor
// written with a timeout, so one thread reads standard input and hands the bytes over through
// an event, and another writes standard output: the kit's waits block on those events and the
// hang-up event, never polling, and a write the caller does not take within the deadline is
// cancelled (CancelSynchronousIo), the line then counting as lost.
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

// Standard output, written by a thread of its own so that a flush can give up at its
// deadline. Like the input queue, it outlives the connection.
struct OutputQueue {
  explicit OutputQueue(HANDLE output) : out(output) {}
  ~OutputQueue() {
    CloseHandle(work);
    CloseHandle(idle);
    if (thread != nullptr) CloseHandle(thread);
  }
  std::mutex lock;
  std::string bytes;  // handed over, not yet taken by the writer
  bool failed = false;
  HANDLE out;
  HANDLE work = CreateEventW(nullptr, FALSE, FALSE, nullptr);  // bytes were handed over
  HANDLE idle = CreateEventW(nullptr, TRUE, TRUE, nullptr);    // all handed bytes written
  HANDLE thread = nullptr;                                     // the writer, for cancelling
};

DWORD WINAPI WriteOutput(void* param) {
  const std::shared_ptr<OutputQueue> queue = *static_cast<std::shared_ptr<OutputQueue>*>(param);
  delete static_cast<std::shared_ptr<OutputQueue>*>(param);
  while (true) {
    WaitForSingleObject(queue->work, INFINITE);
    while (true) {
      std::string chunk;
      {
        std::lock_guard<std::mutex> guard(queue->lock);
        if (queue->bytes.empty() || queue->failed) {
          SetEvent(queue->idle);
          if (queue->failed) return 0;
          break;
        }
        chunk.swap(queue->bytes);
      }
      size_t done = 0;
      while (done < chunk.size()) {
        DWORD wrote = 0;
        const DWORD size = static_cast<DWORD>(std::min<size_t>(chunk.size() - done, 1 << 20));
        if (!WriteFile(queue->out, chunk.data() + done, size, &wrote, nullptr) || wrote == 0) {
          std::lock_guard<std::mutex> guard(queue->lock);
          queue->failed = true;
          break;
        }
        done += wrote;
      }
    }
  }
}

class StdioConnection final : public Connection {
 public:
  StdioConnection() {
    const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    if (GetConsoleMode(in, &savedMode)) {
      consoleInput = in;
      modeSaved = true;
      SetConsoleMode(in, 0);  // raw: no echo, no line editing, Ctrl+C as a key
      AddRestoreAction(RestoreInputMode);
    }
    std::thread(ReadInput, in, queue_).detach();
    // A thread of the OS's own, whose handle CancelSynchronousIo takes.
    auto* queue = new std::shared_ptr<OutputQueue>(output_);
    output_->thread = CreateThread(nullptr, 0, WriteOutput, queue, 0, nullptr);
    if (output_->thread == nullptr) {
      delete queue;
      output_->failed = true;
    }
  }
  ~StdioConnection() override { Close(); }

  void Write(std::string_view bytes) override {
    if (broken_) return;
    pending_.append(bytes);
    if (pending_.size() >= 8192) HandOver();
  }

  void Flush() override { FlushWithin(kStallLimitMs); }

  // Waits until the writer took everything, the deadline passes or the caller hangs up; a
  // write still blocked then is cancelled and the line counts as lost.
  bool FlushWithin(int64_t timeoutMs) override {
    if (broken_) return false;
    HandOver();
    HANDLE handles[2] = {output_->idle, HangupEvent()};
    const DWORD wait = static_cast<DWORD>(std::clamp<int64_t>(timeoutMs, 0, kStallLimitMs));
    if (WaitForMultipleObjects(2, handles, FALSE, wait) == WAIT_OBJECT_0) {
      std::lock_guard<std::mutex> guard(output_->lock);
      if (!output_->failed) return true;
    }
    {
      std::lock_guard<std::mutex> guard(output_->lock);
      output_->failed = true;
      output_->bytes.clear();
    }
    if (output_->thread != nullptr) CancelSynchronousIo(output_->thread);
    broken_ = true;
    return false;
  }

  ReadResult Read(int64_t timeoutMs) override {
    const ULONGLONG deadline =
        GetTickCount64() + static_cast<ULONGLONG>(std::max<int64_t>(0, timeoutMs));
    while (true) {
      if (inputEnded_ || broken_ || HangupRequested()) return {ReadStatus::Closed, 0};
      {
        std::lock_guard<std::mutex> guard(queue_->lock);
        while (!queue_->bytes.empty()) {
          const uint8_t byte = queue_->bytes.front();
          queue_->bytes.pop_front();
          if (auto b = filter_.Take(byte, static_cast<int64_t>(GetTickCount64())))
            return {ReadStatus::Byte, *b};
        }
        // The end of input ends the visit, but what the door still says about it goes out:
        // a BBS that gives all of a caller's input at once still reads the screens it causes.
        if (queue_->ended) {
          inputEnded_ = true;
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

  // The pause blocks on the reader's event and the hang-up event: the end of input or a hang-up
  // ends it at once, and what arrives meanwhile waits in the queue for Read.
  bool Pause(int64_t ms, Clock& /*clock*/) override {
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(std::max<int64_t>(0, ms));
    while (true) {
      if (inputEnded_ || broken_ || HangupRequested()) return false;
      {
        std::lock_guard<std::mutex> guard(queue_->lock);
        if (queue_->ended && queue_->bytes.empty()) {
          inputEnded_ = true;
          return false;
        }
        ResetEvent(queue_->ready);
      }
      const ULONGLONG now = GetTickCount64();
      if (now >= deadline) return true;
      HANDLE handles[2] = {queue_->ready, HangupEvent()};
      const DWORD wait = static_cast<DWORD>(std::min<ULONGLONG>(deadline - now, 60'000));
      if (WaitForMultipleObjects(2, handles, FALSE, wait) == WAIT_FAILED) return true;
    }
  }

  bool Remote() const override { return true; }

  void Close() override {
    Flush();
    RestoreInputMode();
    // The writer ends once it sees the queue closed.
    std::lock_guard<std::mutex> guard(output_->lock);
    output_->failed = true;
    SetEvent(output_->work);
    broken_ = true;
  }

 private:
  static constexpr int64_t kStallLimitMs = 60'000;

  void HandOver() {
    if (pending_.empty()) return;
    std::lock_guard<std::mutex> guard(output_->lock);
    if (output_->failed) {
      broken_ = true;
      pending_.clear();
      return;
    }
    output_->bytes.append(pending_);
    pending_.clear();
    ResetEvent(output_->idle);
    SetEvent(output_->work);
  }

  std::shared_ptr<OutputQueue> output_ =
      std::make_shared<OutputQueue>(GetStdHandle(STD_OUTPUT_HANDLE));
  std::shared_ptr<InputQueue> queue_ = std::make_shared<InputQueue>();
  std::string pending_;
  bool broken_ = false;      // the output is lost
  bool inputEnded_ = false;  // standard input reached its end
  InputFilter filter_{false};
};

}  // namespace

std::unique_ptr<Connection> OpenStdioBackend() { return std::make_unique<StdioConnection>(); }

}  // namespace doorkit
