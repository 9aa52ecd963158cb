/*
 * Listens for two hidden words among the keys typed and plays a scene for each. TypeLetter feeds
 * every key to AddToWindow, which keeps the latest letters in the session's TypedWord and reports
 * a word on the very key that completes it. The scene then draws, waits for a key and awards its
 * egg before control returns. Both scenes clear the screen, so whoever called TypeLetter has to
 * draw its own again.
 */
#include "backlot/shell/secret_words.h"

#include <cctype>

#include "backlot/files/player_file.h"
#include "backlot/lot/awards.h"
#include "backlot/lot/rules.h"
#include "backlot/lot/screen.h"
#include "backlot/lot/tunes.h"
#include "common/music.h"
#include "common/screen_kit.h"

namespace backlot {

namespace {

using common::Glyph;
using common::WriteCentered;

constexpr const char* kPoem[10] = {
    "The lizard asked the pickle, on a bench behind the Whip,",
    "\"Why do you sit in vinegar, and never take a dip?\"",
    "The pickle said, \"I'm keeping. It's the only trick I know -",
    "I keep, and keep, and keep, until the fair is ready to go.\"",
    "The lizard sat in sunlight and he warmed his little heart;",
    "the pickle sat in brine and kept each summer's every part.",
    "And when the trucks rolled out at dawn, and all the lights were dead,",
    "the lizard went to sleep, but the pickle stayed instead.",
    "So if you find a jar of brine behind the High Striker's door,",
    "say hello. It kept your summer too. That's what pickles are for.",
};
// Paired with kPoem by index. Rows 8 and 13 are left out, which splits the poem into verses of
// four, four and two lines.
constexpr int kPoemRows[10] = {4, 5, 6, 7, 9, 10, 11, 12, 14, 15};

}  // namespace

// Case does not matter. With XLIZAR in the window, a typed d makes XLIZARD, the front letter drops
// off and LIZARD matches. The window is emptied on a match, so the word must be typed in full to
// count again.
Word AddToWindow(std::string& window, char key) {
  const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  if (c < 'A' || c > 'Z') {
    window.clear();
    return Word::None;
  }
  window += c;
  // Both words have six letters, so six are enough to hold either. The LIZARD test compares the
  // whole window, so with a longer window it would fail whenever other letters came before the
  // word.
  if (window.size() > kTypedWordLength) window.erase(0, window.size() - kTypedWordLength);
  if (window == "LIZARD") {
    window.clear();
    return Word::Lizard;
  }
  if (window.find("ENCORE") != std::string::npos) {
    window.clear();
    return Word::Encore;
  }
  return Word::None;
}

void TypeLetter(TSession& s, char key) {
  switch (AddToWindow(s.TypedWord, key)) {
    case Word::Lizard:
      PoemScene(s);
      break;
    case Word::Encore:
      CalliopeScene(s);
      break;
    case Word::None:
      break;
  }
}

void PoemScene(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  WriteCentered(kit, 2, 10, Glyph(3) + " THE PICKLE'S ANSWER " + Glyph(3));
  for (int i = 0; i < 10; ++i) WriteCentered(kit, kPoemRows[i], 7, kPoem[i]);
  DrawEggShelf(s);
  common::PressAnyKey(kit, 18);
  // The Charm point depends on AwardEgg returning true, so seeing the poem is not enough by
  // itself. AddStat changes only the record in memory, hence the save after it.
  if (AwardEgg(s, 1)) {
    AddStat(s.player, Stat::Charm, 1);
    SaveBacklotPlayer(s);
  }
}

void CalliopeScene(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  WriteCentered(kit, 3, 13, "Somewhere behind the canvas, the calliope stops mid-phrase.");
  WriteCentered(kit, 5, 7, "Callie leans out from the organ loft and looks at you a long time.");
  WriteCentered(kit, 6, 7, "You typed it like a request card.  For the one song she never plays.");
  WriteCentered(kit, 8, 7, "Nobody has asked for it since the Barker left.");
  // The offer appears only where the settings allow music and the caller has it off. Any answer
  // but Y leaves it off and the scene goes on.
  if (s.config.MusicAllowed && !s.MusicOn) {
    WriteCentered(kit, 10, 14,
                  "\"...she is willing to play it for you.  Turn up the tunes? [Y/N]\"");
    const uint8_t key = kit.KitReadKey();
    // An extended key can carry the same code as a letter, so it must not pass for a Y.
    if (!kit.LastKeyExtended && std::toupper(key) == 'Y') {
      s.MusicOn = true;
      // MusicOn serves this visit; the saved preference is what RunBacklot reads to turn music on
      // in the next one.
      s.player.MusicPref = 1;
      SaveBacklotPlayer(s);
    }
  }
  kit.KitClearScreen();
  WriteCentered(kit, 4, 5, "She plays.");
  WriteCentered(kit, 6, 8, "Slowly, one key at a time, as if the song might break.");
  // Worked out after the offer, so that a Y given a moment ago already counts.
  const bool played = s.MusicOn && s.config.MusicAllowed;
  if (played) {
    WriteCentered(kit, 8, 3, "( the calliope, after hours )");
    common::SendMusic(kit, TuneLullaby);
  } else {
    WriteCentered(kit, 8, 8, "(you can almost hear it - the tunes are off, and she understands)");
  }
  WriteCentered(kit, 11, 7, "\"He asked for this one the night he left,\" she says.");
  WriteCentered(kit, 12, 7, "\"They play it on the island, you know.  Every night.\"");
  WriteCentered(kit, 14, 7, "She closes the lid.  \"Don't tell anyone I played it.\"");
  if (played) WriteCentered(kit, 16, 8, "You won't.");
  DrawEggShelf(s);
  common::PressAnyKey(kit, 19);
  // The egg is awarded whether or not the song could be heard.
  AwardEgg(s, 2);
}

}  // namespace backlot
