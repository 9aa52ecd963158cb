/*
 * Passes each request straight to a free function; the socket and stdio ones have POSIX and
 * Windows definitions, so linking picks the platform.
 */
#include "doorkit/backends.h"

namespace doorkit {

std::unique_ptr<Connection> SystemConnectionFactory::OpenSocket(int64_t handle) {
  return OpenSocketBackend(handle);
}

std::unique_ptr<Connection> SystemConnectionFactory::OpenStdio() { return OpenStdioBackend(); }

std::unique_ptr<Connection> SystemConnectionFactory::OpenConsole() { return OpenConsoleBackend(); }

void SystemConnectionFactory::Console(std::string_view text) { WriteConsoleText(text); }

}  // namespace doorkit
