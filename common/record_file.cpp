/*
 * Reads and writes fixed-size records by number over a C stdio stream. Open comes first; Read and
 * Write then check the buffer size, seek to the record and transfer. A failed seek or transfer
 * goes through Fail, which closes the stream before it throws, so from then on Count, Read and
 * Write throw std::logic_error until the file is opened again.
 */
#include "common/record_file.h"

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

namespace common {

RecordFile::RecordFile(std::filesystem::path path, size_t recordSize)
    : path_(std::move(path)), recordSize_(recordSize) {}

// A destructor must not throw, so a close error is dropped here; call Close to learn of it.
RecordFile::~RecordFile() { CloseQuietly(); }

// The error number is passed in because fclose may change errno; 0 leaves the reason out of the
// message.
void RecordFile::Fail(const char* what, int error) {
  std::string message = "cannot " + std::string(what) + " " + path_.filename().string();
  if (error != 0) message += ": " + std::generic_category().message(error);
  CloseQuietly();
  throw std::runtime_error(message);
}

void RecordFile::Fail(const char* what) {
  const std::string message = path_.filename().string() + " " + what;
  CloseQuietly();
  throw std::runtime_error(message);
}

void RecordFile::CloseQuietly() noexcept {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

bool RecordFile::Open(RecordOpen mode) {
  const std::string name = path_.string();
  errno = 0;
  file_ = std::fopen(name.c_str(), mode == RecordOpen::ReadOnly ? "rb" : "r+b");
  if (file_ == nullptr && errno == ENOENT && mode == RecordOpen::ReadWriteCreate) {
    // "x" so a file another node created a moment ago is opened, never truncated.
    file_ = std::fopen(name.c_str(), "w+bx");
    if (file_ == nullptr && errno == EEXIST) file_ = std::fopen(name.c_str(), "r+b");
  }
  if (file_ != nullptr) return true;
  const int error = errno;
  if (error == ENOENT && mode != RecordOpen::ReadWriteCreate) return false;
  Fail("open", error);
}

int64_t RecordFile::Count() {
  if (file_ == nullptr) throw std::logic_error("record file not open");
  errno = 0;
  if (std::fseek(file_, 0, SEEK_END) != 0) Fail("seek in", errno);
  const long size = std::ftell(file_);
  if (size < 0) Fail("seek in", errno);
  // The division drops a torn tail: 1000 bytes of 192-byte records count as 5, and the last 40
  // bytes are ignored.
  return static_cast<int64_t>(static_cast<unsigned long>(size) / recordSize_);
}

// Record 3 of 192 bytes starts at byte 576. Seeking before each transfer also meets the C rule
// that a stream open for update needs a repositioning between a read and a write.
void RecordFile::Seek(int64_t index) {
  if (file_ == nullptr) throw std::logic_error("record file not open");
  errno = 0;
  const auto offset = static_cast<long>(index * static_cast<int64_t>(recordSize_));
  if (index < 0 || std::fseek(file_, offset, SEEK_SET) != 0) Fail("seek in", errno);
}

void RecordFile::CheckSize(size_t size) const {
  if (size == 0 || size % recordSize_ != 0)
    throw std::logic_error("record buffer of the wrong size");
}

void RecordFile::Read(int64_t index, std::span<uint8_t> record) {
  CheckSize(record.size());
  Seek(index);
  errno = 0;
  if (std::fread(record.data(), 1, record.size(), file_) != record.size()) {
    // A short read without a stream error means that the file ended first.
    if (std::ferror(file_)) Fail("read", errno);
    Fail("ends inside a record");
  }
}

void RecordFile::Write(int64_t index, std::span<const uint8_t> record) {
  CheckSize(record.size());
  Seek(index);
  errno = 0;
  // Without the flush the bytes could sit in the stdio buffer, and a full disk would go unnoticed
  // until a later call.
  if (std::fwrite(record.data(), 1, record.size(), file_) != record.size() ||
      std::fflush(file_) != 0) {
    Fail("write", errno);
  }
}

void RecordFile::Close() {
  if (file_ == nullptr) return;
  std::FILE* file = file_;
  // Cleared before fclose, because the stream is gone even when closing fails and the destructor
  // must not close it a second time.
  file_ = nullptr;
  errno = 0;
  if (std::fclose(file) != 0) {
    throw std::runtime_error("cannot close " + path_.filename().string() + ": " +
                             std::generic_category().message(errno));
  }
}

}  // namespace common
