// A temporary door directory with small file helpers, and the tool run in-process on it.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "jambcfg/tool.h"

namespace jambcfg::testing {

namespace fs = std::filesystem;

class TempDoorDir {
 public:
  TempDoorDir() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    do {
      path_ = fs::temp_directory_path() / ("jambcfg_test_" + std::to_string(random()));
    } while (!fs::create_directory(path_));
  }
  ~TempDoorDir() {
    std::error_code ec;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
  }
  TempDoorDir(const TempDoorDir&) = delete;
  TempDoorDir& operator=(const TempDoorDir&) = delete;

  const fs::path& Path() const { return path_; }
  std::string Arg() const { return path_.string(); }
  std::string Full(const std::string& name) const { return (path_ / name).string(); }
  // The directory as the main menu shows it.
  std::string Shown() const { return fs::canonical(path_).string(); }

  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  bool Has(const std::string& name) const { return fs::exists(path_ / name); }
  // The names in the directory, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(path_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  fs::path path_;
};

struct TRun {
  int ExitCode;
  std::string Output;
};

inline TRun RunTool(const std::vector<std::string>& args, const std::string& input,
                    const TFileOps& ops = RealFileOps()) {
  std::istringstream in(input);
  std::ostringstream out;
  const int exitCode = RunJambcfg(args, in, out, ops);
  return {exitCode, out.str()};
}

// Lines as the tool writes them to a file on this platform.
// The line end the tool writes: the platform's text-mode one ("\r\n" on Windows), found out
// by writing a line in text mode.
inline const std::string& TextModeLineEnd() {
  static const std::string end = [] {
    const fs::path probe =
        fs::temp_directory_path() / ("jambcfg_line_end_" + std::to_string(std::random_device{}()));
    std::ofstream(probe) << '\n';
    std::ifstream in(probe, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::error_code ignored;
    fs::remove(probe, ignored);
    return bytes.empty() ? std::string("\n") : bytes;
  }();
  return end;
}

// A file's text as the tool writes it.
inline std::string FileText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + TextModeLineEnd();
  return text;
}

}  // namespace jambcfg::testing
