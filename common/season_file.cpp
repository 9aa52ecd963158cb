/*
 * Runs each operation on a season's record file as one locked step: take the lock, open the file,
 * work on whole records, close, release. The overloads with a clock take the lock and pass it on
 * to those with a LockGuard, which hold the actual work. In each function the lock is declared
 * before the RecordFile, so the file is closed before the lock is released, on exceptions too.
 * Nothing is kept open between calls; a caller holds on to a slot number and passes it back to
 * save.
 */
#include "common/season_file.h"

#include <algorithm>
#include <stdexcept>

#include "common/lock_file.h"
#include "common/name_match.h"
#include "common/record_file.h"
#include "common/record_io.h"

namespace common {

namespace {

// With 192-byte records one piece is 196608 bytes. A file of 2500 records is read as 1024, 1024
// and 452.
constexpr int64_t kScanRecords = 1024;  // records read at a time when looking for a name

std::string FileName(const TSeasonFile& file) { return file.Path.filename().string(); }

// The stored name of a record, without copying it out.
std::string_view NameOf(std::span<const uint8_t> record) {
  // Held at 35 as in GetName, so a damaged length byte cannot stretch the view past the name
  // field. The view points into the record and is valid only as long as that buffer is.
  const size_t length = std::min<size_t>(record[0], kNameLength);
  return std::string_view(reinterpret_cast<const char*>(record.data()) + 1, length);
}

}  // namespace

TFoundRecord FindOrAddRecord(const TSeasonFile& file, doorkit::Clock& clock, std::string_view name,
                             std::span<const uint8_t> newRecord) {
  const LockGuard lock(file.LockPath, clock, file.LockContent);
  return FindOrAddRecord(file, lock, name, newRecord);
}

// The unnamed guard is not used; it makes the caller show that a lock is held. newRecord must be
// one whole record that already carries the name, since the name is not copied into it here and a
// later search could not find it otherwise.
TFoundRecord FindOrAddRecord(const TSeasonFile& file, const LockGuard&, std::string_view name,
                             std::span<const uint8_t> newRecord) {
  RecordFile records(file.Path, file.RecordSize);
  records.Open(RecordOpen::ReadWriteCreate);
  const int64_t count = records.Count();
  TFoundRecord found;
  // Read in large pieces: a caller far down a big file is found in a few reads.
  RecordBytes chunk;
  for (int64_t first = 0; first < count; first += kScanRecords) {
    const int64_t chunkRecords = std::min(kScanRecords, count - first);
    // Sized to exactly the records asked for, because Read throws when the file cannot fill the
    // whole buffer.
    chunk.resize(static_cast<size_t>(chunkRecords) * file.RecordSize);
    records.Read(first, chunk);
    for (int64_t i = 0; i < chunkRecords; ++i) {
      const std::span<const uint8_t> record(chunk.data() + i * file.RecordSize, file.RecordSize);
      if (NamesMatch(name, NameOf(record))) {
        records.Close();
        // Record 5 of the second piece has slot 1024 + 5 = 1029.
        found.Slot = first + i;
        // Copied out because chunk, which record points into, ends with this function.
        found.Bytes.assign(record.begin(), record.end());
        return found;
      }
    }
  }
  // Keeps each slot added here below INT32_MAX, so that it fits a 32-bit number.
  if (count >= INT32_MAX) throw std::runtime_error(FileName(file) + " is full");
  // At the next whole-record boundary: a torn last record is overwritten and the file healed.
  records.Write(count, newRecord);
  // Closed before the result is filled in, so an error on closing throws and the caller is not
  // told that the record was added.
  records.Close();
  found.Slot = count;
  found.Added = true;
  found.Bytes.assign(newRecord.begin(), newRecord.end());
  return found;
}

void WriteRecordAt(const TSeasonFile& file, doorkit::Clock& clock, int64_t slot,
                   std::span<const uint8_t> record) {
  const LockGuard lock(file.LockPath, clock, file.LockContent);
  WriteRecordAt(file, lock, slot, record);
}

// Only the position is checked, not whose record stands there: slot must come from an earlier
// search or append in this same file.
void WriteRecordAt(const TSeasonFile& file, const LockGuard&, int64_t slot,
                   std::span<const uint8_t> record) {
  RecordFile records(file.Path, file.RecordSize);
  // Opened without creating: in a new, empty file the old slot number would mean nothing.
  if (!records.Open(RecordOpen::ReadWrite)) {
    throw std::runtime_error("cannot save: " + FileName(file) + " has disappeared");
  }
  // Writing past the end would leave a gap of empty records; the file has been replaced.
  if (slot < 0 || slot >= records.Count()) {
    // In a file of 10 records the slots 0 to 9 are accepted, and 10 is refused here rather than
    // appended.
    records.Close();
    throw std::runtime_error("cannot save: " + FileName(file) + " is shorter than it was");
  }
  records.Write(slot, record);
  records.Close();
}

// Does not look for an existing record of the same name; use FindOrAddRecord where a name must
// occur once.
void AppendRecord(const TSeasonFile& file, doorkit::Clock& clock, std::span<const uint8_t> record) {
  LockGuard lock(file.LockPath, clock, file.LockContent);
  RecordFile records(file.Path, file.RecordSize);
  records.Open(RecordOpen::ReadWriteCreate);
  // At the next whole-record boundary: a torn last record is overwritten and the file healed.
  records.Write(records.Count(), record);
  records.Close();
}

std::vector<RecordBytes> ReadRecords(const TSeasonFile& file, doorkit::Clock& clock, int64_t max) {
  std::vector<RecordBytes> out;
  // A missing file is answered without taking the lock. It can still vanish before the lock is
  // held, hence the second test at Open.
  if (!std::filesystem::exists(file.Path)) return out;
  LockGuard lock(file.LockPath, clock, file.LockContent);
  RecordFile records(file.Path, file.RecordSize);
  if (!records.Open(RecordOpen::ReadOnly)) return out;
  int64_t count = records.Count();
  if (max >= 0) count = std::min(count, max);
  out.reserve(static_cast<size_t>(count));
  for (int64_t index = 0; index < count; ++index) {
    RecordBytes bytes(file.RecordSize);
    records.Read(index, bytes);
    out.push_back(std::move(bytes));
  }
  records.Close();
  return out;
}

// change runs with the lock held and the file open, and must leave the size of the buffer as it
// is. If it throws, nothing is written, and the file and lock are released.
int64_t UpdateFirstRecord(const TSeasonFile& file, doorkit::Clock& clock,
                          const std::function<bool(RecordBytes&)>& change) {
  if (!std::filesystem::exists(file.Path)) return -1;
  LockGuard lock(file.LockPath, clock, file.LockContent);
  RecordFile records(file.Path, file.RecordSize);
  if (!records.Open(RecordOpen::ReadWrite)) return -1;
  const int64_t count = records.Count();
  RecordBytes bytes(file.RecordSize);
  for (int64_t index = 0; index < count; ++index) {
    // The buffer is reused, so edits made by a change that returned false are overwritten by the
    // next record and never reach the file.
    records.Read(index, bytes);
    if (change(bytes)) {
      records.Write(index, bytes);
      records.Close();
      return index;
    }
  }
  records.Close();
  return -1;
}

}  // namespace common
