#pragma once
// A caller's terminal for tests: records every byte the kit writes and plays a script of keys
// in virtual time.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "doorkit/connection.h"
#include "doorkit/kit.h"
#include "tests/support/virtual_clock.h"

namespace testsupport {

class ScriptedTerminal : public doorkit::Connection {
 public:
  explicit ScriptedTerminal(VirtualClock& clock) : clock_(clock) {}

  // Keys are played in the order scripted. Key: due now, or together with the last scripted
  // key if that one is due later.
  void Key(std::string_view bytes);
  // Due at a virtual time (ms on the clock); kept in time order among the other keys.
  void KeyAt(int64_t ms, std::string_view bytes);
  // Due delayMs after the last scripted key (or after now, if that is later).
  void KeyAfter(int64_t delayMs, std::string_view bytes);
  bool ScriptDone() const { return keys_.empty(); }
  std::size_t KeysLeft() const { return keys_.size(); }
  // When the script is exhausted, Read reports the caller gone (default) or keeps timing out.
  // Timing out ends too, as a test failure, after an hour of virtual waiting: a game that
  // waits for keys that never come must not hang the test.
  void HangUpWhenDone(bool hangUp) { hangUpWhenDone_ = hangUp; }
  static constexpr int64_t kStallLimitMs = 3'600'000;
  // The caller drops now: every later Read is Closed.
  void HangUp() { closed_ = true; }
  // The caller drops at a virtual time: reads and pauses reaching it find the line closed.
  void HangUpAt(int64_t ms) { hangUpAtMs_ = ms; }
  // The caller drops halfway through the nth pause (0 = the first) the kit asks for.
  void HangUpInPause(int nth) { hangUpInPause_ = nth; }
  int PausesAsked() const { return pauses_; }
  int64_t HangUpTime() const { return hangUpAtMs_; }  // -1: none set
  // The caller stops reading: every flush waits out its time limit and fails.
  void StopReading() { stoppedReading_ = true; }
  int FailedFlushes() const { return failedFlushes_; }
  void SetRemote(bool remote) { remote_ = remote; }

  // Everything written, and the part written since the last mark.
  const std::string& Output() const { return output_; }
  std::string_view SinceMark() const { return std::string_view(output_).substr(mark_); }
  void Mark() { mark_ = output_.size(); }
  // SinceMark, then Mark.
  std::string TakeOutput();
  // Reads that found written bytes not yet flushed (the kit should flush before every wait).
  int UnflushedReads() const { return unflushedReads_; }
  int ReadCount() const { return readCount_; }
  bool CloseCalled() const { return closeCalled_; }

  void Write(std::string_view bytes) override { output_.append(bytes); }
  void Flush() override { flushed_ = output_.size(); }
  bool FlushWithin(int64_t timeoutMs) override;
  bool Pause(int64_t ms, doorkit::Clock& clock) override;
  // A byte that is due; else waits in virtual time for the next key until the deadline.
  doorkit::ReadResult Read(int64_t timeoutMs) override;
  bool Remote() const override { return remote_; }
  void Close() override { closeCalled_ = true; }

 private:
  struct ScriptedByte {
    int64_t dueMs;
    uint8_t byte;
  };
  int64_t LastDueMs() const;

  VirtualClock& clock_;
  std::deque<ScriptedByte> keys_;
  std::string output_;
  std::size_t mark_ = 0;
  std::size_t flushed_ = 0;
  bool hangUpWhenDone_ = true;
  bool closed_ = false;
  bool remote_ = true;
  bool closeCalled_ = false;
  bool stoppedReading_ = false;
  int failedFlushes_ = 0;
  int64_t hangUpAtMs_ = -1;
  int hangUpInPause_ = -1;
  int pauses_ = 0;
  int64_t waitedWithoutScriptMs_ = 0;
  int unflushedReads_ = 0;
  int readCount_ = 0;
};

// Hands the kit one scripted terminal, whichever way it opens the connection. The terminal
// stays the test's: the kit gets a connection that forwards to it.
class ScriptedFactory : public doorkit::ConnectionFactory {
 public:
  enum class Opened { None, Socket, Stdio, Console };

  explicit ScriptedFactory(ScriptedTerminal& terminal) : terminal_(terminal) {}

  // OpenSocket then gives nullptr, as for a handle that is not a socket.
  void RefuseSockets() { refuseSockets_ = true; }

  std::unique_ptr<doorkit::Connection> OpenSocket(int64_t handle) override;
  std::unique_ptr<doorkit::Connection> OpenStdio() override;
  std::unique_ptr<doorkit::Connection> OpenConsole() override;
  void Console(std::string_view text) override { console_.append(text); }

  Opened LastOpened() const { return opened_; }
  std::optional<int64_t> SocketHandle() const { return socketHandle_; }
  // Everything the kit wrote to the sysop's console.
  const std::string& ConsoleText() const { return console_; }

 private:
  std::unique_ptr<doorkit::Connection> Hand(Opened how);

  ScriptedTerminal& terminal_;
  bool refuseSockets_ = false;
  Opened opened_ = Opened::None;
  std::optional<int64_t> socketHandle_;
  std::string console_;
};

}  // namespace testsupport
