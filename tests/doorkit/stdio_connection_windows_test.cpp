// The -X backend on Windows over anonymous pipes, as a BBS that intercepts a door's input and
// output gives them: output the caller does not take is given up at the flush's deadline.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "doorkit/backends.h"

namespace doorkit {
namespace {

// Standard input and output swapped for pipes while a test runs.
class StdioPipes {
 public:
  StdioPipes() {
    savedIn_ = GetStdHandle(STD_INPUT_HANDLE);
    savedOut_ = GetStdHandle(STD_OUTPUT_HANDLE);
    if (!CreatePipe(&inRead_, &inWrite_, nullptr, 0) ||
        !CreatePipe(&outRead_, &outWrite_, nullptr, 4096)) {
      throw std::runtime_error("CreatePipe failed");
    }
    SetStdHandle(STD_INPUT_HANDLE, inRead_);
    SetStdHandle(STD_OUTPUT_HANDLE, outWrite_);
  }
  // The ends the door's threads hold stay open until the process ends; closing the caller's
  // ends lets those threads finish (end of input, a broken pipe).
  ~StdioPipes() {
    SetStdHandle(STD_INPUT_HANDLE, savedIn_);
    SetStdHandle(STD_OUTPUT_HANDLE, savedOut_);
    CloseHandle(inWrite_);
    CloseHandle(outRead_);
  }
  HANDLE CallerReads() const { return outRead_; }

 private:
  HANDLE savedIn_, savedOut_;
  HANDLE inRead_ = nullptr, inWrite_ = nullptr, outRead_ = nullptr, outWrite_ = nullptr;
};

int64_t ElapsedMs(std::chrono::steady_clock::time_point since) {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now() - since).count();
}

TEST(StdioPipeOutput, ACallerWhoNeverReadsCostsTheFlushItsDeadlineAndTheLine) {
  StdioPipes pipes;
  const auto line = OpenStdioBackend();
  line->Write(std::string(256 * 1024, 'x'));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(line->FlushWithin(300));
  const int64_t took = ElapsedMs(start);
  EXPECT_GE(took, 250);
  EXPECT_LT(took, 30'000);  // a loaded machine, but never the 60 s of a plain flush
  // The line is lost from then on: nothing more is waited for.
  line->Write("more");
  EXPECT_FALSE(line->FlushWithin(5'000));
  EXPECT_EQ(line->Read(0).status, ReadStatus::Closed);
}

TEST(StdioPipeOutput, OutputTheCallerReadsArrivesWholeAndInOrder) {
  StdioPipes pipes;
  std::string text;
  for (int i = 0; text.size() < 200'000; ++i) text += std::to_string(i) + ' ';
  std::string got;
  std::thread caller([&] {
    char buffer[4096];
    DWORD n = 0;
    while (got.size() < text.size() &&
           ReadFile(pipes.CallerReads(), buffer, sizeof buffer, &n, nullptr) && n > 0) {
      got.append(buffer, n);
    }
  });
  {
    const auto line = OpenStdioBackend();
    line->Write(text.substr(0, 100'000));
    line->Write(text.substr(100'000));
    EXPECT_TRUE(line->FlushWithin(30'000));
  }
  caller.join();
  EXPECT_EQ(got, text);
}

}  // namespace
}  // namespace doorkit
