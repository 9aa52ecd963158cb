#pragma once
// What the door-level measurements share: a clock that stands still unless slept, a kit that
// opens no connection of its own, and a connection that records what is sent.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "doorkit/clock.h"
#include "doorkit/connection.h"
#include "doorkit/kit.h"

namespace benchkit {

inline constexpr int32_t kToday = 20260806;  // the FixedClock's date as a stamp

class FixedClock final : public doorkit::Clock {
 public:
  int64_t NowMs() override { return now_; }
  void SleepMs(int64_t ms) override { now_ += ms; }
  doorkit::LocalDateTime LocalNow() override { return {2026, 8, 6, 20, 0, 0}; }

 private:
  int64_t now_ = 0;
};

class NoConnections final : public doorkit::ConnectionFactory {
 public:
  std::unique_ptr<doorkit::Connection> OpenSocket(int64_t) override { return nullptr; }
  std::unique_ptr<doorkit::Connection> OpenStdio() override { return nullptr; }
  std::unique_ptr<doorkit::Connection> OpenConsole() override { return nullptr; }
  void Console(std::string_view) override {}
};

// Records what is written; answers the first key prompt with a space when asked to.
class Recorder final : public doorkit::Connection {
 public:
  explicit Recorder(bool answerOnce) : answered_(!answerOnce) {}
  void Write(std::string_view bytes) override { bytes_ += bytes; }
  void Flush() override {}
  doorkit::ReadResult Read(int64_t) override {
    if (answered_) return {doorkit::ReadStatus::Timeout, 0};
    answered_ = true;
    return {doorkit::ReadStatus::Byte, ' '};
  }
  bool Remote() const override { return true; }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
  bool answered_;
};

}  // namespace benchkit
