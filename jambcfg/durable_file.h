// What makes a save survive a crash or a power cut: the new file's bytes on disk before it
// takes the old one's place, and the replacement itself one step. One file per platform.
#pragma once

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace jambcfg {

// Writes the stream's buffered bytes through to the disk.
std::error_code CommitFile(std::FILE* file);

// Puts `from` in the place of `to` in one step, replacing a file there; on Windows with
// MoveFileEx, written through before it returns.
std::error_code AtomicReplace(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace jambcfg
