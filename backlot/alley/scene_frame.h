#pragma once
// The pieces every wagon scene is drawn with.
#include <initializer_list>

#include "backlot/shell/session.h"

namespace backlot {

struct TSceneLine {
  int Row;
  int Colour;
  const char* Text;
};

// Clears the screen: the alley's title, the visit's number, the speaker and subtitle, the rule.
void SceneFrame(TSession& s, const char* speaker, const char* subtitle, int colour);
// Lines at column 4.
void SceneLines(TSession& s, std::initializer_list<TSceneLine> lines);
// "[1] " and "[2] " with the options at (6,17) and (6,18); keys until 1 or 2.
int SceneChoice(TSession& s, const char* first, const char* second);
// After the scene: StoryVisit one on (up to 250), tonight's date while the story runs, the
// play (and the alley's one win once the story is complete); saved.
void RecordStoryVisit(TSession& s);

}  // namespace backlot
