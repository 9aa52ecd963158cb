#include "jambcfg/save_season.h"

#include "jambcfg/durable_file.h"
#include "jambcfg/line_file.h"

namespace jambcfg {
namespace {

namespace fs = std::filesystem;

bool Present(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

std::error_code RemoveFile(const fs::path& path) {
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(path, ec);
  if (!fs::exists(status)) return {};
  if (fs::is_directory(status)) return std::make_error_code(std::errc::is_a_directory);
  fs::remove(path, ec);
  return ec;
}

// A copy, not a hard link: a link would share later in-place edits of the file.
std::error_code KeepCopy(const fs::path& from, const fs::path& to) {
  const bool existed = Present(to);
  std::error_code ec;
  fs::copy_file(from, to, ec);
  // A half-written copy is no backup.
  if (ec && !existed) RemoveFile(to);
  return ec;
}

fs::path WithExtension(const fs::path& path, const char* extension) {
  fs::path changed = path;
  changed.replace_extension(extension);
  return changed;
}

// Writes the lines to the temporary name; a leftover there is removed first, so a link
// planted under that name cannot redirect the write.
std::error_code WriteTemporary(const TFileOps& ops, const fs::path& tmp,
                               const std::vector<std::string>& lines) {
  std::error_code ec = ops.RemoveFile(tmp);
  if (!ec) ec = ops.WriteLines(tmp, lines);
  if (ec) ops.RemoveFile(tmp);
  return ec;
}

// The file a save replaces: the path itself, or the file a symbolic link there points to
// (other doors may share it through the link).
fs::path ReplacedFile(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
  const fs::path target = fs::canonical(path, ec);
  return ec ? path : target;
}

}  // namespace

TFileOps RealFileOps() { return TFileOps{WriteLines, RemoveFile, KeepCopy, AtomicReplace}; }

bool SaveSeason(TSeason& season, const TFileOps& ops, std::ostream& out) {
  const fs::path& shownPath = season.FilePath;
  const fs::path path = ReplacedFile(shownPath);
  const fs::path tmp = WithExtension(path, ".tmp");
  const fs::path bak = WithExtension(path, ".bak");

  if (const std::error_code ec = WriteTemporary(ops, tmp, season.Lines)) {
    out << "  ERROR writing " << shownPath.string() << ": " << ec.message() << '\n';
    return false;
  }

  if (!season.Exists) {
    if (const std::error_code ec = ops.Rename(tmp, path)) {
      ops.RemoveFile(tmp);
      out << "  ERROR writing " << shownPath.string() << ": " << ec.message() << '\n';
      return false;
    }
    out << "  Created " << shownPath.string() << '\n';
    season.Exists = true;
    season.Modified = false;
    return true;
  }

  if (ops.RemoveFile(bak)) {
    ops.RemoveFile(tmp);
    out << "  ERROR: could not replace backup " << bak.string() << '\n';
    return false;
  }
  // The backup is made beside the file rather than by moving it away, so a game starting on
  // another node always finds a configuration file.
  if (ops.KeepCopy(path, bak)) {
    ops.RemoveFile(tmp);
    out << "  ERROR: could not create backup for " << shownPath.string() << '\n';
    return false;
  }
  if (ops.Rename(tmp, path)) {
    ops.RemoveFile(tmp);
    out << "  ERROR: could not replace " << shownPath.string() << '\n';
    return false;
  }
  out << "  Updated " << shownPath.string() << "  (backup: " << bak.filename().string() << ")\n";
  season.Modified = false;
  return true;
}

}  // namespace jambcfg
