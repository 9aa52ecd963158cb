// One season's configuration file held in memory and edited line by line.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace jambcfg {

inline constexpr std::string_view kVersion = "2026.9.5";

struct TSeason {
  std::string Title;
  std::string FileName;
  std::filesystem::path FilePath;  // the file actually used
  bool Exists = false;             // existed when loaded, or saved since
  bool Modified = false;           // unsaved changes
  std::vector<std::string> Lines;  // the whole file
};

struct TSeasonName {
  std::string_view Title;
  std::string_view FileName;
};

inline constexpr std::array<TSeasonName, 3> kSeasonNames = {{
    {"Season One", "jamb.cfg"},
    {"Season Two: After Hours", "jamb2.cfg"},
    {"Season Three: The Island", "jamb3.cfg"},
}};

// Fills the season from its file in the door directory, or starts a new file's header lines.
// Fails only when the file exists but cannot be read.
std::error_code LoadSeason(TSeason& season, const std::string& doorDir, std::string_view title,
                           std::string_view fileName);

// The value of the key's line the games use (the last one), or the default.
std::string GetSetting(const TSeason& season, std::string_view key, std::string_view def);

// Makes the games' line for the key read KEY=value, appending one if there is none.
void SetSetting(TSeason& season, std::string_view key, std::string_view value);

// MUSIC as the menus show it: Off, On, or the value itself.
std::string MusicShown(std::string_view value);

// A value from a file as the tool prints it: control bytes shown as ^X (ESC as ^[, 127 as
// ^?), so none reaches the sysop's terminal, and a long value cut to kShownMax characters
// followed by "...".
inline constexpr size_t kShownMax = 60;
std::string Shown(std::string_view value);

// The value as Shown writes it, cut to at most columns columns ("..." at the end when cut).
std::string ShownIn(std::string_view value, size_t columns);

// The width of the sysop's terminal: no line the tool writes is longer.
inline constexpr size_t kScreenColumns = 80;

// The TICKETS values a season's game takes as they are; outside them it clamps.
struct TTicketRange {
  int32_t Min;
  int32_t Max;  // 0: no upper bound
};
TTicketRange TicketRange(const TSeason& season);

// TICKETS as the menus show it: the file's value, and when the season clamps that number, what
// it plays ("50 (plays 30)").
std::string TicketsShown(const TSeason& season);

}  // namespace jambcfg
