#pragma once
// Sideshow Alley (booth 6): the wagons' story, one scene a night, told by Marguerite, Otto and
// Callie after hours; once it is complete, a free reading every visit.
#include <string>

#include "backlot/files/player_record.h"
#include "backlot/shell/session.h"

namespace backlot {

inline constexpr uint8_t kStoryComplete = 10;  // the visit that completes the story
inline constexpr uint8_t kLastStoryVisit = 250;

// One visit to booth 6 from the menu: the dark wagons when tonight's scene has been seen
// (nothing taken), else the ticket (or a free ride) and tonight's scene.
void PlaySideshow(TSession& s);
// The scene StoryVisit names, with its effects; the visit is recorded and saved before the
// scene waits for its key.
void SideshowStory(TSession& s);
void ShowDarkWagons(TSession& s);
// The free reading's hint: the first secret still missing.
std::string FreeReadingHint(const TBacklotPlayer& player);

}  // namespace backlot
