/*
 * Covers the drop-file reader from file name to finished record: choosing the kind by name,
 * splitting text into lines, surviving malformed bytes and reading real files. The first tests
 * call DropFileKindFromName and ParseDropFile directly on strings. The DropFileOnDisk tests write
 * files into a temporary directory of their own and go through ReadDropFile, which needs a known
 * file name and a readable file before it returns true.
 */
#include "doorkit/drop_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace doorkit {
namespace {

namespace fs = std::filesystem;

TEST(DropFileKind, FromTheFileNameInAnyCase) {
  // The last path component decides, after either kind of slash, so a directory called DOOR32.SYS
  // or a trailing slash gives Unknown. DORINFO needs exactly one character before .DEF: DORINFO1
  // and dorinfoa match, DORINFO and DORINFO10 do not. INFO needs an extension, but not a
  // particular one.
  const std::pair<const char*, DropFileKind> cases[] = {
      {"DOOR32.SYS", DropFileKind::Door32Sys},
      {"/bbs/node1/door32.sys", DropFileKind::Door32Sys},
      {"C:\\BBS\\NODE1\\Door32.Sys", DropFileKind::Door32Sys},
      {"DOOR.SYS", DropFileKind::DoorSys},
      {"/bbs/node2/door.sys", DropFileKind::DoorSys},
      {"DORINFO1.DEF", DropFileKind::DorinfoDef},
      {"dorinfoa.def", DropFileKind::DorinfoDef},
      {"/bbs/DORINFO0.DEF", DropFileKind::DorinfoDef},
      {"INFO.BBS", DropFileKind::InfoFile},
      {"/bbs/info.001", DropFileKind::InfoFile},
      {"DORINFO.DEF", DropFileKind::Unknown},
      {"DORINFO10.DEF", DropFileKind::Unknown},
      {"DOOR32.SYS.bak", DropFileKind::Unknown},
      {"/bbs/door32.sys/", DropFileKind::Unknown},
      {"/DOOR32.SYS/callinfo", DropFileKind::Unknown},
      {"INFO", DropFileKind::Unknown},
      {"CHAIN.TXT", DropFileKind::Unknown},
      {"", DropFileKind::Unknown},
  };
  for (const auto& [name, kind] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(DropFileKindFromName(name), kind);
  }
}

TEST(DropFileText, LineEndsBlankLinesAndMarkers) {
  const char* texts[] = {
      "2\n7\n38400\nBBS\n1\nJohn Smith\nSparky\n20\n30\n1\n4\n",
      "2\r\n7\r\n38400\r\nBBS\r\n1\r\nJohn Smith\r\nSparky\r\n20\r\n30\r\n1\r\n4\r\n\r\n\r\n",
      "2\r7\r38400\rBBS\r1\rJohn Smith\rSparky\r20\r30\r1\r4",
      "\xEF\xBB\xBF 2 \n\t7\n38400\nBBS\n1\n John Smith \nSparky\t\n20\n30\n1\n4\r\n\x1A",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    TDoorDropInfo info;
    ParseDropFile(DropFileKind::Door32Sys, text, info);
    EXPECT_EQ(info.CommType, 2);
    EXPECT_EQ(info.CommHandle, 7);
    EXPECT_EQ(info.RealName, "John Smith");
    EXPECT_EQ(info.Handle, "Sparky");
    EXPECT_EQ(info.SecondsAllowed, 1800);
    EXPECT_EQ(info.NodeNumber, 4);
  }
}

// Whatever the bytes, every reader ends in usable values.
TEST(DropFileText, MalformedInputEndsInSafeValues) {
  std::string binary;
  for (int i = 0; i < 256; ++i) binary += static_cast<char>(i);
  // Built with the count constructor where needed, so that the NUL bytes are really in the text; a
  // plain literal would end at the first one.
  const std::string texts[] = {
      "",
      "\n\n\n\n\n\n\n\n\n\n\n\n\n\n",
      std::string(20, '\r'),
      binary + binary,
      std::string(100000, 'A'),
      std::string(40, '\0'),
      "-9999999999999999999999\n-9999999999999999999999\n-1\n-1\n-1\n-1\n-1\n-1\n-1\n-1\n-1\n",
  };
  const DropFileKind kinds[] = {DropFileKind::Door32Sys, DropFileKind::DoorSys,
                                DropFileKind::DorinfoDef, DropFileKind::InfoFile,
                                DropFileKind::Unknown};
  for (const std::string& text : texts) {
    for (DropFileKind kind : kinds) {
      SCOPED_TRACE(text.substr(0, 40) + " as kind " + std::to_string(static_cast<int>(kind)));
      TDoorDropInfo info;
      // Parsing has to overwrite what the record held before, even for Unknown, or one caller's
      // handle could show up for the next.
      info.Handle = "stale";
      ParseDropFile(kind, text, info);
      EXPECT_LE(info.UserName.size(), 35u);
      EXPECT_LE(info.FullName.size(), 35u);
      // The cast matters where char is signed: a byte such as 0xE9 would otherwise be negative and
      // fail the comparison, though it is no control character.
      for (char c : info.UserName) EXPECT_GE(static_cast<unsigned char>(c), 32);
      EXPECT_NE(info.Handle, "stale");
      EXPECT_LE(info.CommType, 3);
      EXPECT_GE(info.CommHandle, -1);
      EXPECT_GT(info.SecondsAllowed, 0);
      EXPECT_LE(info.SecondsAllowed, 86400);
      EXPECT_GE(info.NodeNumber, 0);
    }
  }
}

// Gives a test its own directory and removes it with its contents afterwards. The random number in
// the name keeps test processes running side by side apart.
class DropFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("jamb_dropfile_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& text) {
    const fs::path path = dir_ / name;
    // Binary mode keeps the line ends as given. The stream is a temporary that closes at the end
    // of this statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }

  fs::path dir_;
};

TEST_F(DropFileOnDisk, ReadsAFileOfAKnownKind) {
  TDoorDropInfo info;
  ASSERT_TRUE(
      ReadDropFile(Write("door32.sys", "2\n7\n0\nBBS\n1\nJohn\nSparky\n1\n30\n1\n5\n"), info));
  EXPECT_EQ(info.UserName, "Sparky");
  EXPECT_EQ(info.CommHandle, 7);
  EXPECT_EQ(info.NodeNumber, 5);
}

TEST_F(DropFileOnDisk, DorinfoNodeComesFromTheFileName) {
  // The text holds no node number, so the digit in the name supplies it: DORINFO3.DEF gives 3. A
  // letter gives 0, the same as the digit 0.
  const std::string text = "BBS\nA\nB\nCOM0\n0\n0\nBOB\n\nX\n1\n10\n30\n0\n";
  const std::pair<const char*, int32_t> cases[] = {
      {"DORINFO3.DEF", 3}, {"dorinfo9.def", 9}, {"DORINFO0.DEF", 0}, {"DORINFOA.DEF", 0}};
  for (const auto& [name, node] : cases) {
    SCOPED_TRACE(name);
    TDoorDropInfo info;
    ASSERT_TRUE(ReadDropFile(Write(name, text), info));
    EXPECT_EQ(info.UserName, "BOB");
    EXPECT_EQ(info.NodeNumber, node);
  }
}

// Three separate reasons to fail: no such file, a file that exists but whose name matches no kind,
// and a matching name that belongs to a directory.
TEST_F(DropFileOnDisk, RefusesMissingUnknownAndUnreadableFiles) {
  TDoorDropInfo info;
  EXPECT_FALSE(ReadDropFile((dir_ / "DOOR32.SYS").string(), info));
  EXPECT_FALSE(ReadDropFile(Write("CHAIN.TXT", "Sparky\n"), info));
  fs::create_directories(dir_ / "DOOR.SYS");
  EXPECT_FALSE(ReadDropFile((dir_ / "DOOR.SYS").string(), info));
}

// An empty file is a success with default values, not an error. In the long file the handle stands
// on the first line, so the 200000 bytes after it must not spoil it.
TEST_F(DropFileOnDisk, EmptyAndOversizedFilesStillGiveDefaults) {
  TDoorDropInfo info;
  ASSERT_TRUE(ReadDropFile(Write("DOOR32.SYS", ""), info));
  EXPECT_EQ(info.UserName, "");
  EXPECT_EQ(info.SecondsAllowed, 3600);
  ASSERT_TRUE(ReadDropFile(Write("INFO.BBS", "Sparky\n" + std::string(200000, 'x')), info));
  EXPECT_EQ(info.UserName, "Sparky");
}

}  // namespace
}  // namespace doorkit
