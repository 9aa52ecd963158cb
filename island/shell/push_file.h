#pragma once
// jamb3.psh: the sysop's calendar push, a whole number of days 0..365 on one line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "island/session.h"

namespace island {

inline constexpr int32_t kMaxPushDays = 365;

std::filesystem::path PushFilePath(const std::filesystem::path& dir);

// The number at the start of the file's text (blanks before it allowed), clamped to 0..365;
// 0 when there is none.
int32_t ParsePushText(std::string_view text);
// What -P's argument asks for: a whole number (sign and digits, nothing else) clamped to
// 0..365 however long it is; nothing when it is not a number.
std::optional<int32_t> ParsePushArgument(std::string_view argument);

// PushDays := jamb3.psh's number; 0 when the file is absent or unreadable.
void ReadPushFile(TSession& s);
// PushDays := n clamped to 0..365; jamb3.psh written with it, or deleted for 0. False when the
// file could not be written or deleted (PushDays holds the new value for this visit anyway).
bool SetPushDays(TSession& s, int64_t n);

}  // namespace island
