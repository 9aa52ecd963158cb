// [Y] on the walking screen: a word called into the wind, and what answers.
#include <string>

#include "common/screen_kit.h"
#include "common/text.h"
#include "island/camp/camp.h"
#include "island/encounters/encounters.h"
#include "island/files/player_rules.h"
#include "island/keepsakes/keepsakes.h"
#include "island/map/walk_screen.h"
#include "island/screen/island_kit.h"
#include "island/screen/tunes.h"

namespace island {

namespace {

constexpr int kWordLength = 12;
// Letters only, so the typed word can't hold blanks or digits; UpperAscii then makes upper and
// lower case match the same replies.
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

}  // namespace

// Matches the typed word against a fixed list, first match wins. A word whose condition isn't met,
// such as OTTO before act two, falls through to the last branch and gets the same gull as an
// unknown word, so the reply doesn't give away that the word matters.
void CallOut(TSession& s) {
  doorkit::Kit& kit = s.kit;
  const TIslandPlayer& p = s.player;
  // The old message goes: the prompt takes its place, and what answers brings its own.
  ClearMessages(s);
  // 74 blanks from column 4 wipe columns 4 to 77 and leave the outer columns alone.
  for (int row = 19; row <= 22; ++row) common::WriteAt(kit, 4, row, 0, std::string(74, ' '));
  common::WriteAt(kit, 4, 19, 14, "You call out into the wind: ");
  // The prompt is 28 characters from column 4, so typing starts at column 32; a change to its
  // wording has to move this column.
  const std::string word = common::UpperAscii(InputLine(kit, 32, 19, kWordLength, kLetters));
  if (word == "LIZARD") {
    ShowPicklesLastWord(s);
    if (PoemsOfThreeSeasons(s)) ShowPoemTrilogy(s);
    DrawWalkScreen(s);
  } else if (word == "GULLS" || word == "GULL") {
    AnswerGulls(s);
    DrawWalkScreen(s);
  } else if (word == "PICKLE") {
    SetMessage(s, "The wind takes it.  Somewhere far off, a kettle goes on.", "");
  } else if (word == "BUBBLES" && (HasPocket(p, kBubbles) || HasStory(p, kBubblesFound))) {
    SetMessage(s, "A small gold flicker, somewhere near.  He heard.",
               "He is not coming; he is BUSY.");
  } else if (word == "OTTO" && p.Act >= 2) {
    SetMessage(s, "From the quarters, faint: \"FRIEND.\"  Just that.", "");
  } else if (word == "CALLIE" && p.Act >= 2) {
    PlayTune(s, TuneWaltz);
    SetMessage(s, "Three notes, fast, wrong, perfect.  She heard.", "");
  } else if (word.empty()) {
    SetMessage(s, "", "");
  } else {
    SetMessage(s, "The wind takes it.  A gull answers, unhelpfully.", "");
  }
}

}  // namespace island
