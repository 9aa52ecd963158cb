// The wagons' scenes, one for each StoryVisit, with their effects.
#include <string>
#include <string_view>

#include "backlot/alley/scene_frame.h"
#include "backlot/alley/sideshow.h"
#include "backlot/lot/awards.h"
#include "backlot/lot/rules.h"
#include "backlot/lot/screen.h"
#include "common/screen_kit.h"
#include "common/text.h"
#include "common/text_format.h"

namespace backlot {

namespace {

using common::PressAnyKey;

// Heading colours for SceneFrame, one for each speaker and one for the scenes the alley shares.
constexpr int kMarguerite = 13, kOtto = 12, kCallie = 14, kAlley = 15;
constexpr int kTextColumn = 4;
constexpr int kLastColumn = 79;  // a scene line ends here, so the terminal never wraps it

// Nothing is put between the glyph and the text, so callers begin the text with a blank of their
// own.
std::string Item(std::string_view text) { return common::Glyph(254) + std::string(text); }

// Pages count from 1 and bits from 0, so page 4 is tested by shifting right 3. A page of 0 would
// make the shift negative, which is undefined.
bool PageFound(const TBacklotPlayer& p, int page) { return (p.LogPages >> (page - 1) & 1u) != 0; }

// A page earned by a scene: marked now (saved with the visit), its screen after the scene.
bool MarkPage(TBacklotPlayer& p, int page) {
  // A page already held leaves the record as it was, and the false result tells the caller to skip
  // the page's screen.
  if (PageFound(p, page)) return false;
  // Page 4 sets bit 3, which adds 8 to LogPages. The other pages' bits are kept.
  p.LogPages |= static_cast<uint8_t>(1u << (page - 1));
  return true;
}

// The scenes share one order: draw, change the player, call RecordStoryVisit, then wait for a key.
// RecordStoryVisit saves the player, so a change made after it would miss that save, and a caller
// who leaves at the prompt has already used the visit.
void CardTable(TSession& s) {
  TBacklotPlayer& p = s.player;
  SceneFrame(s, "MARGUERITE", "the card table", kMarguerite);
  SceneLines(s, {
                    {7, 7, "A card table under a fringed lamp, beside Zoltar's dark wagon."},
                    {8, 7, "Marguerite, whose father owned the fortune machine, shuffles."},
                    {10, 3, "\"Papa read fortunes.  I read odds.  Odds are more honest.\""},
                    {11, 3, "\"Sit.  Three cards, no charge for the first night.\""},
                    {13, 7, "She turns them: a boat.  A mirror.  A sheet of music."},
                    {14, 3, "\"Hm.  Those three don't usually come out together.\""},
                });
  // The flag makes this line appear once. It is set before RecordStoryVisit so that it goes to
  // disk with the visit.
  if (p.Holds(kBarkersCoin) && !p.Has(kCoinNoticed)) {
    SceneLines(s, {{16, 13, "Her eyes catch the Barker's coin in your pocket, and stay there."}});
    p.Set(kCoinNoticed);
  }
  RecordStoryVisit(s);
  PressAnyKey(s.kit, 20);
}

void StrongmansBench(TSession& s) {
  SceneFrame(s, "OTTO", "the strongman's bench", kOtto);
  SceneLines(s, {
                    {7, 7, "Otto has the Skee lane's boards up on his bench, truing them"},
                    {8, 7, "with a plane and a patience nobody else in the fair owns."},
                    {10, 3, "\"Sit, sit.  Mind the shavings.  You have a question,"},
                    {11, 3, "I can see it sitting on you.\""},
                });
  // The answer decides whether Charm grows, so this scene can't be recorded until a choice is
  // made. Until then the visit has not been counted.
  const int choice = SceneChoice(s, "Ask where the Barker went.", "Ask about HIM instead.");
  s.kit.KitGotoXY(1, 20);
  if (choice == 1) {
    SceneLines(s, {{20, 7, "\"Ahead of us.  To the winter place.  He always goes first.\""}});
  } else {
    SceneLines(s, {{20, 7, "\"Me?  An island took me in once, when nobody else would.\""}});
    // Only the second answer pays. The point is added ahead of RecordStoryVisit, whose save
    // carries it.
    AddStat(s.player, Stat::Charm, 1);
  }
  RecordStoryVisit(s);
  PressAnyKey(s.kit, 22);
}

// This scene changes nothing but the visit itself; its only lasting effect is what
// RecordStoryVisit does.
void CalliopeWagon(TSession& s) {
  SceneFrame(s, "CALLIE", "the calliope wagon", kCallie);
  SceneLines(s, {
                    {7, 7, "Callie sits at the calliope with her boots up on the keys."},
                    {8, 7, "She plays anything you ask.  Anything but one song."},
                    {10, 3, "\"Every request card in that jar asks for the same tune."},
                    {11, 3, "Every single one.  And I won't play it.\""},
                    {13, 8, "(the jar is very full.)"},
                });
  RecordStoryVisit(s);
  PressAnyKey(s.kit, 18);
}

void RealReading(TSession& s) {
  SceneFrame(s, "MARGUERITE", "a reading, for real this time", kMarguerite);
  SceneLines(s, {
                    {7, 7, "Tonight she uses the Ringmaster's old deck, soft as cloth."},
                    {9, 3, "\"The fair was his.  Every wagon, every bulb, every debt."},
                    {10, 3, "Then the debt came due, and now it belongs to the Proprietor."},
                    {11, 3, "Nobody here has ever seen the Proprietor.\""},
                    {13, 7, "She taps a card with a torn corner."},
                    {14, 3, "\"He kept a log.  I have a page of it.  It's yours -"},
                    {15, 3, "when I can trust you with it.\""},
                });
  RecordStoryVisit(s);
  PressAnyKey(s.kit, 19);
}

// The scene belongs to visit 5, and recording it moves StoryVisit on to 6. A caller without
// kFishFreed tonight therefore goes on without the parcel, and ParcelsSecret at visit 8 gives that
// caller the lesson instead of page 4.
void Homesick(TSession& s) {
  TBacklotPlayer& p = s.player;
  SceneFrame(s, "OTTO", "homesick", kOtto);
  SceneLines(s, {{7, 7, "Otto is staring into a rain barrel as if it were the sea."}});
  // The second test keeps a parcel already in hand from being given again; that caller sees the
  // plain homesick lines.
  if (p.Has(kFishFreed) && !p.Holds(kOttosParcel)) {
    SceneLines(s, {
                      {9, 3, "\"I saw what you did for the little fish.  Let it go,"},
                      {10, 3, "when you could have kept it.  I notice things like that.\""},
                      {11, 3, "He presses something into your hands, wrapped in oilcloth."},
                      {12, 3, "\"Keep it dry.  Keep it close.  Open it when I say.\""},
                  });
    // The item and its flag are both set before the visit is recorded, so one save holds the
    // parcel, the flag and the new visit number together.
    p.Give(kOttosParcel);
    p.Set(kParcelGiven);
    common::WriteAt(s.kit, 4, 14, 11, Item(" OTTO'S PARCEL - it crinkles like old paper."));
  } else {
    SceneLines(s, {
                      {9, 3, "\"Where I come from the water is so clear it lies to you"},
                      {10, 3, "about how deep it is.  I miss being lied to like that.\""},
                      {11, 8, "(if a small kindness ever comes your way at the goldfish booth..."},
                      {12, 8, " he notices things like that.)"},
                  });
  }
  RecordStoryVisit(s);
  PressAnyKey(s.kit, 17);
}

void SongRefused(TSession& s) {
  SceneFrame(s, "CALLIE", "the song, refused", kCallie);
  SceneLines(s, {
                    {7, 7, "Callie doesn't look up from the keys when you sit down."},
                    {8, 7, "\"You want to know about the song.\""},
                    {10, 3, "\"It's the closing song.  You play it when the fair is done"},
                    {11, 3, "somewhere - really done.  Lights out, stakes up, gone.\""},
                    {12, 3, "\"The Barker asked me for it his last night.  I said no.\""},
                    {14, 7, "She plays something else, very quietly, for a long time."},
                });
  RecordStoryVisit(s);
  PressAnyKey(s.kit, 18);
}

void Trust(TSession& s) {
  TBacklotPlayer& p = s.player;
  SceneFrame(s, "MARGUERITE", "the trust", kMarguerite);
  // Charm 4 is turned away and Charm 5 passes. The refusal still records the visit, so the next
  // scene is number 8, kTrustEarned stays unset and page 1 is not marked here.
  if (p.Charm < 5) {
    SceneLines(s, {
                      {7, 7, "Marguerite holds the log page against her chest."},
                      {9, 3, "\"Not yet.  Trust is a thing the alley gives, not me,"},
                      {10, 3, "and the alley hasn't made up its mind about you.\""},
                      {12, 8, "(CHARM 5 opens this - the visit still counts.)"},
                  });
    RecordStoryVisit(s);
    PressAnyKey(s.kit, 15);
    return;
  }
  SceneLines(s, {
                    {7, 7, "Marguerite has been waiting for you, the page on the table."},
                    {9, 3, "\"The alley speaks well of you.  Otto, Callie, even the pegs.\""},
                    {10, 3, "She slides the page across the cloth.  \"Read it later.\""},
                });
  // AtHome looks at this flag later: with it the caller gets a free reading, without it only the
  // remark about lazy cards.
  p.Set(kTrustEarned);
  // The result has to be kept, because once the page is marked PageFound can no longer tell a new
  // page from an old one.
  const bool newPage = MarkPage(p, 1);
  RecordStoryVisit(s);
  PressAnyKey(s.kit, 14);
  // The page's screen comes last, when the mark is already saved, so leaving early costs the
  // caller the display but not the page.
  if (newPage) ShowLogPage(s, 1);
}

void ParcelsSecret(TSession& s) {
  TBacklotPlayer& p = s.player;
  SceneFrame(s, "OTTO", "the parcel's secret", kOtto);
  // Both tests matter: without the parcel there is no page to unfold, and with page 4 already
  // found there is nothing new in it. Either case falls through to the lesson and its point of
  // Nerve.
  if (p.Holds(kOttosParcel) && !PageFound(p, 4)) {
    SceneLines(s, {
                      {7, 7, "\"Now.  Open it.\"  The oilcloth comes apart in your hands."},
                      {8, 7, "Inside, folded small and kept dry for years: a page."},
                      {10, 3, "\"I kept his charts.  I kept everything.  This was for you.\""},
                  });
    // The result can be ignored, since the test above has shown that page 4 was not yet marked.
    MarkPage(p, 4);
    RecordStoryVisit(s);
    PressAnyKey(s.kit, 13);
    ShowLogPage(s, 4);
    return;
  }
  SceneLines(s, {
                    {7, 7, "Otto hands you the plane and stands behind you at the bench."},
                    {8, 7, "Slowly, he teaches you to true a warped lane by feel."},
                    {10, 3, "\"There.  Steady hands, steady heart.  +1 NERVE.\""},
                });
  // The lesson replaces the page, so a caller gets one or the other from this scene, never both.
  AddStat(p, Stat::Nerve, 1);
  RecordStoryVisit(s);
  PressAnyKey(s.kit, 13);
}

// Nothing is set here. Recording the visit takes StoryVisit from 9 to 10, which leads
// SideshowStory to its default case and so to Family.
void AllThreeLit(TSession& s) {
  SceneFrame(s, "THE ALLEY", "all three wagons, lit", kAlley);
  SceneLines(s, {
                    {7, 7, "For the first time all three wagons are lit at once."},
                    {9, 13, "Marguerite: \"The tour is ending.  You can feel it in the cards.\""},
                    {10, 12, "Otto: \"When the lights die, the fair settles its accounts.\""},
                    {11, 14, "Callie: \"And it always takes something with it.\""},
                    {13, 7, "They look at you together."},
                    {14, 3, "\"Don't face Closing Night uncharming."},
                    {15, 3, "Don't face it unlucky."},
                    {16, 3, "And whatever you do, don't face it scared.\""},
                });
  RecordStoryVisit(s);
  PressAnyKey(s.kit, 19);
}

void Family(TSession& s) {
  SceneFrame(s, "THE ALLEY", "family", kAlley);
  SceneLines(s, {
                    {7, 7, "Nobody asks for your ticket tonight."},
                    {8, 7, "Otto pulls up a crate for you; Callie moves her boots;"},
                    {9, 7, "Marguerite deals you in without asking."},
                    {11, 13, "Somewhere along the way you stopped being a guest."},
                    {12, 13, "The alley counts you as one of its own now."},
                });
  // This must come before RecordStoryVisit, which reads the flag. With it set, tonight's date is
  // not stamped, the alley's single win is credited, and the caller may come back the same night.
  // Set afterwards, the flag would also miss the save.
  s.player.Set(kAlleyComplete);
  common::WriteAt(s.kit, 4, 14, 11,
                  Item(" The alley's story is complete.  (Closing Night gate: open)"));
  RecordStoryVisit(s);
  PressAnyKey(s.kit, 17);
}

// Row 9's reading, cut at a blank so no part of it runs off the screen's right edge.
void WriteReading(TSession& s, const std::string& text) {
  // Both end columns count: 79 - 4 + 1 leaves 76 characters to a row.
  constexpr size_t kRoom = kLastColumn - kTextColumn + 1;
  // AtHome writes its Charm line on row 12, so the reading has rows 9 to 11. The longest hint with
  // its lead-in is about 100 characters and wraps to two rows; a much longer one would run into
  // that line.
  int row = 9;
  for (const std::string& line : common::WrapAtWords(text, kRoom))
    common::WriteAt(s.kit, kTextColumn, row++, 13, line);
}

// This is the scene for every visit after Family has set kAlleyComplete. It has no date limit,
// because PlaySideshow applies the one-a-night rule only while the story is unfinished.
void AtHome(TSession& s) {
  TBacklotPlayer& p = s.player;
  SceneFrame(s, "THE ALLEY", "after hours, at home", kAlley);
  SceneLines(s, {{7, 7, "Cards, tea gone cold, and a waltz on the calliope, slow."}});
  if (p.Has(kTrustEarned)) {
    WriteReading(s, "MARGUERITE (reading you, free): \"" + FreeReadingHint(p) + "\"");
  } else {
    SceneLines(s, {{9, 13, "Marguerite: \"The cards are lazy tonight.  So am I.\""}});
  }
  // The point is granted whether or not the trust was earned; kTrustEarned only chooses between
  // the hint and the remark.
  AddStat(p, Stat::Charm, 1);
  SceneLines(s, {{12, 8, "(+1 CHARM.  some booths just pay in different coin.)"}});
  RecordStoryVisit(s);
  PressAnyKey(s.kit, 15);
}

}  // namespace

// This has to run first in a scene, since it clears the screen. Its rows end at 5, so the scenes
// start their own text below that.
void SceneFrame(TSession& s, const char* speaker, const char* subtitle, int colour) {
  doorkit::Kit& kit = s.kit;
  kit.KitClearScreen();
  common::WriteCentered(kit, 1, 15, Titled("SIDESHOW ALLEY"));
  // StoryVisit has not been raised yet at this point, so the heading shows the number of the scene
  // being played. Drawn after RecordStoryVisit it would be one too high.
  common::WriteCentered(kit, 2, 8,
                        common::FormatText("wagons after hours - visit %d", s.player.StoryVisit));
  common::WriteCentered(kit, 4, colour, std::string(speaker) + "  -  " + subtitle);
  // The rule starts at column 4, in line with the text, and its 74 glyphs end at column 77.
  common::WriteAt(kit, 4, 5, 8, common::Repeat(196, 74));
}

// Nothing is cleared or wrapped here, so a scene may call this several times to build up one
// screen, and each text must fit in the 76 columns from column 4. TSceneLine puts the row first
// while WriteAt takes the column first.
void SceneLines(TSession& s, std::initializer_list<TSceneLine> lines) {
  for (const TSceneLine& line : lines) {
    common::WriteAt(s.kit, kTextColumn, line.Row, line.Colour, line.Text);
  }
}

int SceneChoice(TSession& s, const char* first, const char* second) {
  common::WriteAt(s.kit, 6, 17, 11, std::string("[1] ") + first);
  common::WriteAt(s.kit, 6, 18, 11, std::string("[2] ") + second);
  // There is no default and no way to cancel: other keys are ignored and the loop reads again.
  while (true) {
    const uint8_t key = s.kit.KitReadKey();
    // An extended key carries a code of its own that could equal '1' or '2', so it is dropped
    // before the comparisons.
    if (s.kit.LastKeyExtended) continue;
    if (key == '1') return 1;
    if (key == '2') return 2;
  }
}

// StoryVisit is read once to pick the scene, and the scene raises it through RecordStoryVisit. A
// new scene must make that call on each of its paths, or the same scene would come back.
void SideshowStory(TSession& s) {
  switch (s.player.StoryVisit) {
    case 1:
      return CardTable(s);
    case 2:
      return StrongmansBench(s);
    case 3:
      return CalliopeWagon(s);
    case 4:
      return RealReading(s);
    case 5:
      return Homesick(s);
    case 6:
      return SongRefused(s);
    case 7:
      return Trust(s);
    case 8:
      return ParcelsSecret(s);
    case 9:
      return AllThreeLit(s);
    default:
      // The flag, not the number, separates the two: the first visit to get here plays Family,
      // which sets it, and later ones go to AtHome.
      return s.player.Has(kAlleyComplete) ? AtHome(s) : Family(s);
  }
}

}  // namespace backlot
