/*
 * Settles what happened since the last visit before the caller can move. DayStart runs its steps
 * in a fixed order: waking at camp, mail, the cache, a save, then milestones, all working on the
 * session's player record.
 */
#include "island/shell/day_start.h"

#include <string>

#include "common/screen_kit.h"
#include "island/booths/milestones.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/keepsakes/keepsakes.h"
#include "island/legacy/legacy_screens.h"
#include "island/legacy/legacy_store.h"
#include "island/screen/island_kit.h"
#include "island/screen/status_bar.h"
#include "island/shell/calendar.h"

namespace island {

namespace {

constexpr int kCacheDays = 7;  // a cache is looked for during the first 8 island days
constexpr int kCacheDoubloons = 12;

}  // namespace

std::string WakeAtCamp(TSession& s) {
  TIslandPlayer& p = s.player;
  // A SleepDate equal to today's island date means the tide has not turned yet, so the flag stays
  // set for a later day.
  if (!HasStory(p, kSleptAtCamp) || p.SleepDate <= 0 || p.SleepDate == IslandDate(s)) return {};
  ClearStory(p, kSleptAtCamp);
  return SaltNote(p, "You slept at camp through a tide change.");
}

void DayStart(TSession& s) {
  doorkit::Kit& kit = s.kit;
  const std::string note = WakeAtCamp(s);
  if (!note.empty()) {
    kit.KitClearScreen();
    common::WriteCentered(kit, 8, 11, "You wake at camp to a different sea.");
    common::WriteCentered(kit, 10, 11, note);
    DrawStatusBar(s);
    PressAnyKey(kit, 14);
  }
  MainlandMail(s);
  std::string giver;
  if (!HasPocket(s.player, kCastawaysCache) && DaysAshore(s) <= kCacheDays && TakeCache(s, giver)) {
    AddPocket(s.player, kCastawaysCache);
    AddPocket(s.player, kProperKettle);
    AddDoubloons(s.player, kCacheDoubloons);
    // Saved before the screen is shown, so a session that ends there has already kept the cache's
    // contents.
    SavePlayer(s);
    ShowCache(s, giver);
  }
  SavePlayer(s);
  RunMilestones(s);
}

}  // namespace island
