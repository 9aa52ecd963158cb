#include "common/season_file.h"

#include <algorithm>
#include <stdexcept>

#include "common/lock_file.h"
#include "common/name_match.h"
#include "common/record_file.h"
#include "common/record_io.h"

namespace common {

namespace {

std::string FileName(const TSeasonFile& file) { return file.Path.filename().string(); }

// The stored name of a record, without copying it out.
std::string_view NameOf(std::span<const uint8_t> record) {
  const size_t length = std::min<size_t>(record[0], kNameLength);
  return std::string_view(reinterpret_cast<const char*>(record.data()) + 1, length);
}

}  // namespace

TFoundRecord FindOrAddRecord(const TSeasonFile& file, doorkit::Clock& clock, std::string_view name,
                             std::span<const uint8_t> newRecord) {
  LockGuard lock(file.LockPath, clock, file.LockContent);
  RecordFile records(file.Path, file.RecordSize);
  records.Open(RecordOpen::ReadWriteCreate);
  const int64_t count = records.Count();
  TFoundRecord found;
  found.Bytes.resize(file.RecordSize);
  for (int64_t slot = 0; slot < count; ++slot) {
    records.Read(slot, found.Bytes);
    if (NamesMatch(name, NameOf(found.Bytes))) {
      records.Close();
      found.Slot = slot;
      return found;
    }
  }
  if (count >= INT32_MAX) throw std::runtime_error(FileName(file) + " is full");
  records.Write(count, newRecord);
  records.Close();
  found.Slot = count;
  found.Added = true;
  found.Bytes.assign(newRecord.begin(), newRecord.end());
  return found;
}

void WriteRecordAt(const TSeasonFile& file, doorkit::Clock& clock, int64_t slot,
                   std::span<const uint8_t> record) {
  LockGuard lock(file.LockPath, clock, file.LockContent);
  RecordFile records(file.Path, file.RecordSize);
  if (!records.Open(RecordOpen::ReadWrite)) {
    throw std::runtime_error("cannot save: " + FileName(file) + " has disappeared");
  }
  // Writing past the end would leave a gap of empty records; the file has been replaced.
  if (slot >= records.Count()) {
    records.Close();
    throw std::runtime_error("cannot save: " + FileName(file) + " is shorter than it was");
  }
  records.Write(slot, record);
  records.Close();
}

void AppendRecord(const TSeasonFile& file, doorkit::Clock& clock, std::span<const uint8_t> record) {
  LockGuard lock(file.LockPath, clock, file.LockContent);
  RecordFile records(file.Path, file.RecordSize);
  records.Open(RecordOpen::ReadWriteCreate);
  records.Write(records.Count(), record);
  records.Close();
}

std::vector<RecordBytes> ReadRecords(const TSeasonFile& file, doorkit::Clock& clock, int64_t max) {
  std::vector<RecordBytes> out;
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

int64_t UpdateFirstRecord(const TSeasonFile& file, doorkit::Clock& clock,
                          const std::function<bool(RecordBytes&)>& change) {
  if (!std::filesystem::exists(file.Path)) return -1;
  LockGuard lock(file.LockPath, clock, file.LockContent);
  RecordFile records(file.Path, file.RecordSize);
  if (!records.Open(RecordOpen::ReadWrite)) return -1;
  const int64_t count = records.Count();
  RecordBytes bytes(file.RecordSize);
  for (int64_t index = 0; index < count; ++index) {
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
