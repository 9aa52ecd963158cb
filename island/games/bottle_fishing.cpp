// Bottle Fishing (booth 4): cast from the wreck on power and drift, reel in three pulls; a far
// cast finds bigger fish, a lucky one a bottle with a letter, the farthest the ship's bell.
#include <optional>
#include <string>

#include "common/screen_kit.h"
#include "common/text_format.h"
#include "island/booths/booth_pieces.h"
#include "island/eggs/eggs.h"
#include "island/files/player_file.h"
#include "island/files/player_rules.h"
#include "island/games/fishing_rules.h"
#include "island/games/game_screen.h"
#include "island/games/games.h"
#include "island/screen/bottle_letters.h"
#include "island/screen/island_kit.h"
#include "island/screen/tunes.h"

namespace island {
namespace {

constexpr int kCastRow = 8;
constexpr int kFlightMs = 20;
constexpr uint8_t kDot = 250;
constexpr uint8_t kBlock = 219;
constexpr uint8_t kGreen = 254;

enum class Bite { Fish, Bottle, Bell };

// A marker running along a 26-cell bar from column 11. The first frame draws the bar; every
// later frame puts back the cell the marker left and draws it on its new cell.
class MarkerBar {
 public:
  MarkerBar(doorkit::Kit& kit, int row, int markerColour, int greenWidth)
      : kit_(kit), row_(row), colour_(markerColour), green_(greenWidth) {}

  // Dots go down first, then the green zone or centre mark over them. PutBack picks its cell by
  // the same tests, so a change to one needs the same change in the other.
  void DrawBar() {
    WriteAt(kit_, kMarkerColumn, row_, 8, common::Repeat(kDot, 26));
    if (green_ > 0) {
      WriteAt(kit_, GreenStart(), row_, 2, common::Repeat(kGreen, green_));
    } else {
      WriteAt(kit_, kMarkerColumn + kDriftCentre, row_, 15, "|");
    }
  }
  void Show(int position) {
    // An unmoved marker sends nothing. While shown_ is -1 there is no cell to put back, so the
    // first Show only draws.
    if (shown_ == position) return;
    if (shown_ >= 0) PutBack(shown_);
    WriteAt(kit_, kMarkerColumn + position, row_, colour_, Glyph(kBlock));
    shown_ = position;
  }

 private:
  // Centred on column 23: a width of 5 covers 21..25, and an even width of 6 covers 20..25, its
  // extra cell on the left.
  int GreenStart() const { return 23 - green_ / 2; }
  void PutBack(int position) {
    const int column = kMarkerColumn + position;
    if (green_ > 0 && column >= GreenStart() && column < GreenStart() + green_) {
      WriteAt(kit_, column, row_, 2, Glyph(kGreen));
    } else if (green_ == 0 && position == kDriftCentre) {
      WriteAt(kit_, column, row_, 15, "|");
    } else {
      WriteAt(kit_, column, row_, 8, Glyph(kDot));
    }
  }

  doorkit::Kit& kit_;
  int row_;
  int colour_;
  int green_;  // 0: the drift bar, with its centre mark
  int shown_ = -1;
};

void DrawScene(TSession& s) {
  doorkit::Kit& kit = s.kit;
  DrawBoothHeader(s, "BOTTLE FISHING");
  DrawBoothLegacyLine(s, 4);
  WriteCentered(kit, 4, 7,
                "Cast: SPACE for POWER, SPACE for DRIFT.  Then reel: SPACE in the green.");
  WriteCentered(kit, 19, 7, "Far casts find bigger things.  Bottles find you.  [Q] quits.");
  std::string water = "~";
  for (int i = 1; i < 30; ++i) water += " ~";
  WriteAt(kit, 10, kCastRow, 3, water);
  WriteAt(kit, 10, 9, 8, "shallows        the bar          the deep        the hold");
  WriteAt(kit, 4, 7, 15, Glyph(1) + "/");
  WriteCentered(kit, 14, 14, "Line ready.  SPACE to start the cast.");
}

// The drift meter: nullopt when the caller quit.
std::optional<int> RunDrift(TSession& s) {
  doorkit::Kit& kit = s.kit;
  WriteAt(kit, 4, 16, 7, "DRIFT [");
  WriteAt(kit, 37, 16, 7, "]");
  MarkerBar bar(kit, 16, 11, 0);
  bar.DrawBar();
  common::DrainKeys(kit);  // a second tap that stopped the power meter is not for the drift
  TBouncer drift;
  for (int tick = 1;; ++tick) {
    bar.Show(drift.position);
    ParkCursor(kit);
    // Nerve lengthens each frame's wait, from 22 at Nerve 0 to 32 at Nerve 10, so the marker runs
    // slower and is easier to stop.
    const char key = TFrameWait(kit, 22 + s.player.Nerve).Key(" Q");
    if (key == 'Q') return std::nullopt;
    if (key == ' ') break;
    // Without a key the meter stops itself once past the limit, and the position then showing
    // counts as the drift. Step comes after both exits, so the result is the cell the caller last
    // saw.
    if (tick > kDriftTickLimit) break;
    drift.Step();
  }
  return drift.position;
}

void FlyCast(TSession& s, int power) {
  doorkit::Kit& kit = s.kit;
  // The landing column shown comes from power alone; drift enters later, when PlayBottleFishing
  // works out the zone. The flight starts at column 6, just right of the figure drawn at 4 and 5.
  const int landing = CastColumn(power);
  for (int column = 6; column <= landing; ++column) {
    WriteAt(kit, column, kCastRow, 15, ".");
    ParkCursor(kit);
    kit.KitDelay(kFlightMs);
  }
  WriteAt(kit, landing, kCastRow, 15, "o");
  kit.KitDelay(600);
  ClearRows(kit, 20, 22);
}

// One pull of the reel: whether the line held.
bool Pull(TSession& s, int pull) {
  doorkit::Kit& kit = s.kit;
  ClearRows(kit, 20, 22);
  WriteAt(kit, 4, 18, 7, "REEL  [");
  WriteAt(kit, 37, 18, 7, "]");
  // Read once, so the green zone drawn and the verdict from PullHolds rest on the same luck.
  const int luck = s.player.Luck;
  MarkerBar bar(kit, 18, 15, GreenWidth(luck));
  bar.DrawBar();
  common::DrainKeys(kit);  // keys typed at the last pull's verdict are not for this one
  TBouncer marker;
  for (int tick = 1;; ++tick) {
    bar.Show(marker.position);
    ParkCursor(kit);
    // Q is not listened for here: once the line is cast, the reel is played out. A pull left alone
    // past the tick limit is judged where the marker stands, so it may still hold.
    if (TFrameWait(kit, ReelTickMs(pull, s.player.Nerve)).Key(" ") == ' ') break;
    if (tick > kReelTickLimit) break;
    marker.Step();
  }
  const bool held = PullHolds(marker.position, luck);
  if (held) {
    PlayTune(s, TuneHit);
    WriteCentered(kit, 20, 10, FormatText("Pull %d: line holds.", pull));
  } else {
    PlayTune(s, TuneMiss);
    WriteCentered(kit, 20, 8, FormatText("Pull %d: the line goes slack a moment...", pull));
  }
  kit.KitDelay(600);
  return held;
}

// held is at least 1 here, because a catch with no held pull has either been lost or raised to 1
// by luck. The winning tune needs every pull held.
int LandFish(TSession& s, int zone, int value, int held) {
  doorkit::Kit& kit = s.kit;
  const int score = FishScore(value, held);
  if (held == kPulls) PlayTune(s, TuneWin);
  switch (zone) {
    case 0:
      WriteCentered(kit, 20, 7, FormatText("A crab.  A boot.  A modest fish.  %d.", score));
      break;
    case 1:
      WriteCentered(kit, 20, 11, FormatText("A decent silver fish.  %d.", score));
      break;
    case 2:
      WriteCentered(kit, 20, 11, FormatText("A fat one from the deep.  %d!", score));
      break;
    default:
      WriteCentered(kit, 20, 14, FormatText("Something from the hold itself.  %d!", score));
      break;
  }
  kit.KitDelay(1500);
  return score;
}

}  // namespace

// Runs the cast, the bite, the reel and the catch in that order and returns the score. What has
// bitten is settled before the first pull, so the reel decides only whether it is landed and, for
// fish and bottles, for how much. A score of 0 comes back both for quitting and for a lost catch.
int PlayBottleFishing(TSession& s) {
  doorkit::Kit& kit = s.kit;
  // Keys typed before the stand shows are dropped; any typed once its prompt shows count.
  common::DrainKeys(kit);
  DrawScene(s);
  if (ReadOneOf(kit, " Q") == 'Q') return 0;
  BlankGameRow(kit, 14);
  bool quit = false;
  const int power = RunPowerMeter(s, 15, 26, true, quit);
  if (quit) return 0;
  const std::optional<int> drift = RunDrift(s);
  if (!drift) return 0;
  FlyCast(s, power);

  const int zone = CastZone(power, *drift);
  const TValueRange range = FishValueRange(zone);
  // Rolled even when a bottle or the bell then takes the fish's place; only LandFish uses it.
  const int value = s.random.Between(range.low, range.high);
  Bite bite = Bite::Fish;
  const std::optional<int> bottle = PickBottle(s.random, s.player.Bottles);
  // bottle is tested first, so Bite::Bottle is set only when there is a letter to give, which
  // makes the later *bottle valid.
  if (bottle && BottleBites(s.random.Between(0, 99), s.player.Luck, zone)) bite = Bite::Bottle;
  // Tested last, so the bell wins over a bottle that bit on the same cast; that bottle is not
  // handed out. Once the bell's egg is found, it does not bite again.
  if (BellInReach(power, *drift) && BellBites(s.random.Between(0, 99), s.player.Luck) &&
      !s.player.Eggs[kBellEgg - 1]) {
    bite = Bite::Bell;
  }

  WriteCentered(kit, 20, 7, "Waiting...");
  // A pause of 900 to 2099 ms, so the bite cannot be timed.
  kit.KitDelay(900 + s.random.Between(0, 1199));
  BlankGameRow(kit, 20);
  PlayTune(s, TuneBite);
  if (bite == Bite::Bottle) {
    WriteCentered(kit, 20, 14, "A tug.  Not a fish-tug.  Something that CLINKS.");
  } else if (bite == Bite::Bell) {
    WriteCentered(kit, 20, 15, "A tug like the sea itself took the line.  HEAVY.");
  } else {
    WriteCentered(kit, 20, 11, "A bite!");
  }
  kit.KitDelay(1000);

  int held = 0;
  for (int pull = 1; pull <= kPulls; ++pull) {
    if (Pull(s, pull)) ++held;
  }
  ClearRows(kit, 20, 22);
  if (held == 0) {
    if (!TryLuckSave(s)) {
      PlayTune(s, TuneLose);
      WriteCentered(kit, 20, 8, "It gets away.  The sea takes it back, unbothered.");
      kit.KitDelay(1300);
      return 0;
    }
    WriteCentered(kit, 20, 10, "Gone - no.  LUCK.  It snags on the way out.");
    kit.KitDelay(900);
    BlankGameRow(kit, 20);  // the catch's shorter line would leave this one's ends
    // A lucky save scores as a single held pull, the lowest a landed catch can have.
    held = 1;
  }

  switch (bite) {
    case Bite::Bell:
      PlayTune(s, TuneShipBell);
      WriteCentered(kit, 20, 14, "You reel in... a BELL.  Bronze.  ROYAL JAMES, cast in the rim.");
      kit.KitDelay(1600);
      // The bell goes into Pockets and is saved before the egg is announced, so it is on file
      // whatever happens in FoundEasterEgg. Its score is fixed: one held pull earns as much as
      // three.
      AddPocket(s.player, kShipsBell);
      SavePlayer(s);
      FoundEasterEgg(s, kBellEgg);
      return kBellScore;
    case Bite::Bottle:
      WriteCentered(kit, 20, 6, "A bottle.  Green glass, corked, a letter curled inside.");
      kit.KitDelay(1300);
      FoundBottle(s, *bottle);
      return BottleScore(held);
    case Bite::Fish:
      break;
  }
  return LandFish(s, zone, value, held);
}

}  // namespace island
