#pragma once
// Creating a file only when it does not exist yet, in one step the file system decides: the
// lock files rest on it. One implementation per platform (exclusive_file_posix/_windows).
#include <cstdio>
#include <filesystem>

namespace common {

// Opens a new file for writing; nullptr when the file exists already (or cannot be made).
std::FILE* CreateExclusive(const std::filesystem::path& path);

}  // namespace common
