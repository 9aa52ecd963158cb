// Every file of corpus/<name>/ replayed through its target: the seeds and every input a
// fuzzer once crashed on stay checked by the ordinary test run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_targets.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> TargetNames() {
  std::vector<std::string> names;
  for (const FuzzTarget& target : FuzzTargets()) names.emplace_back(target.name);
  return names;
}

class CorpusReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(CorpusReplay, EveryFileRunsCleanly) {
  const FuzzFunction run = FindFuzzTarget(GetParam());
  ASSERT_NE(run, nullptr);
  const fs::path folder = fs::path(JAMB_FUZZ_CORPUS) / GetParam();
  ASSERT_TRUE(fs::is_directory(folder)) << folder << " holds the target's seeds";
  int files = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().string());
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
    ++files;
  }
  EXPECT_GT(files, 0) << "no seed files in " << folder;
}

INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplay, ::testing::ValuesIn(TargetNames()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                           return param.param;
                         });

// Every target_<name>.cpp must have its row in the table, or its fuzzer could not start.
TEST(FuzzTable, NamesEveryTargetSource) {
  std::stringstream sources(JAMB_FUZZ_SOURCE_NAMES);
  std::string name;
  while (std::getline(sources, name, ',')) {
    EXPECT_NE(FindFuzzTarget(name), nullptr) << "target_" << name << ".cpp is not in the table";
  }
}

}  // namespace
}  // namespace fuzz
