#pragma once
// Island life between the booths: the lean-to and sleeping, One-Eyed Jim's shop, the day's
// glint, the wreck's hold, the gulls and their roost, and calling out into the wind.
#include <string>
#include <vector>

#include "island/session.h"

namespace island {

// The lean-to; true when the caller chose to sleep (the walk ends).
bool VisitCamp(TSession& s);
// The comfort lines the lean-to shows now, in order (each without its leading square).
struct TComfortLine {
  std::string Text;
  int Colour;
};
std::vector<TComfortLine> CampComforts(const TIslandPlayer& p);

void VisitJim(TSession& s);
// Region's live glint (the caller stands on it).
void CombGlint(TSession& s, int region);
// The doubloons a comb yields for a roll of 0..3.
int GlintDoubloons(const TIslandPlayer& p, int roll, bool lowTide, int region);
// The lowest-numbered bottle not yet found; -1 when all twelve are.
int LowestMissingBottle(const TIslandPlayer& p);
void DiveHold(TSession& s);
void VisitGulls(TSession& s);
void VisitRoost(TSession& s);
// The [Y] key on the walking screen.
void CallOut(TSession& s);

}  // namespace island
