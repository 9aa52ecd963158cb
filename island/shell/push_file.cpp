#include "island/shell/push_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "doorkit/number_parse.h"

namespace island {

namespace {

constexpr size_t kMaxPushFileBytes = 256;  // one short line; a huge file is not read whole

bool IsSignedDigits(std::string_view text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::filesystem::path PushFilePath(const std::filesystem::path& dir) { return dir / "jamb3.psh"; }

int32_t ParsePushText(std::string_view text) {
  const auto value = doorkit::ParseLeadingInt(text, 0, kMaxPushDays);
  return value ? static_cast<int32_t>(*value) : 0;
}

std::optional<int32_t> ParsePushArgument(std::string_view argument) {
  if (!IsSignedDigits(argument)) return std::nullopt;
  return static_cast<int32_t>(*doorkit::ParseLeadingInt(argument, 0, kMaxPushDays));
}

void ReadPushFile(TSession& s) {
  s.PushDays = 0;
  std::ifstream in(PushFilePath(s.dir), std::ios::binary);
  if (!in) return;
  std::string text(kMaxPushFileBytes, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  s.PushDays = ParsePushText(text);
}

bool SetPushDays(TSession& s, int64_t n) {
  s.PushDays = static_cast<int32_t>(std::clamp<int64_t>(n, 0, kMaxPushDays));
  const std::filesystem::path path = PushFilePath(s.dir);
  if (s.PushDays == 0) {
    std::error_code error;
    std::filesystem::remove(path, error);
    return !error;
  }
  // Written beside it and renamed over it, so a reader never sees half a number.
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << s.PushDays << "\r\n";
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (!error) return true;
  // The failed rename is the answer; tidying up after it does not change that.
  std::error_code ignored;
  std::filesystem::remove(temporary, ignored);
  return false;
}

}  // namespace island
