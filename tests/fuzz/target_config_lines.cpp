/*
 * Runs the input through the configuration line reader and on into the game's settings, checking
 * both results. Each setting is checked by itself, then the whole list is written back as text and
 * parsed again, and last the finished TConfig is compared with values worked out here. Those
 * values repeat the defaults and limits, so a change to them in the settings code has to be made
 * here too.
 */
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/config_reader.h"
#include "midway/shell/config.h"
#include "tests/fuzz/fuzz_targets.h"

namespace fuzz {
namespace {

bool Stripped(std::string_view text) {
  // The cast matters where char is signed: bytes from 128 up would be negative there and pass for
  // blanks.
  auto controlOrBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  return text.empty() || (!controlOrBlank(text.front()) && !controlOrBlank(text.back()));
}

bool OnOneLine(std::string_view text) { return text.find_first_of("\r\n") == text.npos; }

void CheckSetting(const common::ConfigSetting& setting) {
  FuzzRequire(Stripped(setting.Key) && Stripped(setting.Value), "key and value stripped");
  FuzzRequire(OnOneLine(setting.Key) && OnOneLine(setting.Value), "no line end inside");
  // Only the key is held to this; a value may contain '=' itself.
  FuzzRequire(setting.Key.find('=') == std::string::npos, "the key stops at the first '='");
  for (char c : setting.Key) FuzzRequire(c < 'a' || c > 'z', "key upper-cased");
  FuzzRequire(setting.Key.empty() || (setting.Key.front() != ';' && setting.Key.front() != '#'),
              "comment lines give no setting");
}

// A number is a sign and digits that reads back as itself.
void CheckNumber(std::string_view value) {
  const std::optional<int32_t> number = common::ParseConfigInt(value);
  // Text the reader refuses is left alone; the checks below bind only what it accepts.
  if (!number) return;
  std::string_view digits = value;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
  FuzzRequire(!digits.empty() && digits.find_first_not_of("0123456789") == digits.npos,
              "numbers are plain decimal");
  // Compares numbers, not spelling: if "+007" is read as 7, then "7" must be read as 7 too.
  FuzzRequire(common::ParseConfigInt(std::to_string(*number)) == number, "numbers round-trip");
}

// What the settings must leave in TConfig, worked out key by key: the last line of a key
// wins, a number key only takes a value that is a number.
void CheckConfig(const std::vector<common::ConfigSetting>& settings) {
  const midway::TConfig config = midway::ConfigFromSettings(settings);
  midway::TConfig expected;
  std::map<std::string, int32_t> numbers;
  for (const common::ConfigSetting& s : settings) {
    if (s.Key == "BBSNAME") expected.BbsName = s.Value;
    // Differs from the number keys: MUSIC=0 followed by MUSIC=x ends up allowed, because the last
    // line falls back to 1, while G3PLAYS=5 followed by G3PLAYS=x stays 5.
    if (s.Key == "MUSIC") expected.MusicAllowed = common::ParseConfigInt(s.Value).value_or(1) != 0;
    if (const auto number = common::ParseConfigInt(s.Value)) numbers[s.Key] = *number;
  }
  auto number = [&](const char* key, int32_t fallback) {
    const auto found = numbers.find(key);
    return found == numbers.end() ? fallback : found->second;
  };
  FuzzRequire(config.BbsName == expected.BbsName, "BBSNAME from its last line");
  FuzzRequire(config.MusicAllowed == expected.MusicAllowed, "MUSIC from its last line");
  FuzzRequire(
      config.G3Plays == number("G3PLAYS", 3) && config.G4Points == number("G4POINTS", 2000) &&
          config.G5Wins == number("G5WINS", 25) && config.G6Points == number("G6POINTS", 9000) &&
          config.G6Wins == number("G6WINS", 50) && config.FinalMazes == number("FINALMAZES", 3),
      "thresholds from their last number");
  const int32_t tickets = number("TICKETS", 8);
  // TICKETS=0 and TICKETS=-4 both give 1.
  FuzzRequire(config.TicketsPerDay == (tickets < 1 ? 1 : tickets), "tickets at least 1");
  const int32_t barkerMin = number("BARKERMIN", 150);
  const int32_t barkerMax = number("BARKERMAX", 195);
  FuzzRequire(config.BarkerMin == barkerMin, "Barker minimum as given");
  // BARKERMIN=200 with no BARKERMAX line gives a maximum of 200, since the default 195 would lie
  // below the minimum.
  FuzzRequire(config.BarkerMax == (barkerMax < barkerMin ? barkerMin : barkerMax),
              "Barker maximum never below the minimum");
}

}  // namespace

int FuzzConfigLines(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<common::ConfigSetting> settings = common::ParseConfigText(text);
  std::string written;
  for (const common::ConfigSetting& setting : settings) {
    CheckSetting(setting);
    CheckNumber(setting.Value);
    written += setting.Key + "=" + setting.Value + "\r\n";
  }
  // Written back one setting a line, the settings read the same.
  const std::vector<common::ConfigSetting> again = common::ParseConfigText(written);
  // Must come before the loop, which indexes both lists by the size of one.
  FuzzRequire(again.size() == settings.size(), "rewritten text keeps every setting");
  for (size_t i = 0; i < again.size(); ++i) {
    FuzzRequire(again[i].Key == settings[i].Key && again[i].Value == settings[i].Value,
                "rewritten text reads the same");
  }
  CheckConfig(settings);
  return 0;
}

}  // namespace fuzz
