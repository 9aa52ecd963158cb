// Closing Night's screens before and after the throws, but the endings (ending_scenes.cpp).
#include "backlot/closing/closing_scenes.h"

#include <string>

#include "backlot/closing/endings.h"
#include "backlot/files/player_record.h"
#include "backlot/lot/awards.h"
#include "backlot/lot/screen.h"
#include "backlot/lot/tunes.h"
#include "common/name_text.h"
#include "common/screen_kit.h"
#include "common/text.h"
#include "common/text_format.h"

namespace backlot {

namespace {

using common::FormatText;
using common::WriteCentered;

}  // namespace

// ClosingNight comes here before looking at tickets, so a caller who has already won can open this
// screen at no cost.
void ShowClosedAlready(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  common::WriteCenteredWithName(kit, 8, 13, "You closed the jamboree, ",
                                common::Trim(s.player.Name), ".");
  WriteCentered(kit, 10, 7, "The back lot plays on for high scores and stragglers' secrets,");
  // An ending without a name gives an empty string, and the line below then drops its last
  // sentence rather than show a lone full stop.
  const std::string ending = EndingName(s.player.Ending);
  WriteCentered(kit, 11, 7,
                ending.empty() ? std::string("but Closing Night only happens once.")
                               : "but Closing Night only happens once.  " + ending + ".");
  WriteCentered(kit, 13, 8, "Somewhere, gulls.");
  DrawEggShelf(s);
  common::PressAnyKey(kit, 16);
}

// The price is written out in the text, so it must be changed along with kClosingTickets.
void ShowNoClosingTickets(TSession& s) {
  s.kit.KitClearScreen();
  WriteCentered(s.kit, 10, 8, "Closing Night costs 3 tickets, and your pocket says tomorrow.");
  DrawEggShelf(s);
  common::PressAnyKey(s.kit, 13);
}

// By the time this waits for a key, the tickets are spent and the try is saved. Leaving here does
// not give them back.
void ShowClosingIntro(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  WriteCentered(kit, 3, 15, Titled("C L O S I N G   N I G H T"));
  WriteCentered(kit, 6, 7, "No marks, no music.  Every performer stands along the fence like a");
  WriteCentered(kit, 7, 7, "jury that has decided to like you.  Three rounds against the HOUSE.");
  WriteCentered(kit, 9, 12, "The house doesn't show its total until you've shown yours.");
  DrawEggShelf(s);
  common::PressAnyKey(kit, 13);
}

// This only displays what ClosingNight has already decided, and a win is on disk before the first
// row is drawn. It ends without clearing or waiting for a key, because the verdict is written
// below it on the same screen from row 16.
void ShowReckoning(TSession& s, int roll, int dart, int chip, int house) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  WriteCentered(kit, 3, 15, Titled("THE RECKONING"));
  // The fixed width of three keeps the centred rows the same length, so the numbers line up as
  // long as they stay below 1000.
  WriteCentered(kit, 6, 7, FormatText("The roll ....... %3d", roll));
  WriteCentered(kit, 7, 7, FormatText("The dart ....... %3d", dart));
  WriteCentered(kit, 8, 7, FormatText("The chip ....... %3d", chip));
  WriteCentered(kit, 9, 7, "                 ----");
  // The sum is worked out again here and must match the one ClosingNight compares. Throws of 40,
  // 35 and 25 show 100, which loses to a house of 100.
  WriteCentered(kit, 10, 7, FormatText("YOUR TOTAL ..... %3d", roll + dart + chip));
  kit.KitDelay(1500);
  WriteCentered(kit, 12, 12, "Marguerite turns the house card over, slowly...");
  kit.KitDelay(1800);
  WriteCentered(kit, 14, 7, FormatText("HOUSE'S TOTAL .. %3d", house));
  kit.KitDelay(1500);
}

// No clear here: the totals stay in view above the verdict.
void ShowHouseWins(TSession& s) {
  PlayTune(s, TuneLose);
  WriteCentered(s.kit, 16, 8, "THE HOUSE WINS.  Marguerite sweeps the cards without meeting");
  WriteCentered(s.kit, 17, 8, "your eyes.  \"Closing Night,\" she says, \"can wait for you.\"");
  DrawEggShelf(s);
  common::PressAnyKey(s.kit, 20);
}

// Like ShowHouseWins, this adds to the reckoning's screen, so it has to follow ShowReckoning
// directly.
void ShowApplause(TSession& s) {
  PlayTune(s, TuneEnding);
  WriteCentered(s.kit, 16, 10, "YOU BEAT THE HOUSE.  The fence line breaks into applause.");
  common::PressAnyKey(s.kit, 19);
}

// The scene reads the player but changes nothing; stats and items only choose which lines are
// spoken.
void ShowPastMidnight(TSession& s) {
  const TBacklotPlayer& p = s.player;
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  WriteCentered(kit, 2, 15, Titled("THE ALLEY, PAST MIDNIGHT"));
  common::WriteAt(kit, 4, 4, 7, "The three of them walk you back through the lot in a quiet knot.");
  WriteCentered(kit, 6, 13,
                p.Charm >= 6
                    ? "Marguerite: \"Wherever you land, they'll be glad of you.\""
                    : "Marguerite: \"The cards said tonight.  The cards are rarely wrong.\"");
  // The bag is tested first, so a caller who holds both items gets only its line. With neither,
  // row 8 stays blank.
  if (p.Holds(kBubbles)) {
    WriteCentered(kit, 8, 10, "In your pocket, Bubbles' bag sloshes - once, approvingly.");
  } else if (p.Holds(kBubblesBlessing)) {
    WriteCentered(kit, 8, 10, "In the rain barrel by the gate, a flicker of gold.");
  }
  WriteCentered(kit, 10, 12,
                p.Nerve >= 6 ? "Otto: \"Not even shaking.  Huh.  I'd have been shaking.\""
                             : "Otto's hand settles on your shoulder until it stops trembling.");
  WriteCentered(kit, 12, 14, "Callie: \"Whatever comes next - it isn't goodbye.  It never is.\"");
  WriteCentered(kit, 14, 7, "Behind you the work lights die, one string at a time.");
  DrawEggShelf(s);
  common::PressAnyKey(kit, 18);
}

// ClosingNight calls this only when page 5 was not held before the win. The mark is already saved,
// so the screen itself sets nothing.
void ShowLastPage(TSession& s) {
  s.kit.KitClearScreen();
  WriteCentered(s.kit, 8, 7, "On the dark midway, pinned under a dead work light, a page");
  WriteCentered(s.kit, 9, 7, "flutters - left where only tonight's winner would ever walk.");
  common::PressAnyKey(s.kit, 12);
  ShowLogPage(s, 5);
}

// The ending named here was drawn and saved when the win was recorded, so it matches the hero row
// already written.
void ShowHeroLine(TSession& s) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  common::WriteCenteredWithName(kit, 9, 15, "Hero ", common::Trim(s.player.Name),
                                " closed the jamboree with");
  WriteCentered(kit, 11, 13, EndingName(s.player.Ending));
  WriteCentered(kit, 14, 7, "Your name joins the JAMBOREE HEROES - beneath the Founders.");
  WriteCentered(kit, 15, 7, "The booths stay open.  The alley keeps your seat.");
  DrawEggShelf(s);
  common::PressAnyKey(kit, 18);
}

}  // namespace backlot
