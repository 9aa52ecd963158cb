#pragma once
// Checks of one line on a decoded screen: a text centred on its row, or standing at a column,
// in its colour.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/virtual_screen.h"

namespace backlot {

// Cells a UTF-8 text fills: one per code point.
inline int Cells(std::string_view utf8) {
  int cells = 0;
  for (char c : utf8) cells += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return cells;
}

// The text at (column, row), every character of it in the colour (blanks are not checked).
inline ::testing::AssertionResult ShowsAt(const testsupport::VirtualScreen& s, int column, int row,
                                          int colour, std::string_view utf8) {
  const int n = Cells(utf8);
  const std::string there = s.Text(column, row, n);
  if (there != utf8) {
    return ::testing::AssertionFailure()
           << "row " << row << " at " << column << " shows \"" << there << "\", not \"" << utf8
           << "\"; the row: \"" << s.Row(row) << "\"";
  }
  for (int i = 0; i < n; ++i) {
    if (s.Text(column + i, row, 1) == " ") continue;
    if (s.Fg(column + i, row) != colour) {
      return ::testing::AssertionFailure()
             << "row " << row << " column " << column + i << " in colour " << s.Fg(column + i, row)
             << ", not " << colour;
    }
  }
  return ::testing::AssertionSuccess();
}

// Centred as WriteCentered puts it: from column (80 - length) div 2 + 1.
inline ::testing::AssertionResult Centered(const testsupport::VirtualScreen& s, int row, int colour,
                                           std::string_view utf8) {
  return ShowsAt(s, (80 - Cells(utf8)) / 2 + 1, row, colour, utf8);
}

// The first column of a row that is not blank (0 when the row is empty).
inline int FirstColumn(const testsupport::VirtualScreen& s, int row) {
  for (int column = 1; column <= 80; ++column) {
    if (s.Text(column, row, 1) != " ") return column;
  }
  return 0;
}

// The key prompt on its row.
inline ::testing::AssertionResult PromptsOn(const testsupport::VirtualScreen& s, int row) {
  return Centered(s, row, 8, "- press any key -");
}

// A title between two CP437 character 15s, centred.
inline std::string TitledText(std::string_view title) {
  return "\u263C " + std::string(title) + " \u263C";
}

}  // namespace backlot
