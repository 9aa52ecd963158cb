// The sysop's documents name the program versions a package holds: the same strings the
// programs show.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "backlot/shell/version.h"
#include "island/shell/shell.h"
#include "jambcfg/season.h"
#include "midway/lot/screen.h"

namespace jambcfg {
namespace {

// A file that cannot be opened gives an empty string, which the test's ASSERT_FALSE reports.
// Binary mode keeps line endings as stored, so the searched rows need plain line feeds.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(VersionsTable, ReadmeAndGuideNameWhatThePackageHolds) {
  // The unqualified kVersion is the one of jambcfg. It fills both the first and the last column,
  // so the package must carry the same version as this tool.
  const std::string row = "| " + std::string(kVersion) + " | " + midway::kVersion + " | " +
                          backlot::kVersion + " | " + island::kVersion + " | " +
                          std::string(kVersion) + " |\n";
  // The build has to define JAMB_DOCS_DIR; the README is looked for one level above it.
  const std::filesystem::path docs(JAMB_DOCS_DIR);
  for (const std::filesystem::path& file : {docs / ".." / "README.md", docs / "sysop-guide.md"}) {
    const std::string text = ReadText(file);
    ASSERT_FALSE(text.empty()) << file;
    EXPECT_NE(text.find("| package | `midway` | `backlot` | `island` | `jambcfg` |\n"),
              std::string::npos)
        << file;
    EXPECT_NE(text.find(row), std::string::npos) << file << " lacks " << row;
  }
}

}  // namespace
}  // namespace jambcfg
