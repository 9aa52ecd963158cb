#include "jambcfg/season.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "common/config_reader.h"
#include "common/text.h"
#include "jambcfg/config_lines.h"
#include "jambcfg/line_file.h"

namespace jambcfg {
namespace {

namespace fs = std::filesystem;

bool PathExists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// Line i as the games read it: the file's first line without an editor's byte-order mark.
std::string_view LineText(const TSeason& season, size_t i) {
  const std::string_view line = season.Lines[i];
  return i == 0 ? common::SkipByteOrderMark(line) : line;
}

// A key given twice counts from its later line in the games, so that is the line shown and edited.
std::optional<size_t> FindKeyLine(const TSeason& season, std::string_view key) {
  for (size_t i = season.Lines.size(); i-- > 0;) {
    const std::optional<TKeyLine> keyLine = ParseKeyLine(LineText(season, i));
    if (keyLine && keyLine->Key == key) return i;
  }
  return std::nullopt;
}

}  // namespace

std::error_code LoadSeason(TSeason& season, const std::string& doorDir, std::string_view title,
                           std::string_view fileName) {
  season.Title = title;
  season.FileName = fileName;
  season.FilePath = common::FindConfigFile(doorDir, season.FileName);
  season.Modified = false;
  season.Lines.clear();
  if (PathExists(season.FilePath)) {
    season.Exists = true;
    return ReadLines(season.FilePath, season.Lines);
  }
  season.Exists = false;
  season.Lines = {
      "; " + season.FileName + " - JAMBOREE " + season.Title + " sysop configuration",
      "; created by jambcfg " + std::string(kVersion),
      "; Lines are KEY=VALUE.  Lines starting with ; or # are comments.",
      "",
  };
  return {};
}

std::string GetSetting(const TSeason& season, std::string_view key, std::string_view def) {
  const std::optional<size_t> index = FindKeyLine(season, key);
  if (!index) return std::string(def);
  return ParseKeyLine(LineText(season, *index))->Value;
}

void SetSetting(TSeason& season, std::string_view key, std::string_view value) {
  std::string newLine = std::string(key) + "=" + std::string(value);
  const std::optional<size_t> index = FindKeyLine(season, key);
  // The file keeps its byte-order mark when its first line is the one replaced.
  if (index && LineText(season, *index).size() != season.Lines[*index].size()) {
    newLine.insert(0, common::kByteOrderMark);
  }
  if (!index) {
    season.Lines.push_back(newLine);
    season.Modified = true;
  } else if (season.Lines[*index] != newLine) {
    season.Lines[*index] = newLine;
    season.Modified = true;
  }
}

std::string MusicShown(std::string_view value) {
  if (value == "0") return "Off";
  if (value == "1") return "On";
  return std::string(value);
}

std::string Shown(std::string_view value) {
  std::string shown;
  size_t characters = 0;
  for (char c : value) {
    if (characters == kShownMax) return shown + "...";
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) {
      shown += '^';
      shown += byte == 127 ? '?' : static_cast<char>(byte + 64);
    } else {
      shown += c;
    }
    ++characters;
  }
  return shown;
}

std::string ShownIn(std::string_view value, size_t columns) {
  const std::string shown = Shown(value);
  if (shown.size() <= columns) return shown;
  const size_t room = columns < 3 ? 0 : columns - 3;
  std::string cut;
  for (char c : value) {
    // Each character as Shown writes it: itself, or a ^X pair that is never split.
    const std::string piece = Shown(std::string_view(&c, 1));
    if (cut.size() + piece.size() > room) break;
    cut += piece;
  }
  return cut + std::string(columns < 3 ? columns : 3, '.');
}

// Season One only raises TICKETS to 1; Seasons Two and Three clamp it to 3..30.
TTicketRange TicketRange(const TSeason& season) {
  if (season.FileName == kSeasonNames[0].FileName) return {1, 0};
  return {3, 30};
}

}  // namespace jambcfg

namespace jambcfg {

std::string TicketsShown(const TSeason& season) {
  const std::string value = GetSetting(season, "TICKETS", "8");
  const std::string shown = Shown(value);
  // A plain signed decimal number, as the games read it; anything else is shown as it is.
  std::string_view digits = value;
  const bool negative = !digits.empty() && digits.front() == '-';
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
  if (digits.empty() || digits.size() > 12 ||
      digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return shown;
  }
  int64_t number = 0;
  for (char c : digits) number = number * 10 + (c - '0');
  if (negative) number = -number;
  const TTicketRange range = TicketRange(season);
  int64_t played = std::max<int64_t>(number, range.Min);
  if (range.Max > 0) played = std::min<int64_t>(played, range.Max);
  return played == number ? shown : shown + " (plays " + std::to_string(played) + ")";
}

}  // namespace jambcfg
