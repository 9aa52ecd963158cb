#include "island/shell/tour.h"

#include "island/files/player_rules.h"
#include "island/shell/calendar.h"

namespace island {

void SetUpTour(TSession& s) {
  s.PlayerSlot = -1;
  TIslandPlayer& p = s.player;
  p = TIslandPlayer{};
  p.Name = "The Sysop (tour)";
  p.FirstDate = IslandDate(s);
  p.LastDate = p.FirstDate;
  p.DaysPlayed = 1;
  p.Relit.fill(1);
  p.RockslideShifted = 1;
  p.RoostFound = 0;
  p.Charm = 5;
  p.Nerve = 5;
  p.Luck = 5;
  p.Salt = 6;
  p.CoinFlips = 1;
  p.Doubloons = 120;
  p.Act = 2;
  p.ManorOpen = 1;
  p.NextStory = 1;
  p.Wins[0] = 12;
  for (int flag : {kArrived, kGullsMessage, kActTwoBegun, kStrikerRelit}) SetStory(p, flag);
  p.RegionX = kStrandRegionX;
  p.RegionY = kStrandRegionY;
  p.PosX = kStrandPosX;
  p.PosY = kStrandPosY;
  s.config.Tickets = 99;
  // What the milestone check gives these values: the tide chart at SALT 3, the work lights
  // with six booths relit.
  AddPocket(p, kTideChart);
  AddPocket(p, kWorkLights);
}

}  // namespace island
