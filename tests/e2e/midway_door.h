#pragma once
// What the end-to-end tests share: the built program, screen conditions to wait for, and the
// caller records read back from the door directory.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/date_stamp.h"
#include "doorkit/clock.h"
#include "midway/files/player_file.h"
#include "tests/support/door_runner.h"
#include "tests/support/virtual_screen.h"

namespace e2e {

using namespace std::chrono_literals;
using testsupport::DoorRunner;
using testsupport::VirtualScreen;

// The built program, or the one JAMB_MIDWAY names (an unpacked package, for example).
inline const std::filesystem::path kMidway = [] {
  const char* other = std::getenv("JAMB_MIDWAY");
  return std::filesystem::path(other != nullptr && *other != '\0' ? other : MIDWAY_BINARY);
}();
#ifdef BACKLOT_BINARY
inline const std::filesystem::path kBacklot = BACKLOT_BINARY;
#endif
inline constexpr std::string_view kPressAnyKey = "- press any key -";

// How a test ends the caller's line.
enum class HangUpBy { ClosingTheSocket, Sighup, Sigterm };

// A record's bytes as a file holds them.
inline std::string Bytes(std::span<const uint8_t> record) {
  return std::string(record.begin(), record.end());
}

// The screen shows all of these texts.
inline std::function<bool(const VirtualScreen&)> Shows(std::vector<std::string> texts) {
  return [texts = std::move(texts)](const VirtualScreen& s) {
    for (const auto& text : texts) {
      if (!s.Contains(text)) return false;
    }
    return true;
  };
}

// A screen that has finished drawing and waits for a key: its own text and the prompt.
inline std::function<bool(const VirtualScreen&)> Prompting(std::string text) {
  return Shows({std::move(text), std::string(kPressAnyKey)});
}

// Every whole record of jambplay.dat.
inline std::vector<midway::TMidwayPlayer> PlayersIn(const DoorRunner& door) {
  const std::string bytes = door.ReadFile("jambplay.dat");
  std::vector<midway::TMidwayPlayer> players;
  for (size_t at = 0; at + midway::kPlayerRecordSize <= bytes.size();
       at += midway::kPlayerRecordSize) {
    players.push_back(midway::DecodePlayer(std::span<const uint8_t>(
        reinterpret_cast<const uint8_t*>(bytes.data()) + at, midway::kPlayerRecordSize)));
  }
  return players;
}

// The names of the files in the door directory.
inline std::vector<std::string> FilesIn(const DoorRunner& door) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(door.Dir())) {
    files.push_back(entry.path().filename().string());
  }
  return files;
}

// Today's date stamp as the program computes it.
inline int32_t Today() {
  doorkit::SystemClock clock;
  return common::TodayStamp(clock);
}

}  // namespace e2e
