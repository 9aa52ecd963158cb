#pragma once
// Earlier seasons' records made by hand from their byte layouts (not through the codecs), for
// the island's tests: what Seasons One and Two leave in the door directory.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace island {

// A name field: length byte, then 35 character bytes.
inline void PutNameBytes(std::string& record, size_t at, std::string_view name) {
  record[at] = static_cast<char>(name.size());
  record.replace(at + 1, name.size(), name);
}
inline void PutInt32Bytes(std::string& record, size_t at, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) record[at + static_cast<size_t>(i)] = static_cast<char>(v >> (8 * i));
}

// One 256-byte jmb2play.dat record: name 0, CareerPoints 140, Charm/Nerve/Luck 144..146,
// CoinFlips 147, Keepsakes 148, LogPages 152, EggFound 154..159, Ending 181.
struct SeasonTwoCaller {
  std::string name;
  int charm = 0, nerve = 0, luck = 0, coinFlips = 0;
  uint32_t keepsakes = 0;  // bit 2 coin, 4 Bubbles, 5 Blessing, 9 Hand Mirror
  int logPages = 0;
  std::initializer_list<int> eggs = {};  // 1..6
  int ending = 0;
  int32_t careerPoints = 0;

  std::string Bytes() const {
    std::string r(256, '\0');
    PutNameBytes(r, 0, name);
    PutInt32Bytes(r, 140, careerPoints);
    r[144] = static_cast<char>(charm);
    r[145] = static_cast<char>(nerve);
    r[146] = static_cast<char>(luck);
    r[147] = static_cast<char>(coinFlips);
    PutInt32Bytes(r, 148, static_cast<int32_t>(keepsakes));
    r[152] = static_cast<char>(logPages);
    for (int egg : eggs) r[153 + static_cast<size_t>(egg)] = 1;
    r[181] = static_cast<char>(ending);
    return r;
  }
};

// One 192-byte jambplay.dat record: name 0, EggFound 134..139.
inline std::string SeasonOneCaller(std::string_view name, bool firstEgg) {
  std::string r(192, '\0');
  PutNameBytes(r, 0, name);
  r[134] = firstEgg ? 1 : 0;
  return r;
}

// One 60-byte hero row of jambhero.dat or jmb2hero.dat: name 0, Ending 36, CompletedOn 40.
inline std::string HeroRow(std::string_view name, int ending, int32_t date) {
  std::string r(60, '\0');
  PutNameBytes(r, 0, name);
  r[36] = static_cast<char>(ending);
  PutInt32Bytes(r, 40, date);
  return r;
}

}  // namespace island
