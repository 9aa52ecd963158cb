// The troupe's eight stories, one an island day, told where each member stays on the island.
#include <array>
#include <string>
#include <vector>

#include "common/screen_kit.h"
#include "common/text_format.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/manor/manor.h"
#include "island/manor/manor_rules.h"
#include "island/manor/manor_screens.h"
#include "island/screen/island_kit.h"
#include "island/screen/status_bar.h"
#include "island/shell/calendar.h"

namespace island {
namespace {

using common::WriteAt;

// Tells a fixed series of stories in order, normally one for each island date, with the caller's
// place kept in the record as NextStory and LastStoryDate. TellTroupeStory checks the date, moves
// the record on and saves it, and only then draws the heading and lines. StoryEffects follows with
// the questions and gifts of that story, saves what it grants, and returns the row for the closing
// prompt. Table and effects are tied together only by the story's number, so reordering the table
// means reordering the cases too.
constexpr int kNarration = 7;
constexpr int kSpeech = 3;

// The texts are string literals, so the bare pointers stay valid for the whole run.
struct TStoryLine {
  int Row;
  int Colour;
  const char* Text;
};

// The lines in the table stop at row 16, which leaves rows 17 to 19 to the choices, replies and
// gifts of StoryEffects. A longer story would be written over, or wiped by Reply.
struct TStory {
  const char* Headline;
  const char* Subtitle;
  int Colour;
  std::vector<TStoryLine> Lines;
};

// Built once, on the first call, and kept until the program ends, so the reference can be held.
// Entry 0 is story 1, and StoryRegion lists its places in the same order. Raising kStoryCount
// without adding an entry still compiles but leaves a null headline, which must not be turned into
// a string_view.
const std::array<TStory, kStoryCount>& Stories() {
  static const std::array<TStory, kStoryCount> kStories = {{
      {"THE TROUPE",
       "boats in the fog",
       13,
       {{7, kNarration, "They came out of the fog in three boats, lanterns first, singing"},
        {8, kNarration, "something old and out of tune.  The wagons came ashore on rafts."},
        {10, kSpeech, "OTTO: \"We winter here.  Always have.  He likes us close.\""},
        {11, kSpeech, "CALLIE: \"You relit the boardwalk.  We heard it from the water.\""},
        {13, kNarration, "Marguerite says nothing.  She shuffles, and looks at the Manor."},
        {15, kSpeech, "OTTO: \"One story a day.  That's the law.  Mine.  Come back.\""}}},
      {"OTTO",
       "the rocks he grew up on",
       12,
       {{7, kNarration, "Otto sits on the wet rocks like he was carved there, gulls all round."},
        {9, kSpeech, "OTTO: \"I grew up on these.  My father ran the strongman tent."},
        {10, kSpeech, "       Signed a paper with the Proprietor.  So did his father.\""},
        {12, kNarration, "He throws a crust.  Forty gulls argue about it."},
        {14, kSpeech, "OTTO: \"Nobody leaves.  Everybody stays a season.  Then another.\""}}},
      {"CALLIE",
       "the edge of Song Hollow",
       14,
       {{7, kNarration, "Callie is sitting where the hollow starts to hum, a fiddle on her knee."},
        {9, kSpeech, "CALLIE: \"It sings back, here.  Every note you play, it keeps one.\""},
        {11, kNarration, "She plays three notes.  The hollow gives back four."},
        {13, kSpeech, "CALLIE: \"The fourth one is his.  The house always takes a note.\""},
        {15, kNarration, "She stops, and listens to the hollow keep it."}}},
      {"MARGUERITE",
       "cards that keep showing the Manor",
       13,
       {{7, kNarration, "Marguerite lays her cards on an upturned crate.  Then again.  Again."},
        {9, kSpeech, "MARGUERITE: \"The Manor.  The Manor.  The tower, and the Manor.\""},
        {11, kNarration, "Every spread ends on the same card: a house with one lit window."},
        {13, kSpeech, "MARGUERITE: \"The cards don't lie.  They just repeat themselves."},
        {14, kSpeech, "            Like him.  Win his games, and he'll have to deal.\""},
        {16, kNarration, "She turns the last card face down, and does not look at it."}}},
      {"THE BARKER",
       "the conversation he owed you",
       6,
       {{7, kNarration, "The Barker, out of costume, is only a tired man with a good voice."},
        {9, kSpeech, "BARKER: \"I brought you to the fair.  I brought you here.  I'm sorry.\""},
        {10, kSpeech, "        \"He owns the season.  Every season.  Every one of us.\""},
        {12, kNarration, "He turns a ring of keys over in his hands and does not put it away."},
        {14, kSpeech, "BARKER: \"But somebody can settle the account.  Somebody new.\""}}},
      {"OTTO",
       "leverage, properly",
       12,
       {{7, kNarration, "Otto on the rocks again, with a driftwood lever and a boulder."},
        {9, kSpeech, "OTTO: \"Leverage.  Find the place where a little push does a lot.\""},
        {11, kNarration, "He leans.  The boulder rolls.  The gulls leave, offended."},
        {13, kSpeech, "OTTO: \"He's got a place like that too.  Everybody does.\""},
        {15, kNarration, "He hands you the lever, and nods at the Manor's roof."}}},
      {"CALLIE",
       "she goes in",
       14,
       {{7, kNarration, "Callie walks into the middle of the hollow, and plays it all."},
        {9, kNarration, "The hollow sings every note back, the taken ones too, all at once."},
        {11, kSpeech, "CALLIE: \"There.  He had forty years of my tunes.  I want them back.\""},
        {13, kNarration, "When she stops, the gulls are quiet.  So are you.  Then you clap."},
        {15, kSpeech, "CALLIE: \"Oh.\""}}},
      {"ALL OF THEM",
       "the night before",
       15,
       {{7, kNarration, "The whole troupe round one fire, the wagons dark behind them."},
        {9, kSpeech, "OTTO: \"Tomorrow, or the day after.  When you're ready.\""},
        {10, kSpeech, "MARGUERITE: \"The cards say you win.  The cards say that a lot.\""},
        {11, kSpeech, "CALLIE: \"Play his games like they're yours.  They are, now.\""},
        {13, kSpeech, "BARKER: \"Go up the hill.  Knock.  We'll be on the dock at dawn.\""},
        {15, kNarration, "Nobody sleeps.  Somebody tunes a fiddle until the fire is out."}}},
  }};
  return kStories;
}

// Changes nothing in the record, so it can come up any number of times on the same day.
void ShowOneADay(TSession& s) {
  doorkit::Kit& kit = s.kit;
  NewManorScreen(kit, 2, "THE WAGONS");
  WriteScene(kit, {{5, 7, "Lanterns out, curtains drawn.  One story a day - Otto's law, and"},
                   {6, 7, "he keeps it like a ledger.  From a doorway, he waves you off:"},
                   {7, 7, "tomorrow.  Come back tomorrow."}});
  DrawStatusBar(s);
  PressAnyKey(kit, 11);
}

// The reply to a choice replaces the choice's rows.
void Reply(doorkit::Kit& kit, std::string_view text) {
  ClearRows(kit, 17, 19);
  WriteAt(kit, 4, 18, 7, text);
}

// What story n does besides its lines; the row of its key prompt.
int StoryEffects(TSession& s, int n) {
  doorkit::Kit& kit = s.kit;
  TIslandPlayer& p = s.player;
  // Gifts are saved within their own case, because the save in TellTroupeStory is made before the
  // story is told. Story 4 has no case and falls to the default, with nothing beyond its lines.
  switch (n) {
    case 1:
      // Either the item in the pocket or the mark of having found it is enough, so the line is
      // still spoken to someone who no longer carries it.
      if (HasPocket(p, kBubbles) || HasStory(p, kBubblesFound)) {
        WriteAt(kit, 4, 18, 13,
                "OTTO: \"And you've got the fish.  Of course you've got the fish.\"");
      }
      break;
    case 2:
      // Only the second question earns Nerve. The test is for 1, so any other result counts as the
      // second choice.
      if (AskOneOfTwo(kit, "\"Who stayed?\"", "\"Does the Barker know?\"") == 1) {
        Reply(kit, "\"Everybody,\" he says.  \"That's the trick of it.  Everybody stays.\"");
      } else {
        RaiseStat(p.Nerve, 1);
        SavePlayer(s);
        Reply(kit, "\"He knows.  He's the one who asks me every year.\"  +1 NERVE.");
      }
      break;
    case 3:
      WriteAt(kit, 4, 18, 13,
              HasStory(p, kCanPlayWaltz)
                  ? "CALLIE: \"You know the waltz.  Then the hollow knows you.  Good.\""
                  : "CALLIE: \"Learn the waltz, castaway.  The hollow listens to it.\"");
      return 20;
    case 5:
      // Set and saved before the question, so hanging up at the choice does not lose it. The two
      // answers differ only in the reply.
      SetStory(p, kBarkersStory);
      SavePlayer(s);
      if (AskOneOfTwo(kit, "\"So what do we do?\"", "\"Why me?\"") == 1) {
        Reply(kit, "\"We?  You win his games.  I hold the door.  The troupe holds the boats.\"");
      } else {
        Reply(kit, "\"Because you came back.  Every day.  Nobody comes back like that.\"");
      }
      break;
    case 6:
      // At the cap the line is left out along with the raise, so the screen never announces a
      // point that was not given.
      if (p.Nerve < kStatCap) {
        RaiseStat(p.Nerve, 1);
        SavePlayer(s);
        WriteAt(kit, 4, 18, 12, "+1 NERVE.");
      }
      break;
    case 7:
      // The raise is not saved here; the save after the organ is added covers both. The organ is
      // given even when Charm is already at its cap.
      if (p.Charm < kStatCap) {
        RaiseStat(p.Charm, 1);
        WriteAt(kit, 4, 18, 13, "You clapped.  Nobody ever claps.  +1 CHARM.");
      }
      AddPocket(p, kReedOrgan);
      SavePlayer(s);
      WriteAt(kit, 4, 19, 6,
              "She leaves her little reed organ at your camp.  \"It likes the sea.\"");
      break;
    case 8:
      // This is the mark ShowLockedDoor looks for: from act 2 on, without it the door speaks of
      // untold stories, and with it of wins.
      SetStory(p, kTroupeToldAll);
      SavePlayer(s);
      WriteAt(kit, 4, 19, 13, "THE STORY IS TOLD.  The house counts wins now.  So do the gulls.");
      break;
    default:
      break;
  }
  return 21;
}

}  // namespace

void DrawStoryHeader(TSession& s, int n, std::string_view headline, std::string_view subtitle,
                     int colour) {
  doorkit::Kit& kit = s.kit;
  NewManorScreen(kit, 1, "THE SHOW, ON THE ISLAND");
  common::WriteCentered(kit, 2, 8, common::FormatText("story %d of %d", n, kStoryCount));
  // The views are copied into strings because string_view has no + of its own for joining text.
  common::WriteCentered(kit, 4, colour, std::string(headline) + "  -  " + std::string(subtitle));
  // The rule runs 74 characters from column 4, the column where the story's lines also begin.
  WriteAt(kit, 4, 5, 8, common::Repeat(196, 74));
}

void TellTroupeStory(TSession& s) {
  TIslandPlayer& p = s.player;
  // Tour mode skips the wait and moves on at each visit. This test comes before the one on the
  // story's number, so a second visit on the day of the last story is still waved off; from the
  // next day the function returns without drawing.
  if (p.LastStoryDate == IslandDate(s) && !s.TourMode) {
    ShowOneADay(s);
    return;
  }
  // Kept as a copy, since NextStory is moved on before the story is drawn and everything below
  // needs the number being told.
  const int n = p.NextStory;
  if (n < 1 || n > kStoryCount) return;
  // The story is counted before it is told: a caller who hangs up has heard today's.
  p.LastStoryDate = IslandDate(s);
  // Stops at 9, one past the last story: telling story 8 turns 8 into 9, and the range test above
  // then ends each later call.
  if (p.NextStory < 9) ++p.NextStory;
  SavePlayer(s);
  const TStory& story = Stories()[static_cast<size_t>(n - 1)];
  DrawStoryHeader(s, n, story.Headline, story.Subtitle, story.Colour);
  for (const TStoryLine& line : story.Lines) WriteAt(s.kit, 4, line.Row, line.Colour, line.Text);
  // Has to run before the status bar and the prompt: it may wait for a choice, change stats and
  // clear rows, and only its result says where the prompt goes.
  const int promptRow = StoryEffects(s, n);
  DrawStatusBar(s);
  PressAnyKey(s.kit, promptRow);
}

}  // namespace island
