/*
 * Awards an easter egg once and shows its screen. AwardEgg checks the number, sets the flag in
 * s.player, saves, and only then draws, so the shelf on the screen counts the new egg and a caller
 * who drops at the key wait keeps it.
 */
#include "midway/lot/eggs.h"

#include <array>
#include <string>

#include "common/screen_kit.h"
#include "midway/files/player_file.h"
#include "midway/lot/egg_glyphs.h"
#include "midway/lot/screen.h"
#include "midway/lot/tunes.h"

namespace midway {

const char* EggName(int egg) {
  static constexpr std::array<const char*, kEggs> kNames = {
      "THE LIZARD'S HEART", "ZOLTAR'S BLESSING", "THE MYSTERY BOTTLE",
      "THE LUCKY DUCK",     "THE PERFECT CHIME", "THE HIDDEN ROOM"};
  if (egg < 1 || egg > kEggs) return "";
  return kNames[egg - 1];
}

bool AwardEgg(TSession& s, int egg) {
  if (egg < 1 || egg > kEggs) return false;
  uint8_t& found = s.player.EggFound[egg - 1];
  if (found != 0) return false;
  found = 1;
  SavePlayer(s);

  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  common::DrawBox(kit, 10, 7, 70, 16, 13, true);
  common::WriteCentered(kit, 9, 15, "* EASTER EGG FOUND! *");
  const std::string name = EggName(egg);
  const common::EggGlyph& glyph = kEggGlyphTable[egg - 1];
  // Glyph, blank and name are centred together, hence 78 and not 80: an 18-character name puts the
  // glyph at column 30 and the name at 32.
  common::WriteAt(kit, (78 - static_cast<int>(name.size())) / 2, 11, glyph.colour,
                  common::Glyph(glyph.glyph) + " ");
  kit.KitTextAttr(11);
  kit.KitWrite(name);
  common::WriteCentered(kit, 13, 10, "+1 egg point - it takes its place on your shelf.");
  PlayTune(s, TuneEgg);
  DrawEggShelf(s);
  common::PressAnyKey(kit, 18);
  return true;
}

}  // namespace midway
