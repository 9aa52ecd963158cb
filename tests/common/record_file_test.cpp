#include "common/record_file.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "tests/common/file_test_support.h"

namespace common {
namespace {

using Record = std::array<uint8_t, 4>;

class RecordFileTest : public ::testing::Test {
 protected:
  testfiles::TempDir dir;
  std::filesystem::path path = dir / "test.dat";
};

TEST_F(RecordFileTest, CreatesWritesAndReadsWholeRecords) {
  RecordFile missing(path, 4);
  EXPECT_FALSE(missing.Open(RecordOpen::ReadOnly));
  EXPECT_FALSE(missing.Open(RecordOpen::ReadWrite));
  EXPECT_FALSE(std::filesystem::exists(path));

  RecordFile file(path, 4);
  ASSERT_TRUE(file.Open(RecordOpen::ReadWriteCreate));
  EXPECT_EQ(file.Count(), 0);
  file.Write(0, Record{1, 2, 3, 4});
  file.Write(1, Record{5, 6, 7, 8});
  file.Write(0, Record{9, 9, 9, 9});
  EXPECT_EQ(file.Count(), 2);
  Record got{};
  file.Read(1, got);
  EXPECT_EQ(got, (Record{5, 6, 7, 8}));
  file.Close();
  EXPECT_EQ(testfiles::ReadFile(path), std::string("\x09\x09\x09\x09\x05\x06\x07\x08", 8));

  RecordFile again(path, 4);
  ASSERT_TRUE(again.Open(RecordOpen::ReadWriteCreate));
  EXPECT_EQ(again.Count(), 2);  // an existing file is opened, not emptied
}

TEST_F(RecordFileTest, DamagedOrShortFilesThrow) {
  testfiles::WriteFile(path, "123456");
  RecordFile file(path, 4);
  ASSERT_TRUE(file.Open(RecordOpen::ReadOnly));
  EXPECT_THROW(file.Count(), std::runtime_error);

  RecordFile reader(path, 4);
  ASSERT_TRUE(reader.Open(RecordOpen::ReadOnly));
  Record got{};
  EXPECT_THROW(reader.Read(1, got), std::runtime_error);

  RecordFile readOnly(path, 3);
  ASSERT_TRUE(readOnly.Open(RecordOpen::ReadOnly));
  const std::array<uint8_t, 3> record{};
  EXPECT_THROW(readOnly.Write(0, record), std::runtime_error);
}

}  // namespace
}  // namespace common
