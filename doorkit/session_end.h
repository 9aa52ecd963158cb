#pragma once
// Thrown to end the visit from deep inside a key wait; main() turns it into the exit status.
// Unwinding closes files and releases locks on the way out.
#include <stdexcept>

namespace doorkit {

class SessionEnd : public std::runtime_error {
 public:
  explicit SessionEnd(int exitCode, const char* why = "session ended")
      : std::runtime_error(why), ExitCode(exitCode) {}
  int ExitCode;
};

}  // namespace doorkit
