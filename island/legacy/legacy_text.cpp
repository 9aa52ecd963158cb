/*
 * Turns marks into lines of legacy.txt and reads them back into an index that is held in memory.
 * FormatLegacyLine builds a line from cleaned fields. On the way back ReadLegacyText cuts the file
 * into lines, SplitLegacyLine finds the fields as views into the read buffer, and
 * TLegacyIndex::Add copies them, cleaned, before that buffer is filled again. Count, Newest and
 * BoothName then answer from the index without touching the file.
 */
#include "island/legacy/legacy_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "common/text.h"
#include "island/shell/calendar.h"

namespace island {

namespace {

// The cast matters where char is signed: a byte such as 200 would otherwise be negative, pass as
// below 32 and be dropped from names.
bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 32 || byte == 127;
}

// Something other than blanks and control bytes.
bool HasVisible(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) > 32 && c != 127) return true;
  }
  return false;
}

// out := text without control bytes, blanks trimmed (reusing out's storage).
void AssignClean(std::string& out, std::string_view text) {
  // With nothing to take out, one assign copies the text into storage the string already has,
  // which helps when Add overwrites a used slot.
  if (std::none_of(text.begin(), text.end(), IsControl)) {
    out.assign(text);  // text comes stripped of blanks at both ends
    return;
  }
  out.clear();
  for (char c : text) {
    if (!IsControl(c)) out += c;
  }
  // Taking out control bytes can leave blanks at an end, so the result is trimmed again. The view
  // points into out itself, hence the new string built before out is replaced.
  const std::string_view kept = common::StripControls(out);
  if (kept.size() != out.size()) out = std::string(kept);
}

constexpr std::string_view kKindWords[] = {"", "BOOTH", "", "RAIL", "JIM"};

// The text begins with the upper-case word, its letters in any case.
bool StartsWithNoCase(std::string_view text, std::string_view word) {
  if (text.size() < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    const char c = text[i];
    // Only a to z are shifted, so the word passed in must be upper case: 'r' is compared as 'R'.
    if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != word[i]) return false;
  }
  return true;
}

}  // namespace

// Dropping "|" keeps the field count right, and dropping control bytes keeps a typed line end from
// starting a second line: "a|b" becomes "ab".
std::string CleanLegacyField(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (!IsControl(c) && c != '|') out += c;
  }
  return common::Trim(out);
}

std::string LegacyKindWord(int kind, int booth) {
  // The booth is not checked here; 0 gives "BOOTH0", which Add keeps among the booth lines but not
  // as any booth's name.
  if (kind == 1) return "BOOTH" + std::to_string(booth);
  if (kind == 3 || kind == 4) return std::string(kKindWords[kind]);
  return {};
}

std::string FormatLegacyLine(int kind, int booth, std::string_view name, int32_t date,
                             std::string_view text) {
  return LegacyKindWord(kind, booth) + "|" + CleanLegacyField(name) + "|" + FormatIslandDate(date) +
         "|" + CleanLegacyField(text);
}

// The views last only as long as the line's own storage. The date between the second and third "|"
// is passed over, and the text runs to the end: "RAIL|Ann|date|a|b" gives the text "a|b".
std::optional<TLegacyFields> SplitLegacyLine(std::string_view line) {
  const size_t first = line.find('|');
  if (first == std::string_view::npos) return std::nullopt;
  const size_t second = line.find('|', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const size_t third = line.find('|', second + 1);
  if (third == std::string_view::npos) return std::nullopt;
  TLegacyFields fields{common::StripControls(line.substr(0, first)),
                       common::StripControls(line.substr(first + 1, second - first - 1)),
                       common::StripControls(line.substr(third + 1))};
  if (!HasVisible(fields.Name) || !HasVisible(fields.Text)) return std::nullopt;
  return fields;
}

std::optional<TLegacyLine> ParseLegacyLine(std::string_view line) {
  const std::optional<TLegacyFields> fields = SplitLegacyLine(line);
  if (!fields) return std::nullopt;
  TLegacyLine parsed;
  parsed.Kind = common::UpperAscii(fields->Kind);
  AssignClean(parsed.Name, fields->Name);
  AssignClean(parsed.Text, fields->Text);
  return parsed;
}

void TLegacyIndex::Add(const TLegacyFields& line) {
  Ring* ring = nullptr;
  if (StartsWithNoCase(line.Kind, "BOOTH")) {
    ring = &booths_;
    // Only the first line for a booth is stored, and since marks are appended, that is the oldest
    // in the file. "BOOTH3" fills slot 3; "BOOTH12" fails the length test and goes to the ring
    // alone.
    if (line.Kind.size() == 6 && line.Kind[5] >= '1' && line.Kind[5] <= '6') {
      std::optional<TLegacyNote>& named = boothNames_[static_cast<size_t>(line.Kind[5] - '0')];
      if (!named) {
        named.emplace();
        AssignClean(named->Name, line.Name);
        AssignClean(named->Text, line.Text);
      }
    }
  } else if (StartsWithNoCase(line.Kind, "RAIL")) {
    ring = &rail_;
  } else if (StartsWithNoCase(line.Kind, "JIM")) {
    ring = &jim_;
  } else {
    return;
  }
  TLegacyNote& slot = ring->notes[static_cast<size_t>(ring->next)];
  AssignClean(slot.Name, line.Name);
  AssignClean(slot.Text, line.Text);
  // After slot 199 the next line goes to slot 0, over the oldest one, while count stays at 200.
  ring->next = (ring->next + 1) % kLegacyLinesKept;
  if (ring->count < kLegacyLinesKept) ++ring->count;
}

const TLegacyIndex::Ring* TLegacyIndex::RingFor(int kind) const {
  switch (kind) {
    case 1:
      return &booths_;
    case 3:
      return &rail_;
    case 4:
      return &jim_;
    default:
      return nullptr;
  }
}

int TLegacyIndex::Count(int kind) const {
  const Ring* ring = RingFor(kind);
  return ring == nullptr ? 0 : ring->count;
}

std::optional<TLegacyNote> TLegacyIndex::Newest(int kind, int k) const {
  const Ring* ring = RingFor(kind);
  if (ring == nullptr || k < 0 || k >= ring->count) return std::nullopt;
  // C++ keeps the sign in a remainder, so 200 is added before the last one. With next = 2 and k =
  // 5, 2 - 1 - 5 is -4, which becomes slot 196.
  const int at = ((ring->next - 1 - k) % kLegacyLinesKept + kLegacyLinesKept) % kLegacyLinesKept;
  return ring->notes[static_cast<size_t>(at)];
}

std::optional<TLegacyNote> TLegacyIndex::BoothName(int booth) const {
  if (booth < 1 || booth > 6) return std::nullopt;
  // The array has seven slots so the booth number is the index; the result is empty while nobody
  // has named that booth.
  return boothNames_[static_cast<size_t>(booth)];
}

TLegacyIndex ReadLegacyText(const std::filesystem::path& path) {
  TLegacyIndex index;
  std::FILE* file = std::fopen(path.string().c_str(), "rb");
  if (file == nullptr) return index;
  // Whole lines are taken from a fixed buffer; a line longer than kLegacyLineMax is skipped
  // up to its end, so memory stays what the index keeps.
  std::vector<char> buffer(64 * 1024);
  std::string carried;  // the start of a line that runs past the buffer
  bool skipping = false;
  auto take = [&index](std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (const auto fields = SplitLegacyLine(line)) index.Add(*fields);
  };
  size_t got = 0;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), file)) > 0) {
    const char* at = buffer.data();
    const char* const end = at + got;
    while (at < end) {
      const auto* newline =
          static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
      const std::string_view piece(at,
                                   static_cast<size_t>((newline != nullptr ? newline : end) - at));
      // The limit covers the carried start and the new piece together: 600 bytes carried and 500
      // more make 1100, over 1024, so the line is dropped up to its newline.
      if (!skipping && carried.size() + piece.size() > kLegacyLineMax) {
        skipping = true;
        carried.clear();
      }
      if (newline == nullptr) {
        // No newline is left in this block, so the piece waits in carried for the next read.
        if (!skipping) carried.append(piece);
        break;
      }
      if (!skipping) {
        if (carried.empty()) {
          take(piece);
        } else {
          carried.append(piece);
          take(carried);
        }
      }
      carried.clear();
      skipping = false;
      at = newline + 1;
    }
  }
  // The last line may lack a newline and still counts, unless it was too long.
  if (!skipping && !carried.empty()) take(carried);
  std::fclose(file);
  return index;
}

}  // namespace island
