/*
 * Draws three full-screen boards, one after another, from player and hero records loaded afresh
 * for each. A board clears the screen, writes its sun heading, fills fixed columns row by row and
 * ends through EndBoard, which waits for a key. The high scores hand their six blocks to
 * DrawBoothBoard, while the heroes and the egg hunters lay out their own lines with a running row
 * counter. Lists stop by row 21, so the key prompt on row 22 stays clear.
 */
#include "island/boards/boards.h"

#include <array>
#include <string>
#include <vector>

#include "common/name_text.h"
#include "common/screen_kit.h"
#include "common/season_one_records.h"
#include "common/season_two_records.h"
#include "common/text.h"
#include "common/text_format.h"
#include "island/boards/booth_board.h"
#include "island/files/hero_file.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/files/record_names.h"
#include "island/screen/island_kit.h"
#include "island/screen/status_bar.h"
#include "island/screen/sun_heading.h"
#include "island/shell/calendar.h"

namespace island {

namespace {

struct BoardSpot {
  int x, y;
};
// Two columns of three blocks, in booth order. A block takes a name row, a given-name row and
// three ranks, so y to y + 4: the last pair starts on row 17 and ends on 21, and the step of 6
// leaves one blank row between blocks.
constexpr std::array<BoardSpot, 6> kBoardSpots = {
    {{5, 5}, {44, 5}, {5, 11}, {44, 11}, {5, 17}, {44, 17}}};

constexpr int kSeasonOneLastRow = 8;   // founding heroes of Season One while the row is below 9
constexpr int kSeasonTwoLastRow = 11;  // and of Season Two while it is below 12
constexpr int kLastListRow = 20;       // island lists while the row is below 21

void EndBoard(TSession& s) {
  DrawStatusBar(s);
  PressAnyKey(s.kit, 22);
}

// Text shorter than length comes back whole, since substr clamps the count.
std::string Cut(std::string_view text, size_t length) {
  return std::string(text.substr(0, length));
}

// One founding hero's row: name, season and ending, date.
void DrawFoundingHero(doorkit::Kit& kit, int row, const common::TMidwayHero& hero, int season) {
  common::WriteNameAt(kit, 6, row, 15, common::Trim(hero.Name), 22);
  const std::string ending = Cut(SeasonEndingName(season, hero.Ending), 24);
  // The season tag is padded to five characters, so the endings line up at column 34 for both
  // seasons.
  common::WriteAt(kit, 29, row, season == 1 ? 6 : 5, (season == 1 ? "I    " : "II   ") + ending);
  common::WriteAt(kit, 66, row, 8, FormatIslandDate(hero.CompletedOn));
}

}  // namespace

std::string_view SeasonEndingName(int season, int ending) {
  static constexpr std::array<std::array<std::string_view, 3>, 3> kNames = {{
      {"THE FIREWORKS ENDING", "THE CAROUSEL ENDING", "THE BARKER'S SECRET"},
      {"THE LAST BOAT", "A THOUSAND OF YOU", "THE LULLABY"},
      {"THE ACCOUNT CLOSED", "THE LONG CON", "THE NEW MANAGEMENT"},
  }};
  // Both numbers are tested before they become indexes, because the ending comes from a stored
  // record. Season 2, ending 3 reads kNames[1][2], THE LULLABY; ending 0 gives the dash.
  if (season < 1 || season > 3 || ending < 1 || ending > 3) return "-";
  return kNames[static_cast<size_t>(season - 1)][static_cast<size_t>(ending - 1)];
}

void ShowHighScoresBoard(TSession& s) {
  doorkit::Kit& kit = s.kit;
  // Loaded once and shared by the six blocks, so the records are not read again for each booth.
  const std::vector<TIslandPlayer> players = LoadAllPlayers(s, kBoardRecords - 1);
  kit.KitClearScreen();
  DrawSunHeading(kit, 1, "ISLAND HIGH SCORES");
  common::WriteCenteredWithName(kit, 2, 8, "SEASON THREE: THE ISLAND at ", s.config.BbsName, "");
  common::WriteCentered(kit, 3, 8, "best score - ties broken by career average (~)");
  for (int booth = 1; booth <= 6; ++booth) {
    const BoardSpot& spot = kBoardSpots[static_cast<size_t>(booth - 1)];
    DrawBoothBoard(s, booth, spot.x, spot.y, players);
  }
  EndBoard(s);
}

void ShowHeroesBoard(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  DrawSunHeading(kit, 1, "JAMBOREE HEROES");
  const std::vector<common::TMidwayHero> one = common::ReadMidwayHeroes(s.dir, kBoardRecords);
  const std::vector<common::TBacklotHero> two = common::ReadBacklotHeroes(s.dir, kBoardRecords);
  // The next free row from here on. With founding heroes their heading goes on row 3 and the names
  // start on row 4; with none, the Season Three heading itself takes row 2 and its list can run
  // from 3 to 20.
  int row = 2;
  if (!one.empty() || !two.empty()) {
    common::WriteCentered(kit, row + 1, 14, "- FOUNDING HEROES -");
    row += 2;
    for (size_t i = 0; i < one.size() && row <= kSeasonOneLastRow; ++i) {
      DrawFoundingHero(kit, row++, one[i], 1);
    }
    // Season Two starts where Season One stopped: after five heroes on rows 4 to 8 it has rows 9
    // to 11 left, but with no Season One heroes it may fill 4 to 11.
    for (size_t i = 0; i < two.size() && row <= kSeasonTwoLastRow; ++i) {
      DrawFoundingHero(kit, row++, two[i], 2);
    }
    // Leaves a blank row under the founders. At the latest the next heading lands on row 13 and
    // its first hero on row 14.
    ++row;
  }
  const std::vector<TIslandHero> heroes = LoadAllHeroes(s, kBoardRecords - 1);
  common::WriteCentered(kit, row, 13, "- SEASON THREE: THE ISLAND -");
  if (heroes.empty()) {
    common::WriteCentered(kit, row + 2, 8, "Nobody has settled the account... yet.");
  }
  ++row;
  for (size_t i = 0; i < heroes.size() && row <= kLastListRow; ++i, ++row) {
    const TIslandHero& hero = heroes[i];
    common::WriteNameAt(kit, 4, row, 15, common::Trim(hero.Name), 20);
    common::WriteAt(kit, 25, row, 13, Cut(SeasonEndingName(3, hero.Ending), 19));
    common::WriteAt(kit, 45, row, 11, common::FormatText("%3d%%", hero.JournalPercent));
    // The remainder keeps a damaged flag value inside the name table instead of indexing past its
    // end.
    common::WriteAt(kit, 50, row, 6,
                    Cut(kCampFlagNames[hero.CampFlag % kCampFlagNames.size()], 18));
    common::WriteAt(kit, 69, row, 8, FormatIslandDate(hero.Date));
  }
  EndBoard(s);
}

void ShowEggHuntersBoard(TSession& s) {
  doorkit::Kit& kit = s.kit;
  const std::vector<TIslandPlayer> players = LoadAllPlayers(s, kBoardRecords - 1);
  kit.KitClearScreen();
  DrawSunHeading(kit, 1, "EGG HUNTERS & CHART KEEPERS");
  common::WriteCentered(kit, 2, 8, "the replayer's scoreboard: what each castaway has charted");
  if (players.empty()) {
    common::WriteCentered(kit, 10, 8, "The island keeps its secrets... so far.");
  }
  int row = 4;
  // Castaways appear in the order they were loaded, with no ranking, and rows 4 to 20 hold at most
  // 17 of them.
  for (size_t i = 0; i < players.size() && row <= kLastListRow; ++i, ++row) {
    const TIslandPlayer& p = players[i];
    common::WriteNameAt(kit, 6, row, 15, common::Trim(p.Name), 22);
    common::WriteAt(kit, 29, row, 11, common::FormatText("eggs %d/%d", EggCount(p), kEggs));
    common::WriteAt(kit, 40, row, 6,
                    common::FormatText("bottles %2d/%d", BottleCount(p), kBottles));
    common::WriteAt(kit, 55, row, 14, common::FormatText("journal %3d%%", JournalPercent(p)));
    common::WriteAt(kit, 69, row, 11, common::FormatText("salt %2d", p.Salt));
  }
  EndBoard(s);
}

void ShowBoards(TSession& s) {
  ShowHighScoresBoard(s);
  ShowHeroesBoard(s);
  ShowEggHuntersBoard(s);
}

}  // namespace island
