#pragma once
// The real connection backends, one file each per platform, and the factory that opens them.
#include <cstdint>
#include <memory>
#include <string_view>

#include "doorkit/kit.h"

namespace doorkit {

std::unique_ptr<Connection> OpenSocketBackend(int64_t handle);  // nullptr: not a usable handle
std::unique_ptr<Connection> OpenStdioBackend();
std::unique_ptr<Connection> OpenConsoleBackend();
// The kit's own messages on standard output, bytes as they are (no line-end translation).
void WriteConsoleText(std::string_view text);

class SystemConnectionFactory final : public ConnectionFactory {
 public:
  std::unique_ptr<Connection> OpenSocket(int64_t handle) override;
  std::unique_ptr<Connection> OpenStdio() override;
  std::unique_ptr<Connection> OpenConsole() override;
  void Console(std::string_view text) override;
};

}  // namespace doorkit
