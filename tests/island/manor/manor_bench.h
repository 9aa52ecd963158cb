#pragma once
// The Manor on the test bench: a caller on file (slot 0) standing at the Manor, virtual time,
// a seeded generator and a caller who reacts to the screen (tests/island/games/game_bench.h).
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/random.h"
#include "doorkit/kit.h"
#include "island/files/hero_file.h"
#include "island/files/player_record.h"
#include "island/session.h"
#include "tests/common/file_test_support.h"
#include "tests/island/games/game_bench.h"

namespace island {

class ManorBench {
 public:
  explicit ManorBench(uint64_t seed = 5);
  virtual ~ManorBench() = default;
  ManorBench(const ManorBench&) = delete;
  ManorBench& operator=(const ManorBench&) = delete;

  // A caller one win short of nothing: act 3, the story told, the door open, stats 3.
  static TIslandPlayer ReadyCaller();
  // Writes the record to the player file and loads it as the visit's caller.
  void PutOnFile(const TIslandPlayer& p);
  // The stored record (the first of the file).
  TIslandPlayer Stored() const;
  std::vector<TIslandHero> Heroes();
  std::string LegacyText() const;

  void When(ScreenTest test, std::string keys) { terminal.When(std::move(test), std::move(keys)); }
  void WhenAsked(ScreenTest test, std::string keys) {
    terminal.When(std::move(test), std::move(keys), true);
  }
  // The caller plays the Gauntlet through: SPACE on the meter, shell 1, crab 1.
  void PlayGauntlet(bool welcome = true);
  // Then chooses the offer and answers every screen of the end: the final question by key
  // (the typed words follow it with ENTER, when given).
  void PlayEnd(char offer, char leave, std::string typed = "");

  VirtualScreen Screen() {
    kit.Flush();
    return testsupport::ScreenOf(terminal);
  }
  // The screen as it stood when the first key read after it showed text came.
  VirtualScreen ScreenWhen(std::string_view text) const;

  testfiles::TempDir dir;
  testsupport::RecordingClock clock;
  ReactiveTerminal terminal{clock};
  testsupport::ScriptedFactory factory{terminal};
  doorkit::Kit kit{clock, factory};
  common::Random random;
  TSession session{kit, random, dir.path()};
};

class ManorTest : public ::testing::Test, public ManorBench {};

}  // namespace island
