/*
 * Fills in the shared double-or-nothing offer with the back lot's words, tunes and booth header,
 * then returns the score that the shared coin settles on.
 */
#include "backlot/lot/coin_flip.h"

#include "backlot/lot/booths.h"
#include "backlot/lot/screen.h"
#include "backlot/lot/tunes.h"
#include "common/double_or_nothing.h"

namespace backlot {

int CoinFlip(TSession& s, int booth, int score) {
  common::TCoinOffer offer;
  offer.Landing = "From nowhere, a coin lands spinning on the counter.  The Barker's.";
  offer.HeadsFormat = "HEADS!  The Barker's laugh, from nowhere.  %d points!";
  offer.SpinTune = TuneFlip;
  offer.HeadsTune = TuneBigHit;
  offer.TailsTune = TuneMiss;
  offer.Flips = common::TByteCounter::Saturates;
  // The session is captured by reference and the booth by value; the offer that holds them is
  // local to this call.
  offer.Backdrop = [&s, booth] { BoothHeader(s, BoothInfo(booth).ResultName); };
  return common::OfferDoubleOrNothing(s.kit, s.random, s.MusicOn, offer, s.player.CoinFlips,
                                      s.player.Nerve, score);
}

}  // namespace backlot
