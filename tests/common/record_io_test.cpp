/*
 * Pins the byte layout of record fields: 32-bit numbers with the low byte first, and names as a
 * length byte followed by 35 characters. Each access is checked against the size of the record.
 */
#include "common/record_io.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace common {
namespace {

TEST(RecordIoTest, LittleEndianNumbers) {
  std::array<uint8_t, 12> record{};
  PutInt32(record, 0, 0x01020304);
  PutInt32(record, 4, -2);
  PutInt32(record, 8, INT32_MIN);
  const std::array<uint8_t, 12> expected{4, 3, 2, 1, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x80};
  EXPECT_EQ(record, expected);
  EXPECT_EQ(GetInt32(record, 0), 0x01020304);
  EXPECT_EQ(GetInt32(record, 4), -2);
  EXPECT_EQ(GetInt32(record, 8), INT32_MIN);

  std::array<int32_t, 2> values{};
  GetInt32s(record, 4, values);
  EXPECT_EQ(values, (std::array<int32_t, 2>{-2, INT32_MIN}));
}

TEST(RecordIoTest, NamesAreLengthByteAnd35ZeroPaddedChars) {
  // The 0xAA filler shows any write outside the field, which at offset 2 covers bytes 2 to 37.
  std::vector<uint8_t> record(40, 0xAA);
  PutName(record, 2, "Pat");
  EXPECT_EQ(record[1], 0xAA);
  EXPECT_EQ(record[2], 3);
  EXPECT_EQ(record[3], 'P');
  EXPECT_EQ(record[5], 't');
  for (size_t i = 6; i < 38; ++i) EXPECT_EQ(record[i], 0) << i;
  EXPECT_EQ(record[38], 0xAA);
  EXPECT_EQ(GetName(record, 2), "Pat");

  PutName(record, 0, std::string(50, 'z'));
  EXPECT_EQ(record[0], 35);
  EXPECT_EQ(GetName(record, 0), std::string(35, 'z'));

  record[0] = 200;  // a damaged length byte reads as the whole field
  EXPECT_EQ(GetName(record, 0).size(), 35u);
}

TEST(RecordIoTest, FieldsOutsideTheRecordThrow) {
  std::array<uint8_t, 8> record{};
  // Bytes 5 to 8 would be needed, and the last one is 7.
  EXPECT_THROW(PutInt32(record, 5, 1), std::out_of_range);
  EXPECT_THROW(GetByte(record, 8), std::out_of_range);
  EXPECT_THROW(PutName(record, 0, "x"), std::out_of_range);
  // Adding 4 to this offset wraps round to 2, so a plain offset + 4 <= size check would let it
  // through.
  EXPECT_THROW(GetInt32(record, SIZE_MAX - 1), std::out_of_range);
}

}  // namespace
}  // namespace common
