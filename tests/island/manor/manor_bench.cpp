/*
 * Sets up a caller ready for the Manor, scripts that caller's answers to the Gauntlet and the end,
 * and reads back what was left on file and on screen. A test normally stores a caller with
 * PutOnFile, queues answers with PlayGauntlet and PlayEnd, runs the game code, then looks at
 * Stored, Heroes, LegacyText or ScreenWhen.
 */
#include "tests/island/manor/manor_bench.h"

#include "common/season_file.h"
#include "island/files/player_codec.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/legacy/legacy_store.h"
#include "island/shell/calendar.h"

namespace island {

ManorBench::ManorBench(uint64_t seed) : random(seed) {
  // The terminal is built after the clock and takes it as an argument, so the clock can be given
  // its pointer back no earlier than here.
  clock.terminal = &terminal;
  clock.SetLocalNow({2026, 9, 4, 10, 0, 0});
  terminal.HangUpWhenDone(false);
  kit.Attach(factory.OpenSocket(3));
  session.config.HouseMin = 0;  // beaten by any Gauntlet unless a test says otherwise
  session.config.HouseMax = 0;
}

TIslandPlayer ManorBench::ReadyCaller() {
  TIslandPlayer p = NewPlayer("Pat Quill", 20260904);
  SetStory(p, kArrived);
  SetStory(p, kActTwoBegun);
  SetStory(p, kTroupeToldAll);
  p.Act = 3;
  p.ManorOpen = 1;
  p.NextStory = 9;
  p.Wins = {4, 4, 4, 0, 0, 0};
  p.Charm = p.Nerve = p.Luck = p.Salt = 3;
  p.RockslideShifted = 1;  // no milestone waits
  AddPocket(p, kTideChart);
  p.RegionX = 3;  // THE MANOR, below the door
  p.RegionY = 0;
  p.PosX = 24;
  p.PosY = 4;
  return p;
}

void ManorBench::PutOnFile(const TIslandPlayer& p) {
  // The file then holds this one record, so loading by name finds it in slot 0, where Stored
  // looks.
  const PlayerBytes bytes = EncodePlayer(p);
  testfiles::WriteFile(PlayerFilePath(dir.path()), std::string(bytes.begin(), bytes.end()));
  LoadOrCreatePlayer(session, p.Name);
}

TIslandPlayer ManorBench::Stored() const {
  const std::string bytes = testfiles::ReadFile(PlayerFilePath(dir.path()));
  // A short file fails the test and yields a blank record, since decoding would read past the end
  // of the string.
  if (bytes.size() < kPlayerRecordSize) {
    ADD_FAILURE() << "no record on file";
    return {};
  }
  return DecodePlayer(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), kPlayerRecordSize));
}

std::vector<TIslandHero> ManorBench::Heroes() { return LoadAllHeroes(session, 1000); }

std::string ManorBench::LegacyText() const {
  const auto path = LegacyTextPath(dir.path());
  return std::filesystem::exists(path) ? testfiles::ReadFile(path) : std::string();
}

void ManorBench::PlayGauntlet(bool welcome) {
  if (welcome) WhenAsked(Showing("THE GAUNTLET: one strike"), " ");
  When(Showing("ONE STRIKE"), " ");
  WhenAsked(Showing("Which shell?"), "1");
  WhenAsked(Showing("Pick [1-4]"), "1");
}

void ManorBench::PlayEnd(char offer, char leave, std::string typed) {
  WhenAsked(Showing("THE RECKONING"), " ");
  WhenAsked(Showing("THE ACCOUNTING"), std::string(1, offer));
  WhenAsked(Showing("- press any key -"), " ");  // the ending
  WhenAsked(Showing("gulls.  singing."), " ");
  WhenAsked(Showing("DAWN, THE DOCK"), " ");
  WhenAsked(Showing("WHAT WILL YOU LEAVE?"), std::string(1, leave));
  // Leaving '1' asks for a booth and then for words, while '2' asks for neither. When typed is
  // empty, ENTER alone is sent.
  if (leave == '1') WhenAsked(Showing("Which booth?"), "6");
  if (leave != '2') WhenAsked(Showing("(up to"), typed + "\r");
  WhenAsked(Showing("- press any key -"), " ");
  WhenAsked(Showing("THE STRAND, YOUR CAMP"), " ");
}

VirtualScreen ManorBench::ScreenWhen(std::string_view text) const {
  // The output fed wait by wait until the text shows; the screen as it stood then.
  const std::string& out = terminal.Output();
  VirtualScreen screen;
  std::size_t fed = 0;
  for (const testsupport::TWait& w : terminal.waits) {
    // A wait that added no output has nothing new to feed. With sizes 100, 100 and 250, the second
    // is skipped and the third feeds 150 bytes.
    if (w.OutputSize <= fed) continue;
    screen.Feed(std::string_view(out).substr(fed, w.OutputSize - fed));
    fed = w.OutputSize;
    if (screen.Contains(text)) return VirtualScreen(std::string_view(out).substr(0, fed));
  }
  ADD_FAILURE() << "never shown: " << text;
  return VirtualScreen();
}

}  // namespace island
