/*
 * Exercises a file of fixed-size records through real files in a temporary directory. Records are
 * addressed by index from 0, and the raw bytes are compared after Close to pin the layout on disk.
 * A missing file is an ordinary false from Open, whereas failed reads and writes throw.
 */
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
  // Neither of these modes may leave a file behind; only ReadWriteCreate makes one.
  RecordFile missing(path, 4);
  EXPECT_FALSE(missing.Open(RecordOpen::ReadOnly));
  EXPECT_FALSE(missing.Open(RecordOpen::ReadWrite));
  EXPECT_FALSE(std::filesystem::exists(path));

  RecordFile file(path, 4);
  ASSERT_TRUE(file.Open(RecordOpen::ReadWriteCreate));
  EXPECT_EQ(file.Count(), 0);
  file.Write(0, Record{1, 2, 3, 4});
  file.Write(1, Record{5, 6, 7, 8});
  // Rewriting record 0 replaces it in place, so the count stays at 2.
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

TEST_F(RecordFileTest, ReadsManyRecordsInOneGo) {
  testfiles::WriteFile(path, "aaaabbbbccccdddd");
  RecordFile file(path, 4);
  ASSERT_TRUE(file.Open(RecordOpen::ReadOnly));
  std::array<uint8_t, 8> two{};
  file.Read(1, two);
  EXPECT_EQ(std::string(two.begin(), two.end()), "bbbbcccc");
  // Twelve bytes are three records, but from index 2 only cccc and dddd remain.
  std::array<uint8_t, 12> three{};
  EXPECT_THROW(file.Read(2, three), std::runtime_error);  // only two are left
  // Six bytes are no multiple of the record size 4: a caller's mistake, hence logic_error and not
  // runtime_error.
  std::array<uint8_t, 6> misshapen{};
  EXPECT_THROW(file.Read(0, misshapen), std::logic_error);
}

// A last record cut short at any byte: only the whole records count, and the next append
// overwrites the torn bytes, so the file is whole again.
TEST_F(RecordFileTest, ATornLastRecordIsNotCountedAndTheNextAppendHealsTheFile) {
  for (size_t cut = 1; cut < 4; ++cut) {
    testfiles::WriteFile(path, "aaaabbbb" + std::string("cccc").substr(0, cut));
    RecordFile file(path, 4);
    ASSERT_TRUE(file.Open(RecordOpen::ReadWrite));
    ASSERT_EQ(file.Count(), 2) << cut;
    Record got{};
    file.Read(1, got);
    EXPECT_EQ(got, (Record{'b', 'b', 'b', 'b'}));
    // With 9 to 11 bytes in the file, Count() is 2, so this write starts at byte 8, right over the
    // torn bytes.
    file.Write(file.Count(), Record{'n', 'e', 'w', '!'});
    EXPECT_EQ(file.Count(), 3);
    file.Close();
    EXPECT_EQ(testfiles::ReadFile(path), "aaaabbbbnew!") << cut;
  }
}

TEST_F(RecordFileTest, ReadAndWriteFailuresThrow) {
  // Six bytes hold one whole record of 4; record 1 would need bytes 4 to 7, and the file ends
  // after byte 5.
  testfiles::WriteFile(path, "123456");
  RecordFile reader(path, 4);
  ASSERT_TRUE(reader.Open(RecordOpen::ReadOnly));
  Record got{};
  EXPECT_THROW(reader.Read(1, got), std::runtime_error);

  // With size 3 the same file is two whole records, so the write can fail only because of the
  // read-only mode.
  RecordFile readOnly(path, 3);
  ASSERT_TRUE(readOnly.Open(RecordOpen::ReadOnly));
  const std::array<uint8_t, 3> record{};
  EXPECT_THROW(readOnly.Write(0, record), std::runtime_error);
}

}  // namespace
}  // namespace common
