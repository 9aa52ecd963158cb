#pragma once
// A season's own file of fixed-size records (player, hero, legacy files), each access under
// the season's lock: find a caller's record by name or add it, write a record back in its
// place, append one, read the first ones. The records' layouts stay with their seasons; every
// layout begins with the 36-byte name. File failures throw std::runtime_error after the file
// is closed and the lock released; a lock that cannot be had throws common::LockError before
// anything is touched. Only whole records count: a torn last record (an append cut short) is
// never read, and the next append is written over it, which makes the file whole again.
//
// Each access takes the lock itself (the overloads with a clock), or runs inside one locked
// step over several files that the caller holds (the overloads with a LockGuard).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/lock_file.h"
#include "doorkit/clock.h"

namespace common {

using RecordBytes = std::vector<uint8_t>;

struct TSeasonFile {
  std::filesystem::path Path;      // the data file
  std::filesystem::path LockPath;  // the season's lock file
  std::string LockContent;         // what the lock file holds ("lock\n" from Season Two on)
  size_t RecordSize = 0;
};

struct TFoundRecord {
  int64_t Slot = -1;   // record number in the file
  bool Added = false;  // no record matched; newRecord was appended at Slot
  RecordBytes Bytes;   // the record as stored
};

// Under the lock: the first record whose name (at offset 0) matches name (NamesMatch), or
// newRecord appended. Creates the file when it is missing.
TFoundRecord FindOrAddRecord(const TSeasonFile& file, doorkit::Clock& clock, std::string_view name,
                             std::span<const uint8_t> newRecord);
TFoundRecord FindOrAddRecord(const TSeasonFile& file, const LockGuard& held, std::string_view name,
                             std::span<const uint8_t> newRecord);

// Under the lock: the record at slot, which must already be in the file.
void WriteRecordAt(const TSeasonFile& file, doorkit::Clock& clock, int64_t slot,
                   std::span<const uint8_t> record);
void WriteRecordAt(const TSeasonFile& file, const LockGuard& held, int64_t slot,
                   std::span<const uint8_t> record);

// Under the lock: the record after the last one. Creates the file when it is missing.
void AppendRecord(const TSeasonFile& file, doorkit::Clock& clock, std::span<const uint8_t> record);

// Under the lock: the first max records (all for a negative max); none when the file is missing.
std::vector<RecordBytes> ReadRecords(const TSeasonFile& file, doorkit::Clock& clock, int64_t max);

// Under the lock: the first record for which change returns true is written back in its
// place (change may edit it). Its number, or -1 when none (or no file).
int64_t UpdateFirstRecord(const TSeasonFile& file, doorkit::Clock& clock,
                          const std::function<bool(RecordBytes&)>& change);

}  // namespace common
