/*
 * Logs key waits, key bytes and flushes against the output size and virtual time, leaving the
 * behaviour itself to ScriptedTerminal.
 */
#include "tests/support/recording_terminal.h"

namespace testsupport {

doorkit::ReadResult RecordingTerminal::Read(int64_t timeoutMs) {
  // Size and start time are taken before the base call, which can move the clock.
  const std::size_t written = Output().size();
  const int64_t start = clock_.NowMs();
  const doorkit::ReadResult r = ScriptedTerminal::Read(timeoutMs);
  if (timeoutMs > 0) waits.push_back({false, timeoutMs, start, written, clock_.NowMs()});
  if (r.status == doorkit::ReadStatus::Byte) keys.push_back(written);
  return r;
}

void RecordingTerminal::Flush() {
  ScriptedTerminal::Flush();
  const std::size_t size = Output().size();
  if (flushes.empty() || flushes.back() != size) flushes.push_back(size);
}

}  // namespace testsupport
