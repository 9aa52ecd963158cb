/*
 * Fills a fixed-width column with a name: the cut name is written literally, then blanks make up
 * the width, so Ann at width 5 gets two.
 */
#include "midway/board_text.h"

#include <string>

namespace midway {

void WriteNameAt(doorkit::Kit& kit, int column, int row, int colour, std::string_view name,
                 int width) {
  const std::string_view cut = name.substr(0, static_cast<size_t>(width));
  kit.KitGotoXY(column, row);
  kit.KitTextAttr(colour);
  kit.KitWriteLiteral(cut);
  kit.KitWrite(std::string(static_cast<size_t>(width) - cut.size(), ' '));
}

}  // namespace midway
