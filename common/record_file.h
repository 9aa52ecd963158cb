#pragma once
// A headerless file of fixed-size records (the seasons' player and hero files). Every failure
// throws std::runtime_error naming the file; the file is closed when the object goes away, so a
// LockGuard declared before it is released after it.
//
// A file whose last record was cut short (a full disk, a kill or a power cut during an append)
// counts only its whole records: the torn bytes are never read, and the next append, written at
// Count(), overwrites them and makes the file whole again.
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
  // Number of whole records; a torn last record does not count.
  int64_t Count();
  // Records from index on into records (a whole number of records, read in one go); throws
  // when they are not all there.
  void Read(int64_t index, std::span<uint8_t> records);
  // Writes whole records from index on and flushes them; Write(Count(), ...) appends.
  void Write(int64_t index, std::span<const uint8_t> records);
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
