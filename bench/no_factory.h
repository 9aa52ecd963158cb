#pragma once
// For the byte measurements: a kit whose connection the measurement attaches itself, so it
// never opens one.
#include <memory>
#include <string_view>

#include "doorkit/kit.h"

namespace bench {

class NoFactory final : public doorkit::ConnectionFactory {
 public:
  std::unique_ptr<doorkit::Connection> OpenSocket(int64_t) override { return nullptr; }
  std::unique_ptr<doorkit::Connection> OpenStdio() override { return nullptr; }
  std::unique_ptr<doorkit::Connection> OpenConsole() override { return nullptr; }
  void Console(std::string_view) override {}
};

}  // namespace bench
