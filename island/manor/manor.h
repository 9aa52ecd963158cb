#pragma once
// The Manor and the season's end: the troupe's stories and the wagons, the Manor door, THE
// GAUNTLET against the house, the accounting, the endings, the departure, the final question,
// the hero row and the camp epilogue.
#include <string_view>

#include "island/session.h"

namespace island {

// Troupe story NextStory (one an island day; every visit in tour mode), then the next is due.
void TellTroupeStory(TSession& s);
// Clears the screen: the show's heading, "story n of 8", the headline and subtitle, a rule.
void DrawStoryHeader(TSession& s, int n, std::string_view headline, std::string_view subtitle,
                     int colour);
// The troupe at home between stories (and the empty wagons once the season is finished).
void VisitWinterQuarters(TSession& s);

// The Manor door tile: the closing message, the locked door, or the welcome and the Gauntlet,
// and on a win the whole season's end.
void VisitManor(TSession& s);
void ShowManorWelcome(TSession& s);
// Three tickets, the three games, the reckoning; true when the house was beaten.
bool RunGauntlet(TSession& s);
int GauntletStrike(TSession& s);
int GauntletShell(TSession& s);
int GauntletRace(TSession& s);
// The offers the caller's stats open; 1..3 as chosen.
int ChooseOffer(TSession& s);
// The season is won: finished with the ending, the keys, the camp to wake at; saved at once.
void FinishSeason(TSession& s, int ending);
void ShowEnding(TSession& s, int ending);
void ShowGulls(TSession& s);
void ShowDeparture(TSession& s);
// The final question, asked once: the mark left for later castaways, saved with its answer.
void AskWhatYouLeave(TSession& s);
void ShowCampEpilogue(TSession& s);
// A finished season whose final question or hero row went missing (the caller left before
// them): the question again, then the row. Nothing otherwise.
void ResumeSeasonEnd(TSession& s);

}  // namespace island
