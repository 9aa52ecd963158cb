#pragma once
// The sample settings files the package ships (docs/*.cfg.sample), read as a season reads its
// settings, for the tests that hold them to each season's keys and defaults.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/config_reader.h"

namespace testfiles {

inline std::vector<common::ConfigSetting> SampleSettings(std::string_view file) {
  const auto settings = common::ReadConfigFile(std::filesystem::path(JAMB_DOCS_DIR) / file);
  EXPECT_TRUE(settings.has_value()) << file << " is missing";
  return settings.value_or(std::vector<common::ConfigSetting>{});
}

inline std::set<std::string> KeysOf(const std::vector<common::ConfigSetting>& settings) {
  std::set<std::string> keys;
  for (const common::ConfigSetting& setting : settings) keys.insert(setting.Key);
  return keys;
}

}  // namespace testfiles
