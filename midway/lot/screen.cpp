/*
 * Wraps shared screen and tune helpers with the session's own kit, eggs and music setting, so
 * callers need not pass those themselves.
 */
#include "midway/lot/screen.h"

#include <array>
#include <string>

#include "common/egg_shelf.h"
#include "common/music.h"
#include "common/screen_kit.h"
#include "midway/files/player_file.h"
#include "midway/lot/player_rules.h"

namespace midway {
namespace {

// AwardEgg takes its glyph from kEggGlyphTable, so both tables must hold the same pairs for the
// shelf to match its screen.
constexpr std::array<common::EggGlyph, kEggs> kEggGlyphs = {{
    {3, 12}, {15, 14}, {233, 11}, {235, 13}, {21, 15}, {236, 9}}};

}  // namespace

void DrawEggShelf(TSession& s) { common::DrawEggShelf(s.kit, kEggGlyphs, s.player.EggFound); }

void BoothHeader(TSession& s, std::string_view title) {
  using common::Glyph;
  s.kit.KitClearScreen();
  common::WriteCentered(s.kit, 1, 14, Glyph(15) + " " + std::string(title) + " " + Glyph(15));
  common::WriteAt(s.kit, 2, 2, 8, common::Repeat(196, 78));
  // Written over the line just drawn, so it must come second.
  common::WriteAt(s.kit, 2, 2, 3, " tickets left today: " + std::to_string(TicketsLeft(s)) + " ");
  DrawEggShelf(s);
}

void PlayTune(TSession& s, const char* tune) { common::PlayTune(s.kit, s.MusicOn, tune); }

}  // namespace midway
