/*
 * Puts a caller's text on the screen through KitWriteLiteral, while the fixed wording and padding
 * around it go through KitWrite.
 */
#include "common/name_text.h"

#include <algorithm>
#include <string>

#include "common/screen_kit.h"
#include "common/text.h"

namespace common {

void WriteNameAt(doorkit::Kit& kit, int column, int row, int colour, std::string_view name,
                 int width) {
  const std::string_view cut = name.substr(0, static_cast<size_t>(width));
  kit.KitGotoXY(column, row);
  kit.KitTextAttr(colour);
  kit.KitWriteLiteral(cut);
  // The blanks wipe what a longer name left in the same field.
  kit.KitWrite(std::string(static_cast<size_t>(width) - cut.size(), ' '));
}

void WriteCenteredWithName(doorkit::Kit& kit, int row, int colour, std::string_view before,
                           std::string_view name, std::string_view after, int room) {
  // With room 80, a 12-byte before and a 3-byte after leave 65 bytes for the name; when the fixed
  // parts alone exceed room, the name is cut to nothing.
  const int left = room - static_cast<int>(before.size() + after.size());
  const std::string shown = Printable(name, static_cast<size_t>(std::max(left, 0)));
  const std::string whole = std::string(before) + shown + std::string(after);
  WriteAt(kit, CenteredColumn(whole), row, colour, before);
  kit.KitWriteLiteral(shown);
  kit.KitWrite(after);
}

}  // namespace common
