#pragma once
// Code page 437, the PC character set the games draw with, and the filter that shows the kit's
// output on a UTF-8 terminal (the local console on Linux, and the tests' virtual screen).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace doorkit {

// The Unicode code point a PC screen shows for each byte, the glyphs of 1-31 and 127 included.
// Byte 0 has no glyph and maps to 0.
char32_t Cp437ToUnicode(uint8_t byte);
// The byte's glyph as UTF-8 (byte 0 gives an empty string).
std::string Cp437ToUtf8(uint8_t byte);
// The byte whose glyph is this code point, if code page 437 has one.
std::optional<uint8_t> UnicodeToCp437(char32_t codePoint);
// Appends a code point as UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

// Turns the kit's output stream (code page 437 text with ANSI sequences) into UTF-8 for a
// terminal, chunk by chunk: a sequence split across chunks is kept until it is whole.
//  - ESC [ parameters final-byte, and ESC with one following character, pass through untouched;
//    ESC P, X, ], ^ and _ open strings a terminal would swallow until their end, so those two
//    bytes are dropped, as is an ESC [ broken by a byte that cannot be part of it.
//  - ANSI music, ESC [ | ... byte 14, is removed whole and its inner text given to the
//    music callback, if any.
//  - CR, LF and BS stay control characters; NUL is dropped, as BBS terminals ignore it; every
//    other byte becomes its code page 437 glyph.
class Cp437ConsoleFilter {
 public:
  using MusicCallback = std::function<void(std::string_view music)>;

  explicit Cp437ConsoleFilter(MusicCallback onMusic = {}) : onMusic_(std::move(onMusic)) {}

  void SetMusicCallback(MusicCallback onMusic) { onMusic_ = std::move(onMusic); }
  // Appends the translation of one chunk to out.
  void Feed(std::string_view chunk, std::string& out);
  std::string Feed(std::string_view chunk);
  std::string Filter(std::string_view chunk) { return Feed(chunk); }
  // Inside a sequence that has not ended yet.
  bool Pending() const { return state_ != State::Text; }
  void Reset();

 private:
  enum class State { Text, Escape, Csi, Music };
  void Take(uint8_t byte, std::string& out);

  MusicCallback onMusic_;
  State state_ = State::Text;
  std::string held_;  // the sequence so far, or the music text
};

}  // namespace doorkit
