#pragma once
// A headerless file of fixed-size records (the seasons' player and hero files). Every failure
// throws std::runtime_error naming the file; the file is closed when the object goes away, so a
// LockGuard declared before it is released after it.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>

namespace common {

enum class RecordOpen {
  ReadOnly,         // reading only
  ReadWrite,        // reading and writing an existing file
  ReadWriteCreate,  // reading and writing; created empty when missing
};

class RecordFile {
 public:
  RecordFile(std::filesystem::path path, size_t recordSize);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // False when the file does not exist (never for ReadWriteCreate); throws on other failures.
  bool Open(RecordOpen mode);
  // Number of whole records; throws when the size is not a whole number of records.
  int64_t Count();
  // Record index into record (recordSize bytes); throws when it is not all there.
  void Read(int64_t index, std::span<uint8_t> record);
  // Writes the whole record at index and flushes it.
  void Write(int64_t index, std::span<const uint8_t> record);
  // Closes the file; throws when the close reports an error. Closing twice is harmless.
  void Close();

 private:
  [[noreturn]] void Fail(const char* what, int error);
  [[noreturn]] void Fail(const char* what);
  void CloseQuietly() noexcept;
  void Seek(int64_t index);
  void CheckSize(size_t size) const;

  std::filesystem::path path_;
  size_t recordSize_;
  std::FILE* file_ = nullptr;
};

}  // namespace common
