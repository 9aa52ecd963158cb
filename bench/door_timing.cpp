// The real program over a socketpair, as a BBS runs it: time from start to the first byte of
// the title, and the CPU a session uses while it waits at a key prompt.
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  const int idleSeconds = argc > 1 ? std::atoi(argv[1]) : 60;
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("door_timing_" + std::to_string(getpid()));
  fs::create_directories(dir);
  int sv[2];
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, sv) != 0) return 1;
  {
    std::ofstream drop(dir / "DOOR32.SYS");
    drop << "2\r\n"
         << sv[1] << "\r\n38400\r\nBench BBS\r\n1\r\nBench Caller\r\nBench\r\n"
         << "100\r\n60\r\n1\r\n1\r\n";
  }
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    close(sv[0]);
    if (chdir(dir.c_str()) != 0) _exit(127);
    const std::string arg = "-D" + (dir / "DOOR32.SYS").string();
    execl(MIDWAY_BINARY, MIDWAY_BINARY, arg.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(sv[1]);
  pollfd p{sv[0], POLLIN, 0};
  poll(&p, 1, 10'000);
  const auto first = std::chrono::steady_clock::now();
  std::printf("start-up to the first byte: %.1f ms\n",
              std::chrono::duration<double, std::milli>(first - start).count());

  // Read everything the title sends, then sit at its key prompt.
  char buf[4096];
  while (poll(&p, 1, 500) > 0 && read(sv[0], buf, sizeof buf) > 0) {
  }
  // Nanoseconds the program has run on a CPU so far (first field of /proc/<pid>/schedstat).
  auto cpuNs = [pid]() -> long long {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/schedstat");
    long long ns = -1;
    stat >> ns;
    return ns;
  };
  const long long before = cpuNs();
  std::printf("waiting %d s at the title's key prompt...\n", idleSeconds);
  sleep(static_cast<unsigned>(idleSeconds));
  const long long after = cpuNs();
  if (before >= 0 && after >= 0) {
    std::printf("CPU used while waiting %d s at the key prompt: %.3f ms\n", idleSeconds,
                (after - before) / 1e6);
  }
  close(sv[0]);  // the caller hangs up
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
                       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
  std::printf("CPU used by the whole session (start-up, title, %d s idle, hang-up): %.1f ms\n",
              idleSeconds, cpuMs);
  std::printf("exit status after hang-up: %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  fs::remove_all(dir);
  return 0;
}
