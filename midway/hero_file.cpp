#include "midway/hero_file.h"

#include <algorithm>
#include <stdexcept>

#include "common/date_stamp.h"
#include "common/lock_file.h"
#include "common/name_match.h"
#include "common/record_file.h"
#include "common/record_io.h"
#include "common/text.h"
#include "midway/player_file.h"

namespace midway {

namespace {

// The record layout: byte offsets of the fields; every gap between them is zero padding.
namespace offset {
constexpr size_t kName = 0;          // length byte + 35 characters
constexpr size_t kEnding = 36;       // byte, 3 padding
constexpr size_t kCompletedOn = 40;  // int32, then 16 reserved bytes
}  // namespace offset

// A completed caller's row: the trimmed name, the ending, the day of the win.
TMidwayHero HeroOf(const TMidwayPlayer& player, int32_t completedOn) {
  TMidwayHero hero;
  hero.Name = std::string(common::CutName(common::Trim(player.Name)));
  hero.Ending = player.Ending;
  hero.CompletedOn = completedOn;
  return hero;
}

}  // namespace

std::filesystem::path HeroFilePath(const std::filesystem::path& dir) {
  return dir / "jambhero.dat";
}

HeroBytes EncodeHero(const TMidwayHero& hero) {
  HeroBytes bytes{};
  common::PutName(bytes, offset::kName, hero.Name);
  common::PutByte(bytes, offset::kEnding, hero.Ending);
  common::PutInt32(bytes, offset::kCompletedOn, hero.CompletedOn);
  return bytes;
}

TMidwayHero DecodeHero(std::span<const uint8_t> bytes) {
  if (bytes.size() != kHeroRecordSize) throw std::logic_error("hero record of wrong size");
  TMidwayHero hero;
  hero.Name = common::GetName(bytes, offset::kName);
  hero.Ending = common::GetByte(bytes, offset::kEnding);
  hero.CompletedOn = common::GetInt32(bytes, offset::kCompletedOn);
  return hero;
}

bool AddHeroHeld(const std::filesystem::path& dir, const TMidwayHero& hero) {
  common::RecordFile file(HeroFilePath(dir), kHeroRecordSize);
  file.Open(common::RecordOpen::ReadWriteCreate);
  const int64_t count = file.Count();
  if (count > 0) {
    std::vector<uint8_t> all(static_cast<size_t>(count) * kHeroRecordSize);
    file.Read(0, all);
    for (int64_t index = 0; index < count; ++index) {
      const std::span<const uint8_t> bytes(all.data() + index * kHeroRecordSize, kHeroRecordSize);
      if (common::NamesMatch(hero.Name, common::GetName(bytes, offset::kName))) {
        file.Close();
        return false;
      }
    }
  }
  // At the next whole-record boundary: a torn last record is overwritten and the file healed.
  file.Write(count, EncodeHero(hero));
  file.Close();
  return true;
}

bool AddHero(const std::filesystem::path& dir, doorkit::Clock& clock, std::string_view name,
             int ending) {
  TMidwayHero hero;
  hero.Name = std::string(common::CutName(name));
  hero.Ending = static_cast<uint8_t>(ending);
  hero.CompletedOn = common::TodayStamp(clock);
  common::LockGuard lock(LockPath(dir), clock);
  return AddHeroHeld(dir, hero);
}

void SaveWinner(TSession& session) {
  if (session.PlayerSlot < 0) return;
  const TMidwayPlayer& player = session.player;
  common::LockGuard lock(LockPath(session.dir), session.kit.GetClock());
  WritePlayerHeld(session.dir, session.PlayerSlot, player);
  AddHeroHeld(session.dir, HeroOf(player, player.CompletedOn));
}

void RestoreHeroRow(const std::filesystem::path& dir, doorkit::Clock& clock,
                    const TMidwayPlayer& player) {
  const int32_t completedOn =
      player.CompletedOn > 0 ? player.CompletedOn : common::TodayStamp(clock);
  common::LockGuard lock(LockPath(dir), clock);
  AddHeroHeld(dir, HeroOf(player, completedOn));
}

int ReadHeroes(const std::filesystem::path& dir, doorkit::Clock& clock,
               std::vector<TMidwayHero>& out) {
  out.clear();
  if (!std::filesystem::exists(HeroFilePath(dir))) return 0;
  common::LockGuard lock(LockPath(dir), clock);
  common::RecordFile file(HeroFilePath(dir), kHeroRecordSize);
  if (!file.Open(common::RecordOpen::ReadOnly)) return 0;
  const int64_t count = std::min<int64_t>(file.Count(), kMaxHeroes);
  HeroBytes bytes{};
  for (int64_t index = 0; index < count; ++index) {
    file.Read(index, bytes);
    out.push_back(DecodeHero(bytes));
  }
  file.Close();
  return static_cast<int>(count);
}

bool AddHero(TSession& session, std::string_view name, int ending) {
  return AddHero(session.dir, session.kit.GetClock(), name, ending);
}

int ReadHeroes(TSession& session, std::vector<TMidwayHero>& out) {
  return ReadHeroes(session.dir, session.kit.GetClock(), out);
}

}  // namespace midway
