/*
 * Watches the letters typed at the menu for two words and opens the screen that belongs to each.
 * CheckTypedWords works on the session's TypedWord, which the menu side fills before calling it.
 * Both screens draw first, wait for a key, and then call AwardEgg.
 */
#include "midway/shell/secrets.h"

#include <string>
#include <string_view>

#include "common/screen_kit.h"
#include "midway/lot/eggs.h"
#include "midway/lot/random_seed.h"
#include "midway/lot/screen.h"

namespace midway {

// kFortunes sizes this array and bounds the draw in ShowZoltar. Raising it without adding a card
// would leave a null pointer at the end, which ShowZoltar would turn into a string.
const std::array<const char*, kFortunes> kZoltarFortunes = {
    "In the Fun House, a false wall gives way to whoever leans on it.",
    "The bell rings loudest for a perfect hand - no more, no less.",
    "One duck in the gallery sings a different tune from all the rest.",
    "Not every bottle on the ring toss counter holds milk.",
    "Come back every day, and the whole midway will open its doors to you.",
};

namespace {

using common::Glyph;
using common::WriteCentered;

// Must be at least the length of the longest word, and ZOLTAR has 6 letters.
constexpr size_t kTypedWordKeep = 8;
// Eggs count from 1, while EggFound is indexed from 0, so egg 1 is EggFound[0].
constexpr int kPoemEgg = 1;
constexpr int kZoltarEgg = 2;

// Three stanzas of four lines, on rows 4-7, 9-12 and 14-17.
constexpr std::array<std::array<const char*, 4>, 3> kPoem = {{
    {"The Lizard sat in the second row, the Pickle by the door;",
     "They swapped their crusts at lunchtime and drew hopscotch on the floor.",
     "They shared a bike, a secret code, a tree house in the rain,",
     "Till summer took the Pickle off upon a westbound train."},
    {"The years went round like carousels, too fast to count or keep;",
     "Two grown-ups working, paying rent, and always short on sleep.",
     "Then at a fair one August night, beside the ring toss stand,",
     "A voice said \"Lizard? Is that you?\" - and someone took his hand."},
    {"They talked until the midway closed and the last light flickered down,",
     "Of crusts and codes and hopscotch chalk in their little old home town.",
     "Come spring they wed beneath the stripes, and the Barker rang the bell",
     "For the Lizard and the Pickle - and the rest, their grandkids tell."},
}};

// The length is tested first, because the subtraction would wrap round for a text shorter than the
// word.
bool EndsWith(std::string_view text, std::string_view word) {
  return text.size() >= word.size() && text.substr(text.size() - word.size()) == word;
}

}  // namespace

// Compares capitals only, so letters have to be added in upper case. Other letters before the word
// do no harm.
void CheckTypedWords(TSession& s) {
  std::string& typed = s.TypedWord;
  // Drops letters from the front: ABCDZOLTAR becomes CDZOLTAR, which still ends in ZOLTAR.
  if (typed.size() > kTypedWordKeep) typed.erase(0, typed.size() - kTypedWordKeep);
  if (EndsWith(typed, "POEM")) {
    // Cleared before the screen opens, so the same letters cannot open it again on the next check,
    // even if the screen ends in an exception.
    typed.clear();
    ShowPoem(s);
  } else if (EndsWith(typed, "ZOLTAR")) {
    typed.clear();
    ShowZoltar(s);
  }
}

void ShowPoem(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  WriteCentered(kit, 2, 13, Glyph(3) + " THE LIZARD AND THE PICKLE " + Glyph(3));
  for (int stanza = 0; stanza < 3; ++stanza) {
    for (int line = 0; line < 4; ++line) {
      // A stanza takes 5 rows, 4 lines and a blank: stanza 1 starts on 4 + 5 = 9, and the last
      // line lands on 4 + 10 + 3 = 17.
      WriteCentered(kit, 4 + 5 * stanza + line, 7, kPoem[stanza][line]);
    }
  }
  DrawEggShelf(s);
  common::PressAnyKey(kit, 19);
  // Comes after the key press, so the award does not disturb the poem while it is being read.
  AwardEgg(s, kPoemEgg);
}

void ShowZoltar(TSession& s) {
  doorkit::Kit& kit = s.kit;
  // Done before the fortune is drawn, so the draw uses the new seed.
  ReseedRandom(s);
  kit.KitClearScreen();
  common::DrawBox(kit, 24, 4, 56, 12, 5, true);
  WriteCentered(kit, 5, 13, "Z O L T A R");
  WriteCentered(kit, 6, 8, "the all-seeing");
  WriteCentered(kit, 8, 15, "( o  o )");
  WriteCentered(kit, 9, 15, "  \\__/");
  WriteCentered(kit, 11, 8, "[========]");
  WriteCentered(kit, 13, 14, "The machine whirs and clanks... and a card drops into the tray.");
  // The index has to stay below kFortunes, the array's size; the same constant serves both.
  const char* fortune = kZoltarFortunes[s.random.Below(kFortunes)];
  WriteCentered(kit, 15, 11, "\"" + std::string(fortune) + "\"");
  WriteCentered(kit, 17, 7, "Reaching for the card, you find something else in the slot...");
  DrawEggShelf(s);
  common::PressAnyKey(kit, 19);
  AwardEgg(s, kZoltarEgg);
}

}  // namespace midway
