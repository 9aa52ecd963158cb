#pragma once
// What the door-level measurements share: a clock that stands still unless slept, and a kit
// that opens no connection of its own.
#include <cstdint>
#include <memory>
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

}  // namespace benchkit
