/*
 * Holds the Manor's arithmetic and wording apart from its screens: scores, the house's draw, the
 * gates on the offers and the epilogue text. Nothing here draws, saves or changes the player's
 * record. HouseTotal advances the random source it is given and AppendPhrase extends its caller's
 * string; the rest only return values.
 */
#include "island/manor/manor_rules.h"

#include <algorithm>

#include "island/files/player_rules.h"
#include "island/files/record_names.h"
#include "island/games/striker_rules.h"
#include "island/map/regions.h"

namespace island {

int32_t HouseTotal(const TConfig& config, common::Random& random) {
  // Between draws over the whole 32-bit range without forming HOUSEMAX - HOUSEMIN in 32 bits.
  return random.Between(config.HouseMin, std::max(config.HouseMax, config.HouseMin));
}

int GauntletStrikeScore(int power) { return std::max(SwingCounts(power), 10); }

// With crab 2 picked at 30, the others at 40, 25 and 28 and crab 1 the winner, two crabs are
// behind: 10 + 25 + 25 = 60. That is the most a lost race pays, as the winner is never behind;
// with no winner all three can be, for 85. A level crab adds nothing.
int GauntletRaceScore(int picked, const std::array<int, 4>& position, int winner) {
  if (winner == picked) return 100;
  int score = 10;
  for (int crab = 1; crab <= 4; ++crab) {
    if (crab != picked &&
        position[static_cast<size_t>(crab - 1)] < position[static_cast<size_t>(picked - 1)]) {
      score += 25;
    }
  }
  return score;
}

bool OfferOpen(const TIslandPlayer& p, int offer) {
  switch (offer) {
    case 1:
      return true;
    case 2:
      return p.Nerve >= 5;
    case 3:
      return p.Salt >= 6;
    default:
      return false;
  }
}

int StoryRegion(int n) {
  constexpr std::array<int, kStoryCount> kRegionsOfStories = {
      kWinterQuarters, kGullRocks, kSongHollow, kWinterQuarters,
      kWinterQuarters, kGullRocks, kSongHollow, kWinterQuarters};
  // The range is tested before the array is read; any other n gives -1.
  return n >= 1 && n <= kStoryCount ? kRegionsOfStories[static_cast<size_t>(n - 1)] : -1;
}

void AppendPhrase(std::string& text, std::string_view phrase) {
  if (!text.empty()) text += "  ";
  text += phrase;
}

std::string CampEpilogueText(const TIslandPlayer& p) {
  struct Thing {
    int item;
    std::string_view phrase;
  };
  constexpr std::array<Thing, 7> kThings = {{
      {kDriftwoodChair, "The three-legged chair."},
      {kDriftwoodPole, "The pole against the post."},
      {kTideChart, "The tide chart in your own hand."},
      {kReedOrgan, "The reed organ."},
      {kWindChimes, "The chimes, playing."},
      {kShipsBell, "The ship's bell on its post."},
      {kWorkLights, "The string of work lights, ON."},
  }};
  std::string text = "the lean-to that became a place.";
  for (const Thing& thing : kThings) {
    if (HasPocket(p, thing.item)) AppendPhrase(text, thing.phrase);
  }
  // Guards the index into kCampFlagNames: 0 or anything above 6 gets the bare mast.
  if (p.CampFlag >= 1 && p.CampFlag <= 6) {
    AppendPhrase(text, std::string(kCampFlagNames[p.CampFlag]) + " on a driftwood mast.");
  } else {
    AppendPhrase(text, "A driftwood mast, bare, saving a place for a flag.");
  }
  return text;
}

std::vector<std::string> WrapLines(std::string_view text, int firstRow) {
  std::vector<std::string> lines;
  std::string rest(text);
  // A first row of 6 leaves room for four lines, 6 to 9; one past 9 gives none.
  for (int row = firstRow; !rest.empty() && row <= 9; ++row) {
    if (rest.size() <= 72) {
      lines.push_back(rest);
      rest.clear();
      break;
    }
    // Positions are 1-based: a space at position k is rest[k - 1]; the line is what precedes it.
    size_t cut = 39;
    // Searches backwards for the longest line that ends at a space: a space at position 60 gives a
    // line of 59 characters.
    for (size_t k = 72; k >= 41; --k) {
      if (rest[k - 1] == ' ') {
        cut = k - 1;
        break;
      }
    }
    lines.push_back(rest.substr(0, cut));
    // Skips the whole run of spaces at the break, so the double space AppendPhrase puts between
    // phrases never starts a line.
    const size_t next = rest.find_first_not_of(' ', cut);
    rest = next == std::string::npos ? std::string() : rest.substr(next);
  }
  return lines;
}

}  // namespace island
