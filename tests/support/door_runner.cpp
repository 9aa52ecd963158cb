/*
 * Runs a door at the far end of a socket pair and plays its caller. A start writes the drop file,
 * builds the arguments and launches the door; the ReadUntil calls then pump its output in short
 * slices until a condition holds or time runs out. Take decodes the incoming bytes into both the
 * raw record and the virtual screen, and Reap collects the exit status once the door has ended.
 */
#include "tests/support/door_runner.h"

#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>

#include "tests/support/door_runner_internal.h"

namespace testsupport {

std::filesystem::path MakeTempDir() {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("jamb-test-" + std::to_string(random()) + std::to_string(attempt));
    // create_directory returns false for a name that exists, so a directory belonging to another
    // run is not shared; the next attempt draws a new name.
    if (std::filesystem::create_directory(path)) return path;
  }
  throw std::runtime_error("cannot make a temporary directory");
}

// Does not go below 0, and part of a millisecond counts as none, so callers can take 0 to mean
// that time is up.
int RemainingMs(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

DoorRunner::DoorRunner(std::filesystem::path program, DoorOptions options)
    : program_(std::move(program)), options_(std::move(options)), root_(MakeTempDir()) {
  // Reads options_ because the parameter has been moved from. root_ is made even when a door
  // directory is given, as the log goes there.
  doorDir_ = options_.doorDir.empty() ? root_ / "door" : options_.doorDir;
  std::filesystem::create_directories(doorDir_);
}

void DoorRunner::WriteFile(std::string_view name, std::string_view bytes) const {
  std::ofstream out(doorDir_ / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + std::string(name));
}

// A missing file reads as empty, which lets ReadUntilFileHas poll for one that the door has yet to
// create.
std::string DoorRunner::ReadFile(std::string_view name) const {
  std::ifstream in(doorDir_ / name, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::string DoorRunner::DropFileText(int64_t handle) const {
  std::ostringstream drop;
  drop << options_.dropCommType << "\r\n"
       << options_.dropHandle.value_or(handle) << "\r\n"
       << "115200\r\n"
       << "Test BBS\r\n"
       << "1\r\n"
       << options_.userName << "\r\n"
       << options_.userName << "\r\n"
       << "100\r\n"
       << options_.minutesLeft << "\r\n"
       << options_.emulation << "\r\n"
       << options_.node << "\r\n";
  return drop.str();
}

void DoorRunner::WriteDropFile(int64_t handle) const {
  std::ofstream out(DropFile(), std::ios::binary | std::ios::trunc);
  out << DropFileText(handle);
  if (!out) throw std::runtime_error("cannot write the drop file");
}

// {drop} has to be the whole argument, while {dir} and {handle} are replaced inside one, the first
// occurrence of each: with handle 5, -S{handle} becomes -S5.
std::vector<std::string> DoorRunner::StartArgs(int64_t handle) const {
  std::vector<std::string> args;
  if (options_.dropArg) args.push_back("-D" + DropFile().string());
  for (const std::string& arg : options_.extraArgs) {
    std::string value = arg == "{drop}" ? DropFile().string() : arg;
    if (const size_t at = value.find("{dir}"); at != std::string::npos) {
      value.replace(at, 5, doorDir_.string());
    }
    if (const size_t at = value.find("{handle}"); at != std::string::npos) {
      value.replace(at, 8, std::to_string(handle));
    }
    args.push_back(value);
  }
  return args;
}

namespace {

std::map<std::string, InProcessDoor>& InProcessDoors() {
  // Built on first use, so a door can be registered during static initialisation in any order.
  static std::map<std::string, InProcessDoor> doors;
  return doors;
}

}  // namespace

InProcessDoor InProcessFallback(const std::filesystem::path& program) {
  // Doors are keyed by file name alone, so the same program in two directories finds the same
  // entry.
  const auto found = InProcessDoors().find(program.filename().string());
  return found == InProcessDoors().end() ? InProcessDoor{} : found->second;
}

void SetInProcessFallback(const std::filesystem::path& program, InProcessDoor door) {
  InProcessDoors()[program.filename().string()] = std::move(door);
}

void DoorRunner::StartInProcess(std::function<int(const std::vector<std::string>& args)> door) {
  if (pid_ > 0 || thread_.joinable()) throw std::logic_error("door already started");
  int64_t doors = -1;
  OpenSocketPair(fd_, doors, options_.sendBufferBytes);
  // The drop file carries the door's end of the pair, so it is written after the sockets exist and
  // before the thread starts to read it.
  WriteDropFile(doors);
  std::vector<std::string> args = StartArgs(doors);
  // The door and its arguments move into the thread, since the locals here are gone before it
  // ends.
  thread_ = std::thread([this, door = std::move(door), args = std::move(args)] {
    threadExit_ = door(args);
    threadDone_ = true;
  });
}

// The door thread's exit status once it has finished.
std::optional<int> DoorRunner::Reap(bool block) {
  // A thread can be joined only once, so the first result is kept for later calls.
  if (exitStatus_) return exitStatus_;
  if (thread_.joinable()) {
    if (!block && !threadDone_) return std::nullopt;
    thread_.join();
    exitStatus_ = threadExit_;
    return exitStatus_;
  }
  return ReapProcess(block);
}

// Turns a doubled 0xFF, telnet's escape for the byte itself, back into one. The pending flag
// outlives the call, so a pair split between two reads still gives a single byte; a lone 0xFF is
// kept along with the byte after it.
void DoorRunner::Take(const char* bytes, size_t count) {
  std::string data;
  for (size_t i = 0; i < count; ++i) {
    const char c = bytes[i];
    if (iacPending_) {
      iacPending_ = false;
      data += '\xff';
      if (c == '\xff') continue;
    }
    if (c == '\xff') {
      iacPending_ = true;
    } else {
      data += c;
    }
  }
  received_ += data;
  screen_.Feed(data);
}

// A 0xFF still held back when the output ends has no partner to come, so it is delivered as it is.
void DoorRunner::TakeEnd() {
  if (iacPending_) {
    received_ += '\xff';
    screen_.Feed("\xff");
    iacPending_ = false;
  }
  outputEnded_ = true;
}

bool DoorRunner::ReadUntil(const std::function<bool(const VirtualScreen&)>& done,
                           std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    // Tested before the end of output and the deadline, so text that came with the door's last
    // bytes still counts, and a timeout of 0 gets one look.
    if (done(screen_)) return true;
    if (outputEnded_ || fd_ < 0) return false;
    const int left = RemainingMs(deadline);
    if (left == 0) return false;
    Pump(std::min(left, 100));
  }
}

bool DoorRunner::ReadUntilText(std::string_view utf8, std::chrono::milliseconds timeout) {
  return ReadUntil([utf8](const VirtualScreen& s) { return s.Contains(utf8); }, timeout);
}

// Does not stop when the output ends, because the door may write the file after its last byte to
// the caller.
bool DoorRunner::ReadUntilFileHas(std::string_view name, std::string_view text,
                                  std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    if (ReadFile(name).find(text) != std::string::npos) return true;
    const int left = RemainingMs(deadline);
    if (left == 0) return false;
    Pump(std::min(left, 20));
  }
}

bool DoorRunner::ReadUntilTaken(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    if (Unread() == 0) return true;
    const int left = RemainingMs(deadline);
    if (left == 0) return false;
    Pump(std::min(left, 10));
  }
}

void DoorRunner::ReadFor(std::chrono::milliseconds duration) {
  const auto deadline = Clock::now() + duration;
  for (int left = RemainingMs(deadline); left > 0; left = RemainingMs(deadline)) {
    Pump(std::min(left, 100));
  }
}

std::string DoorRunner::Log() const {
  // Lies in root_ and not in the door directory, so it does not mix with the door's own files.
  std::ifstream in(root_ / "output.log", std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace testsupport
