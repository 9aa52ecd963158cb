#include "island/legacy/legacy_store.h"

#include <cstdio>
#include <span>
#include <stdexcept>
#include <vector>

#include "common/lock_file.h"
#include "common/name_match.h"
#include "common/record_file.h"
#include "common/season_file.h"
#include "common/text.h"
#include "island/files/player_file.h"
#include "island/shell/calendar.h"

namespace island {

namespace {

// Appends one line to legacy.txt, starting a new line first should the file end in the middle
// of one (a write cut short), so the new line never joins a torn one.
void AppendLine(const std::filesystem::path& path, const std::string& line) {
  std::FILE* file = std::fopen(path.string().c_str(), "a+b");
  if (file == nullptr) throw std::runtime_error("cannot open legacy.txt for appending");
  std::string bytes = line + "\n";
  if (std::fseek(file, -1, SEEK_END) == 0) {
    const int last = std::fgetc(file);
    if (last != EOF && last != '\n') bytes.insert(bytes.begin(), '\n');
  }
  // A stream that was read must be positioned before it is written (the C library on Windows
  // refuses the write otherwise); appending goes to the end all the same.
  std::fseek(file, 0, SEEK_END);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) throw std::runtime_error("cannot write legacy.txt");
}

std::string CallerName(const TSession& s) {
  return std::string(common::CutName(common::Trim(s.player.Name)));
}

// The kind of the first mark in the open file left by the caller on or after the date; 0 when
// there is none.
int MarkSince(common::RecordFile& records, std::string_view caller, int32_t date) {
  const int64_t count = records.Count();
  if (count == 0) return kNoLegacy;
  std::vector<uint8_t> bytes(static_cast<size_t>(count) * kLegacyRecordSize);
  records.Read(0, bytes);
  for (int64_t i = 0; i < count; ++i) {
    const TLegacyEntry entry = DecodeLegacy(std::span<const uint8_t>(
        bytes.data() + static_cast<size_t>(i) * kLegacyRecordSize, kLegacyRecordSize));
    if (entry.Kind >= kNamedBooth && entry.Kind <= kTaughtJim && entry.Date >= date &&
        common::NamesMatch(caller, entry.Name)) {
      return entry.Kind;
    }
  }
  return kNoLegacy;
}

// A season's mark is dated on or after the day it was finished (today, for one finishing now).
int32_t SeasonFinishedOn(TSession& s) {
  return s.player.FinishedDate > 0 ? s.player.FinishedDate : IslandDate(s);
}

}  // namespace

std::filesystem::path LegacyFilePath(const std::filesystem::path& dir) {
  return dir / "jmb3lgcy.dat";
}
std::filesystem::path LegacyTextPath(const std::filesystem::path& dir) {
  return dir / "legacy.txt";
}

void WriteLegacy(TSession& s, int kind, int booth, std::string_view text) {
  if (s.PlayerSlot < 0 || kind < kNamedBooth || kind > kTaughtJim) return;
  TLegacyEntry entry;
  entry.Name = CallerName(s);
  entry.Kind = static_cast<uint8_t>(kind);
  entry.Booth = static_cast<uint8_t>(kind == kNamedBooth && booth >= 1 && booth <= 6 ? booth : 0);
  entry.Date = IslandDate(s);
  const common::TSeasonFile file = IslandFile(LegacyFilePath(s.dir), kLegacyRecordSize);
  common::LockGuard lock(file.LockPath, s.clock, file.LockContent);
  {
    common::RecordFile records(file.Path, file.RecordSize);
    records.Open(common::RecordOpen::ReadWriteCreate);
    records.Write(records.Count(), EncodeLegacy(entry));
    records.Close();
  }
  if (kind != kLeftCache) {
    AppendLine(LegacyTextPath(s.dir),
               FormatLegacyLine(kind, entry.Booth, entry.Name, entry.Date, text));
  }
}

int OwnMark(TSession& s) {
  if (s.PlayerSlot < 0) return kNoLegacy;
  const common::TSeasonFile file = IslandFile(LegacyFilePath(s.dir), kLegacyRecordSize);
  common::LockGuard lock(file.LockPath, s.clock, file.LockContent);
  common::RecordFile records(file.Path, file.RecordSize);
  if (!records.Open(common::RecordOpen::ReadOnly)) return kNoLegacy;
  const int kind = MarkSince(records, CallerName(s), SeasonFinishedOn(s));
  records.Close();
  return kind;
}

TLegacyIndex LoadLegacy(TSession& s) { return ReadLegacyText(LegacyTextPath(s.dir)); }

int CountLegacy(TSession& s, int kind) { return LoadLegacy(s).Count(kind); }

bool ReadLegacyLine(TSession& s, int kind, int k, std::string& name, std::string& text) {
  const std::optional<TLegacyNote> note = LoadLegacy(s).Newest(kind, k);
  if (!note) return false;
  name = note->Name;
  text = note->Text;
  return true;
}

bool BoothNameFor(TSession& s, int booth, std::string& name, std::string& text) {
  const std::optional<TLegacyNote> note = LoadLegacy(s).BoothName(booth);
  if (!note) return false;
  name = note->Name;
  text = note->Text;
  return true;
}

bool TakeCache(TSession& s, std::string& giver) {
  if (s.PlayerSlot < 0) return false;
  const std::string me = CallerName(s);
  std::string found;
  const int64_t taken = common::UpdateFirstRecord(
      IslandFile(LegacyFilePath(s.dir), kLegacyRecordSize), s.clock,
      [&](common::RecordBytes& bytes) {
        TLegacyEntry entry = DecodeLegacy(bytes);
        if (entry.Kind != kLeftCache || entry.Taken != 0 || common::NamesMatch(me, entry.Name)) {
          return false;
        }
        entry.Taken = 1;
        entry.TakenBy = me;
        const LegacyBytes updated = EncodeLegacy(entry);
        bytes.assign(updated.begin(), updated.end());
        found = common::Trim(entry.Name);
        return true;
      });
  if (taken < 0) return false;
  giver = found;
  return true;
}

}  // namespace island
