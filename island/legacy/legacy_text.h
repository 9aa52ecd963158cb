#pragma once
// legacy.txt: one line "KIND|name|date|text" per mark with words. The file is shared by every
// node and may be edited by hand, so what is written is cleaned and what is read is cleaned
// again; a reader keeps only the newest lines of each kind and never a whole long line.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace island {

inline constexpr int kLegacyLinesKept = 200;    // newest lines of each kind the readers keep
inline constexpr size_t kLegacyLineMax = 1024;  // longer lines are not legacy lines

// Without "|" and control bytes (0-31, 127), blanks trimmed: safe as one field of a line.
std::string CleanLegacyField(std::string_view text);

// "BOOTH3", "RAIL", "JIM" for kinds 1 (with the booth), 3 and 4; empty for others.
std::string LegacyKindWord(int kind, int booth);
// The line (without its line end) for a mark; name and text are cleaned.
std::string FormatLegacyLine(int kind, int booth, std::string_view name, int32_t date,
                             std::string_view text);

struct TLegacyLine {
  std::string Kind;  // the first field, trimmed, upper-cased
  std::string Name;
  std::string Text;  // everything after the third "|", further "|" included
};
// A line split at its first three "|"; nothing without three of them or with an empty name or
// text. Control bytes are taken out of the name and text.
std::optional<TLegacyLine> ParseLegacyLine(std::string_view line);

// A line's three fields as they stand in it (trimmed, control bytes not yet taken out).
struct TLegacyFields {
  std::string_view Kind;
  std::string_view Name;
  std::string_view Text;
};
// The fields of a legacy line without copying it; nothing when it is not one.
std::optional<TLegacyFields> SplitLegacyLine(std::string_view line);

struct TLegacyNote {
  std::string Name;
  std::string Text;
};

// What the island shows of legacy.txt, gathered in one pass: the newest 200 lines of each
// kind whose field begins with BOOTH, RAIL or JIM, and the first line naming each booth.
class TLegacyIndex {
 public:
  void Add(const TLegacyFields& line);
  // Lines of the kind kept (at most 200); kinds 1, 3, 4.
  int Count(int kind) const;
  // The k-th newest line of the kind (k = 0 the newest).
  std::optional<TLegacyNote> Newest(int kind, int k) const;
  // The first line for booth 1..6, whose kind is exactly BOOTHn.
  std::optional<TLegacyNote> BoothName(int booth) const;

 private:
  struct Ring {
    std::array<TLegacyNote, kLegacyLinesKept> notes;
    int next = 0;   // where the next line goes
    int count = 0;  // lines kept
  };
  const Ring* RingFor(int kind) const;
  Ring booths_, rail_, jim_;
  std::array<std::optional<TLegacyNote>, 7> boothNames_;
};

// Reads legacy.txt at path in one pass; an empty index when it is missing or unreadable.
TLegacyIndex ReadLegacyText(const std::filesystem::path& path);

}  // namespace island
