/*
 * Puts tables of small inputs through the settings reader, from raw text to typed values, and then
 * tests how the file is found and read on disk. The Parse helper turns the reader's result into
 * plain pairs, so that order and repeats can be compared. Values stay text until a number or music
 * reading is asked for, and text that doesn't fit leaves the caller's default alone. The disk
 * tests each work in temporary directories of their own.
 */
#include "common/config_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/common/file_test_support.h"

namespace common {
namespace {

using Settings = std::vector<std::pair<std::string, std::string>>;

// Returns a list and not a map, so repeated keys and their order in the text stay visible.
Settings Parse(std::string_view text) {
  Settings out;
  for (const ConfigSetting& s : ParseConfigText(text)) out.emplace_back(s.Key, s.Value);
  return out;
}

struct LineCase {
  std::string_view text;
  Settings expected;
};

TEST(ConfigReaderTest, LineRules) {
  // A line is split at its first '=', so "BBSNAME=The = Place=" keeps the later signs in its
  // value. Blanks and control characters are trimmed from the ends. A line without '=' is dropped,
  // while one with nothing after it gives an empty value. CR, LF and the two together all end a
  // line. The last literals are split before B because B is a hex digit and would be read as part
  // of \xBF.
  const LineCase cases[] = {
      {"tickets = 12", {{"TICKETS", "12"}}},
      {"\t  Music=\tyes \x01\x1f", {{"MUSIC", "yes"}}},
      {"BBSNAME=The = Place=", {{"BBSNAME", "The = Place="}}},
      {"BBSNAME=", {{"BBSNAME", ""}}},
      {"BBSNAME", {}},
      {"   ; TICKETS=5", {}},
      {"#TICKETS=5", {}},
      {"", {}},
      {" \t\r\n\n", {}},
      {"=5", {{"", "5"}}},
      // Only ASCII letters change case; other bytes of a key stay as they are.
      {"g\x82x_1=v", {{"G\x82X_1", "v"}}},
      {"A=1\r\nB=2\rC=3\nD=4\n\rE=5", {{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}, {"E", "5"}}},
      {"A=1\nA=2", {{"A", "1"}, {"A", "2"}}},
      // An editor's UTF-8 byte-order mark in front of the file is not part of the first key.
      {"\xEF\xBB\xBFTICKETS=12\r\nMUSIC=0", {{"TICKETS", "12"}, {"MUSIC", "0"}}},
      {"\xEF\xBB\xBF; comment\nA=1", {{"A", "1"}}},
      {"A=1\n\xEF\xBB\xBF"
       "B=2",
       {{"A", "1"},
        {"\xEF\xBB\xBF"
         "B",
         "2"}}},
  };
  for (const LineCase& c : cases) EXPECT_EQ(Parse(c.text), c.expected) << c.text;
}

TEST(ConfigReaderTest, Numbers) {
  struct Case {
    std::string_view text;
    std::optional<int32_t> expected;
  };
  // The whole text must be one decimal number within 32 bits. "12abc" doesn't give 12, and
  // 2147483648, one past the top, gives nothing; it is neither clamped nor wrapped.
  const Case cases[] = {
      {"12", 12},
      {"-5", -5},
      {"+7", 7},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", {}},
      {"-2147483649", {}},
      {"99999999999999999999999999", {}},
      {"abc", {}},
      {"12abc", {}},
      {"1 2", {}},
      {"", {}},
      {"-", {}},
      {"0x10", {}},
      {"1.5", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseConfigInt(c.text), c.expected) << c.text;

  // The variable holds its default beforehand and is changed only by a valid number. This is how
  // TICKETS=abc ends up as 8.
  int32_t value = 8;
  ReadConfigInt("abc", value);
  EXPECT_EQ(value, 8);
  ReadConfigInt("-3", value);
  EXPECT_EQ(value, -3);
}

TEST(ConfigReaderTest, MusicReadings) {
  struct Case {
    std::string_view text;
    bool byNumber;
    bool byText;
  };
  // The two readings differ only for other spellings of zero: "00" and "-0" are off by number but
  // on by text. Words and an empty value mean on in both.
  const Case cases[] = {
      {"0", false, false}, {"00", false, true}, {"-0", false, true}, {"1", true, true},
      {"2", true, true},   {"yes", true, true}, {"off", true, true}, {"", true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MusicByNumber(c.text), c.byNumber) << c.text;
    EXPECT_EQ(MusicByText(c.text), c.byText) << c.text;
  }
}

TEST(ConfigReaderTest, ReadsFileAndTellsAbsentFromUnreadable) {
  testfiles::TempDir dir;
  EXPECT_FALSE(ReadConfigFile(dir / "jamb.cfg").has_value());

  // The comment line gives no setting, and the last line counts although no line break ends it, so
  // TICKETS is the second of two.
  testfiles::WriteFile(dir / "jamb.cfg", "; written by hand\r\nBBSNAME=Night Owl\r\nTICKETS=9");
  const auto settings = ReadConfigFile(dir / "jamb.cfg");
  ASSERT_TRUE(settings.has_value());
  ASSERT_EQ(settings->size(), 2u);
  EXPECT_EQ((*settings)[1].Value, "9");

  // A directory of that name exists but can't be read as a file. This must throw, with the name in
  // the message, and not pass for an absent file.
  std::filesystem::create_directory(dir / "jamb2.cfg");
  try {
    ReadConfigFile(dir / "jamb2.cfg");
    FAIL() << "a directory must not read as a config file";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("jamb2.cfg"), std::string::npos) << error.what();
  }
}

// The tool and the games pick the same file: the name as given, else its upper-case form.
TEST(ConfigReaderTest, FindsTheFileAsNamedThenInUpperCase) {
  struct Case {
    std::vector<std::string> files;
    std::string found;
  };
  // Only the given name and its full upper-case form are tried, so "Jamb.Cfg" is not found. When
  // neither exists, the answer is the given name, and the caller may get a path to no file.
  const Case cases[] = {
      {{}, "jamb.cfg"},           {{"jamb.cfg"}, "jamb.cfg"},
      {{"JAMB.CFG"}, "JAMB.CFG"}, {{"JAMB.CFG", "jamb.cfg"}, "jamb.cfg"},
      {{"Jamb.Cfg"}, "jamb.cfg"}, {{"JAMB2.CFG"}, "jamb.cfg"},
  };
  {
    // Where the file system ignores case, both names open the same file and the table can't hold,
    // so the test is skipped.
    testfiles::TempDir probe;
    testfiles::WriteFile(probe / "JAMB.CFG", "");
    if (std::filesystem::exists(probe / "jamb.cfg")) GTEST_SKIP() << "names are not case-sensitive";
  }
  for (const Case& c : cases) {
    testfiles::TempDir dir;
    for (const std::string& name : c.files) testfiles::WriteFile(dir / name, "");
    EXPECT_EQ(FindConfigFile(dir.path(), "jamb.cfg"), dir / c.found) << c.found;
  }
  // An empty directory and "." both give the bare name, with no "./" in front.
  EXPECT_EQ(FindConfigFile("", "jamb.cfg"), std::filesystem::path("jamb.cfg"));
  EXPECT_EQ(FindConfigFile(".", "jamb2.cfg"), std::filesystem::path("jamb2.cfg"));
}

}  // namespace
}  // namespace common
