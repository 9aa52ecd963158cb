/*
 * Turns a caller's Season One record into gifts for the Season Two record and shows them on a
 * screen. MidwayKeepsakes controls the order: it marks the caller as seen, looks up the old
 * record, applies the gifts, saves, and only then draws. Callers without an old record get a plain
 * screen instead, and are marked too.
 */
#include "backlot/files/season_one_import.h"

#include <filesystem>

#include "backlot/files/player_file.h"
#include "backlot/lot/rules.h"
#include "backlot/lot/screen.h"
#include "common/screen_kit.h"
#include "common/text.h"

namespace backlot {

namespace {

using common::Glyph;
using common::WriteCentered;

constexpr int kLinePauseMs = 350;

// Both tests matter: ImportSeasonOne treats whatever is not ending 1 or 2 as the third, so a
// number out of range must be stopped here.
bool Finished(const common::TMidwayPlayer& m) {
  return m.SeasonComplete != 0 && m.Ending >= 1 && m.Ending <= 3;
}

void ShowBorrowed(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  WriteCentered(kit, 6, 7, "The keys in your hand feel borrowed.");
  WriteCentered(kit, 8, 3, "(Season One keepsakes would help here - but nothing back there");
  WriteCentered(kit, 9, 3, "is required.  The back lot takes all comers.)");
  DrawEggShelf(s);
  common::PressAnyKey(kit, 12);
}

// The closing line and the prompt follow the last gift. All nine possible lines fill rows 6 to 14,
// which puts the closing line on 16 and the prompt on 18.
void ShowKeepsakes(TSession& s, const std::vector<TKeepsakeLine>& lines) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  WriteCentered(kit, 2, 15, Glyph(15) + " THE TICKET STUB YOU KEPT " + Glyph(15));
  WriteCentered(kit, 4, 7, "The back lot remembers Season One.  It remembers YOU.");
  int row = 6;
  for (const TKeepsakeLine& line : lines) {
    common::WriteAt(kit, 8, row++, line.Colour, Glyph(254) + " " + line.Text);
    kit.KitDelay(kLinePauseMs);
  }
  WriteCentered(kit, row + 1, 7, "Nothing here was required.  All of it is honored.");
  DrawEggShelf(s);
  common::PressAnyKey(kit, row + 3);
}

}  // namespace

std::optional<common::TMidwayPlayer> ReadMidwayRecord(const TSession& s, std::string_view name) {
  return common::FindMidwayPlayer(s.dir, name);
}

// Changes the player on each call, so a second call would grant the stats again; the KeepsakesSeen
// test in MidwayKeepsakes prevents that.
std::vector<TKeepsakeLine> ImportSeasonOne(const common::TMidwayPlayer& m, TBacklotPlayer& p) {
  std::vector<TKeepsakeLine> lines;
  if (Finished(m)) {
    p.MidwayEnding = m.Ending;
    switch (m.Ending) {
      case 1:
        lines.push_back({"You finished under THE FIREWORKS.  +1 NERVE.", 12});
        lines.push_back({"Keepsake: the SPENT SPARKLER, still faintly warm.", 11});
        AddStat(p, Stat::Nerve, 1);
        p.Give(kSpentSparkler);
        break;
      case 2:
        lines.push_back({"You rode THE CAROUSEL into the stars.  +1 CHARM.", 13});
        lines.push_back({"Keepsake: a BRASS RING from a horse's bridle.", 11});
        AddStat(p, Stat::Charm, 1);
        p.Give(kBrassRing);
        break;
      default:
        lines.push_back({"The Barker told YOU his secret.  +1 LUCK.", 10});
        lines.push_back({"Keepsake: THE BARKER'S COIN.  It always lands warm.", 11});
        AddStat(p, Stat::Luck, 1);
        p.Give(kBarkersCoin);
        break;
    }
  }
  // Eggs are numbered from 1 here and stored from 0, so egg(4) reads EggFound[3].
  auto egg = [&m](int n) { return m.EggFound[static_cast<size_t>(n - 1)] != 0; };
  if (egg(1)) {
    lines.push_back({"The performers heard the poem.  +1 CHARM.", 13});
    AddStat(p, Stat::Charm, 1);
  }
  // Eggs 2 and 6 add a line but change nothing in the record here.
  if (egg(2)) lines.push_back({"Zoltar's blessing carries: Marguerite reads you free.", 14});
  if (egg(3)) {
    lines.push_back({"The mystery bottle's CYAN GLASS SHARD is in your pocket.", 11});
    p.Give(kCyanGlassShard);
  }
  if (egg(4)) {
    lines.push_back({"The lucky duck remembers you.  +1 LUCK.", 10});
    AddStat(p, Stat::Luck, 1);
  }
  if (egg(5)) {
    lines.push_back({"The perfect chime steadied your hands.  +1 NERVE.", 12});
    AddStat(p, Stat::Nerve, 1);
  }
  if (egg(6)) lines.push_back({"You have a feel for false walls... and false mirrors.", 15});
  if (m.CareerPoints >= kVeteranPoints) {
    lines.push_back({"A veteran's welcome: +5 tickets, tonight only.", 14});
    // The extra tickets come from lowering the count of used ones by 5. RollNight sets that count
    // back to 0, so they do not outlast the night.
    p.TicketsUsed = AddHeld(p.TicketsUsed, -kVeteranTickets);
  }
  return lines;
}

void MidwayKeepsakes(TSession& s, bool seasonOneFileExists) {
  if (s.player.KeepsakesSeen != 0) return;
  // Set ahead of both saves, so either path records it. A caller with no Season One record now is
  // not checked again later.
  s.player.KeepsakesSeen = 1;
  std::optional<common::TMidwayPlayer> midway;
  // The name is trimmed before the lookup. When the file is absent, midway stays empty and the
  // caller takes the same path as one whose name is not found.
  if (seasonOneFileExists) midway = ReadMidwayRecord(s, common::Trim(s.kit.DropInfo.UserName));
  if (!midway) {
    SaveBacklotPlayer(s);
    ShowBorrowed(s);
    return;
  }
  const std::vector<TKeepsakeLine> lines = ImportSeasonOne(*midway, s.player);
  // Saved before the screen waits: a caller who drops keeps the gifts and does not get them
  // twice.
  SaveBacklotPlayer(s);
  ShowKeepsakes(s, lines);
}

}  // namespace backlot
