// Whole text files read and written as lists of lines.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace jambcfg {

// Reads a file's lines (CR LF, LF or CR ends); lines keep every other byte as it is.
std::error_code ReadLines(const std::filesystem::path& path, std::vector<std::string>& lines);

// Creates or truncates the file and writes the lines with the platform's usual line end.
std::error_code WriteLines(const std::filesystem::path& path,
                           const std::vector<std::string>& lines);

}  // namespace jambcfg
