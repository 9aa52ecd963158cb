// Writing a season's file back: a temporary file, a backup, and one atomic replacement.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "jambcfg/season.h"

namespace jambcfg {

// The file operations a save is made of; tests replace one to make that step fail.
struct TFileOps {
  std::function<std::error_code(const std::filesystem::path&, const std::vector<std::string>&)>
      WriteLines;
  // Deletes a file if there is one; a directory in its place is an error, never deleted.
  std::function<std::error_code(const std::filesystem::path&)> RemoveFile;
  // Makes `to` a copy of `from`; fails when something is already at `to`.
  std::function<std::error_code(const std::filesystem::path& from, const std::filesystem::path& to)>
      KeepCopy;
  // Renames, replacing a file already at `to` in one step.
  std::function<std::error_code(const std::filesystem::path& from, const std::filesystem::path& to)>
      Rename;
};

TFileOps RealFileOps();

// Writes the season's lines to its file and reports the outcome; on failure (false) the file
// on disk is the previous one and the season stays modified. A file that is a symbolic link
// keeps its link: the file it points to is the one replaced.
bool SaveSeason(TSeason& season, const TFileOps& ops, std::ostream& out);

}  // namespace jambcfg
