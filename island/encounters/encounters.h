#pragma once
// The island's scenes outside the booths: the lighthouse keeper, the warm pool, the wreck of the
// Royal James, Song Hollow, and the answers to words called out to sea.
#include "island/session.h"

namespace island {

void VisitKeeper(TSession& s);
void VisitWarmPool(TSession& s);
void VisitWreck(TSession& s);
void VisitSongHollow(TSession& s);
// GULL or GULLS called out: the gulls' answer, egg 2.
void AnswerGulls(TSession& s);
// LIZARD called out: the third poem, egg 1.
void ShowPicklesLastWord(TSession& s);
// The three seasons' poem told whole (after the trilogy check has marked it).
void ShowPoemTrilogy(TSession& s);

}  // namespace island
