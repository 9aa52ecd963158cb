#pragma once
// The two words a caller can type at the back-lot menu: LIZARD (the poem) and ENCORE (the
// calliope).
#include <string>

#include "backlot/shell/session.h"

namespace backlot {

inline constexpr size_t kTypedWordLength = 6;

// A key that is no command: a letter joins the last six typed (then LIZARD or ENCORE plays its
// scene); anything else clears them.
void TypeLetter(TSession& s, char key);
// The pure half of it: the new window and which word, if any, it completed.
enum class Word { None, Lizard, Encore };
Word AddToWindow(std::string& window, char key);

void PoemScene(TSession& s);
void CalliopeScene(TSession& s);

}  // namespace backlot
