#pragma once
// What the wire-bytes measurements share: a fixed clock, a connection that records every byte
// sent, and a factory that opens nothing (the recorder is attached by hand).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "doorkit/kit.h"

namespace bench {

class FixedClock final : public doorkit::Clock {
 public:
  explicit FixedClock(doorkit::LocalDateTime local) : local_(local) {}
  int64_t NowMs() override { return now_; }
  void SleepMs(int64_t ms) override { now_ += ms; }
  doorkit::LocalDateTime LocalNow() override { return local_; }

 private:
  doorkit::LocalDateTime local_;
  int64_t now_ = 0;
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

class NoFactory final : public doorkit::ConnectionFactory {
 public:
  std::unique_ptr<doorkit::Connection> OpenSocket(int64_t) override { return nullptr; }
  std::unique_ptr<doorkit::Connection> OpenStdio() override { return nullptr; }
  std::unique_ptr<doorkit::Connection> OpenConsole() override { return nullptr; }
  void Console(std::string_view) override {}
};

}  // namespace bench
