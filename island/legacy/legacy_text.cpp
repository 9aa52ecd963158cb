#include "island/legacy/legacy_text.h"

#include <cstdio>
#include <cstring>

#include "common/text.h"
#include "island/shell/calendar.h"

namespace island {

namespace {

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 32 || byte == 127;
}

// Without control bytes, blanks trimmed.
std::string WithoutControls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (!IsControl(c)) out += c;
  }
  return common::Trim(out);
}

constexpr std::string_view kKindWords[] = {"", "BOOTH", "", "RAIL", "JIM"};

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::string CleanLegacyField(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (!IsControl(c) && c != '|') out += c;
  }
  return common::Trim(out);
}

std::string LegacyKindWord(int kind, int booth) {
  if (kind == 1) return "BOOTH" + std::to_string(booth);
  if (kind == 3 || kind == 4) return std::string(kKindWords[kind]);
  return {};
}

std::string FormatLegacyLine(int kind, int booth, std::string_view name, int32_t date,
                             std::string_view text) {
  return LegacyKindWord(kind, booth) + "|" + CleanLegacyField(name) + "|" +
         FormatIslandDate(date) + "|" + CleanLegacyField(text);
}

std::optional<TLegacyLine> ParseLegacyLine(std::string_view line) {
  const size_t first = line.find('|');
  if (first == std::string_view::npos) return std::nullopt;
  const size_t second = line.find('|', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const size_t third = line.find('|', second + 1);
  if (third == std::string_view::npos) return std::nullopt;
  TLegacyLine parsed;
  parsed.Kind = common::UpperAscii(common::Trim(line.substr(0, first)));
  parsed.Name = WithoutControls(line.substr(first + 1, second - first - 1));
  parsed.Text = WithoutControls(line.substr(third + 1));
  if (parsed.Name.empty() || parsed.Text.empty()) return std::nullopt;
  return parsed;
}

void TLegacyIndex::Add(const TLegacyLine& line) {
  Ring* ring = nullptr;
  if (StartsWith(line.Kind, "BOOTH")) {
    ring = &booths_;
    const std::string_view number = std::string_view(line.Kind).substr(5);
    if (number.size() == 1 && number[0] >= '1' && number[0] <= '6') {
      std::optional<TLegacyNote>& named = boothNames_[static_cast<size_t>(number[0] - '0')];
      if (!named) named = TLegacyNote{line.Name, line.Text};
    }
  } else if (StartsWith(line.Kind, "RAIL")) {
    ring = &rail_;
  } else if (StartsWith(line.Kind, "JIM")) {
    ring = &jim_;
  } else {
    return;
  }
  TLegacyNote& slot = ring->notes[static_cast<size_t>(ring->next)];
  slot.Name = line.Name;
  slot.Text = line.Text;
  ring->next = (ring->next + 1) % kLegacyLinesKept;
  if (ring->count < kLegacyLinesKept) ++ring->count;
}

const TLegacyIndex::Ring* TLegacyIndex::RingFor(int kind) const {
  switch (kind) {
    case 1: return &booths_;
    case 3: return &rail_;
    case 4: return &jim_;
    default: return nullptr;
  }
}

int TLegacyIndex::Count(int kind) const {
  const Ring* ring = RingFor(kind);
  return ring == nullptr ? 0 : ring->count;
}

std::optional<TLegacyNote> TLegacyIndex::Newest(int kind, int k) const {
  const Ring* ring = RingFor(kind);
  if (ring == nullptr || k < 0 || k >= ring->count) return std::nullopt;
  const int at = ((ring->next - 1 - k) % kLegacyLinesKept + kLegacyLinesKept) % kLegacyLinesKept;
  return ring->notes[static_cast<size_t>(at)];
}

std::optional<TLegacyNote> TLegacyIndex::BoothName(int booth) const {
  if (booth < 1 || booth > 6) return std::nullopt;
  return boothNames_[static_cast<size_t>(booth)];
}

TLegacyIndex ReadLegacyText(const std::filesystem::path& path) {
  TLegacyIndex index;
  std::FILE* file = std::fopen(path.string().c_str(), "rb");
  if (file == nullptr) return index;
  // Whole lines are taken from a fixed buffer; a line longer than kLegacyLineMax is skipped
  // up to its end, so memory stays what the index keeps.
  std::vector<char> buffer(64 * 1024);
  std::string line;
  bool skipping = false;
  auto finish = [&] {
    if (!skipping) {
      std::string_view view(line);
      if (!view.empty() && view.back() == '\r') view.remove_suffix(1);
      if (auto parsed = ParseLegacyLine(view)) index.Add(*parsed);
    }
    line.clear();
    skipping = false;
  };
  size_t got = 0;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), file)) > 0) {
    const char* at = buffer.data();
    const char* end = at + got;
    while (at < end) {
      const auto* newline = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
      const char* stop = newline != nullptr ? newline : end;
      if (!skipping) {
        const auto length = static_cast<size_t>(stop - at);
        if (line.size() + length > kLegacyLineMax) {
          skipping = true;
          line.clear();
        } else {
          line.append(at, length);
        }
      }
      if (newline == nullptr) break;
      finish();
      at = newline + 1;
    }
  }
  if (!line.empty() || skipping) finish();
  std::fclose(file);
  return index;
}

}  // namespace island
