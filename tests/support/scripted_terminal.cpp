/*
 * Plays a terminal's caller from a time-ordered queue of key bytes, with the output collected in
 * one growing string. Read, Pause and FlushWithin move virtual time instead of blocking, and they
 * share closed_: once it is set, Pause returns false and Read returns Closed for good. The factory
 * hands out thin connections that forward to one terminal owned by the test, which must outlive
 * them.
 */
#include "tests/support/scripted_terminal.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace testsupport {

int64_t ScriptedTerminal::LastDueMs() const {
  // KeyAt keeps the queue sorted, so the back is the latest key. At 1000 with the last key due at
  // 1500, a KeyAfter of 200 schedules 1700.
  return keys_.empty() ? clock_.NowMs() : std::max(clock_.NowMs(), keys_.back().dueMs);
}

void ScriptedTerminal::Key(std::string_view bytes) { KeyAt(LastDueMs(), bytes); }

void ScriptedTerminal::KeyAfter(int64_t delayMs, std::string_view bytes) {
  KeyAt(LastDueMs() + std::max<int64_t>(delayMs, 0), bytes);
}

void ScriptedTerminal::KeyAt(int64_t ms, std::string_view bytes) {
  // Lands after keys with the same due time, so equal times play in script order.
  auto at = std::upper_bound(keys_.begin(), keys_.end(), ms,
                             [](int64_t due, const ScriptedByte& key) { return due < key.dueMs; });
  for (char c : bytes) {
    // An insert invalidates deque iterators, so the position is renewed from its result, then
    // stepped on to keep the bytes in order.
    at = keys_.insert(at, ScriptedByte{ms, static_cast<uint8_t>(c)});
    ++at;
  }
}

std::string ScriptedTerminal::TakeOutput() {
  std::string taken(SinceMark());
  Mark();
  return taken;
}

bool ScriptedTerminal::FlushWithin(int64_t timeoutMs) {
  if (!stoppedReading_ || flushed_ == output_.size()) {
    Flush();
    return true;
  }
  clock_.Advance(std::max<int64_t>(timeoutMs, 0));
  ++failedFlushes_;
  closed_ = true;
  return false;
}

bool ScriptedTerminal::Pause(int64_t ms, doorkit::Clock& clock) {
  if (closed_) return false;
  const int64_t now = clock_.NowMs();
  // The count starts at 0 and the default of -1 never matches. A chosen pause of 1000 starting at
  // 5000 hangs up at 5500.
  if (pauses_++ == hangUpInPause_) hangUpAtMs_ = now + ms / 2;
  if (hangUpAtMs_ >= 0 && hangUpAtMs_ <= now + ms) {
    clock.SleepMs(std::max<int64_t>(hangUpAtMs_ - now, 0));
    closed_ = true;
    return false;
  }
  clock.SleepMs(ms);
  return true;
}

doorkit::ReadResult ScriptedTerminal::Read(int64_t timeoutMs) {
  ++readCount_;
  if (flushed_ < output_.size()) ++unflushedReads_;
  // A wait is cut at the hang-up time. A read that gets there while waiting for a later key
  // returns Timeout; the next one finds nothing left and returns Closed.
  if (hangUpAtMs_ >= 0) {
    const int64_t left = hangUpAtMs_ - clock_.NowMs();
    if (left <= 0)
      closed_ = true;
    else
      timeoutMs = std::min(timeoutMs, left);
  }
  if (closed_) return {doorkit::ReadStatus::Closed, 0};
  if (keys_.empty()) {
    if (hangUpWhenDone_) {
      closed_ = true;
      return {doorkit::ReadStatus::Closed, 0};
    }
    if (waitedWithoutScriptMs_ >= kStallLimitMs) {
      ADD_FAILURE() << "the program still waits for keys after the script ended";
      closed_ = true;
      return {doorkit::ReadStatus::Closed, 0};
    }
    const int64_t wait = std::max<int64_t>(timeoutMs, 0);
    // Adds up over reads, so many short waits reach the limit just as one long wait does.
    waitedWithoutScriptMs_ += wait;
    clock_.Advance(wait);
    return {doorkit::ReadStatus::Timeout, 0};
  }
  const int64_t deadline = clock_.NowMs() + std::max<int64_t>(timeoutMs, 0);
  if (keys_.front().dueMs > deadline) {
    clock_.AdvanceTo(deadline);
    return {doorkit::ReadStatus::Timeout, 0};
  }
  // AdvanceTo ignores a time already past, so an overdue key arrives without moving the clock.
  clock_.AdvanceTo(keys_.front().dueMs);
  const uint8_t byte = keys_.front().byte;
  keys_.pop_front();
  return {doorkit::ReadStatus::Byte, byte};
}

namespace {

// The kit owns its connection; this one leaves the terminal to the test.
class ForwardingConnection : public doorkit::Connection {
 public:
  explicit ForwardingConnection(ScriptedTerminal& terminal) : terminal_(terminal) {}
  void Write(std::string_view bytes) override { terminal_.Write(bytes); }
  void Flush() override { terminal_.Flush(); }
  bool FlushWithin(int64_t timeoutMs) override { return terminal_.FlushWithin(timeoutMs); }
  bool Pause(int64_t ms, doorkit::Clock& clock) override { return terminal_.Pause(ms, clock); }
  doorkit::ReadResult Read(int64_t timeoutMs) override { return terminal_.Read(timeoutMs); }
  bool Remote() const override { return terminal_.Remote(); }
  void Close() override { terminal_.Close(); }

 private:
  ScriptedTerminal& terminal_;
};

}  // namespace

std::unique_ptr<doorkit::Connection> ScriptedFactory::Hand(Opened how) {
  opened_ = how;
  return std::make_unique<ForwardingConnection>(terminal_);
}

std::unique_ptr<doorkit::Connection> ScriptedFactory::OpenSocket(int64_t handle) {
  socketHandle_ = handle;
  if (refuseSockets_) return nullptr;
  return Hand(Opened::Socket);
}

std::unique_ptr<doorkit::Connection> ScriptedFactory::OpenStdio() { return Hand(Opened::Stdio); }

std::unique_ptr<doorkit::Connection> ScriptedFactory::OpenConsole() {
  return Hand(Opened::Console);
}

}  // namespace testsupport
