#pragma once
// What every season's .cfg file has in common: BBSNAME, MUSIC and a table of whole-number keys,
// applied in file order so that a later line wins. Each season keeps its own keys, defaults and
// bounds.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "common/config_reader.h"
#include "common/text.h"

namespace common {

// The BBS name keeps its printable bytes only, at most this many; each screen cuts it to its row.
inline constexpr size_t kBbsNameKeptBytes = 80;

template <typename Config>
struct NumberKey {
  std::string_view Key;
  int32_t Config::*Field;
};

// Sets config.BbsName, config.MusicAllowed (read by music) and the numbered fields from the
// settings; a value that is not a number leaves its field as it was.
template <typename Config>
void ApplySeasonSettings(std::span<const ConfigSetting> settings,
                         std::span<const NumberKey<Config>> keys,
                         bool (*music)(std::string_view), Config& config) {
  for (const ConfigSetting& setting : settings) {
    if (setting.Key == "BBSNAME") {
      config.BbsName = Printable(setting.Value, kBbsNameKeptBytes);
    } else if (setting.Key == "MUSIC") {
      config.MusicAllowed = music(setting.Value);
    } else {
      for (const NumberKey<Config>& key : keys) {
        if (setting.Key == key.Key) ReadConfigInt(setting.Value, config.*key.Field);
      }
    }
  }
}

}  // namespace common
