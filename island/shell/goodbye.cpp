/*
 * Closes a visit with two lines picked from the player's record, then saves that record and pauses
 * so the text can be read. Only the opening pair of lines varies; the rest of the screen is the
 * same for every caller.
 */
#include "island/shell/goodbye.h"

#include "common/name_text.h"
#include "common/screen_kit.h"
#include "common/text.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/shell/calendar.h"

namespace island {

namespace {

constexpr int64_t kGoodbyePauseMs = 3500;

}  // namespace

void IslandGoodbye(TSession& s) {
  doorkit::Kit& kit = s.kit;
  const TIslandPlayer& p = s.player;
  kit.KitClearScreen();
  const char* first = "You bank the fire and lie down with the sea in your ears.";
  const char* second = "Tomorrow the tide will be different.  So will the island.";
  // The reverse of WakeAtCamp's date test: an equal date means tonight's sleep is still to come.
  // It is tested before Finished, so a finished player who camps gets the camp lines.
  if (HasStory(p, kSleptAtCamp) && p.SleepDate == IslandDate(s)) {
    first = "You sleep at camp with the sea in your ears.  The tide turns without you.";
    second = "You'll wake to a different island.  It'll notice you stayed.";
  } else if (p.Finished != 0) {
    first = "You bank the fire and hang the keys on their nail.  They'll keep.";
    second = "The island is kind now.  It will still be kind tomorrow.";
  }
  common::WriteCentered(kit, 8, 7, first);
  common::WriteCentered(kit, 9, 7, second);
  common::WriteCentered(kit, 11, 3,
                        "Somewhere up the beach, a gull says your name.  Badly.  But it tries.");
  common::WriteCenteredWithName(kit, 13, 14, "JAMBOREE will hold your place, ",
                                common::Trim(p.Name), ".");
  common::WriteCentered(kit, 17, 8, "( returning you to the BBS... )");
  kit.KitGotoXY(1, 20);
  // Saved before the pause, so a line dropped during those 3.5 seconds costs nothing.
  SavePlayer(s);
  kit.KitDelay(kGoodbyePauseMs);
}

}  // namespace island
