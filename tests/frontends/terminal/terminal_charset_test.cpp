// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/terminal_charset.h"

#include <gtest/gtest.h>

#include <string>

#include "frontends/terminal/frame_encoder.h"
#include "text/codec.h"

namespace nivoru {
namespace {

// xterm's acsc.
constexpr const char* kXtermAcsc = "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";

unsigned char code(char32_t codePoint) { return *cp437Of(codePoint); }

struct GlyphCase {
  const char* codeset;
  const char* acsc;
  char32_t codePoint;
  std::string bytes;
  bool lineDrawing;
};

TEST(TerminalCharsetTest, GlyphsOutsideUtf8) {
  const GlyphCase cases[] = {
      // Lines and shades in the terminal's own set, double lines as single ones.
      {"ANSI_X3.4-1968", kXtermAcsc, U'─', "q", true},
      {"ANSI_X3.4-1968", kXtermAcsc, U'╔', "l", true},
      {"ANSI_X3.4-1968", kXtermAcsc, U'┼', "n", true},
      {"ISO-8859-1", kXtermAcsc, U'│', "x", true},
      {"ISO-8859-1", kXtermAcsc, U'▒', "a", true},
      // A terminal whose acsc has a character of its own for a line.
      {"ISO-8859-1", "q-x|", U'─', "-", true},
      // No acsc, or none for that line: the ASCII stand-in, outside the set.
      {"ANSI_X3.4-1968", "", U'─', "-", false},
      {"ANSI_X3.4-1968", kXtermAcsc, U'█', "#", false},
      // Arrows as ASCII; accents in the locale's own set where it has them, else left out.
      {"ISO-8859-1", kXtermAcsc, U'►', ">", false},
      {"ANSI_X3.4-1968", kXtermAcsc, U'↓', "v", false},
      {"ISO-8859-1", kXtermAcsc, U'ó', "\xf3", false},
      {"ISO-8859-1", kXtermAcsc, U'ª', "\xaa", false},
      {"ANSI_X3.4-1968", kXtermAcsc, U'ó', "o", false},
      {"ANSI_X3.4-1968", kXtermAcsc, U'ñ', "n", false},
      // UTF-8 sends every character as it is, the lines too.
      {"UTF-8", kXtermAcsc, U'─', "─", false},
      {"UTF-8", kXtermAcsc, U'►', "►", false},
  };
  for (const GlyphCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.codeset << " U+" << std::hex << int(c.codePoint));
    const CharacterSet set(c.codeset, c.acsc);
    EXPECT_EQ(set.glyphBytes()[code(c.codePoint)], c.bytes);
    EXPECT_EQ(set.lineDrawingGlyphs()[code(c.codePoint)], c.lineDrawing);
  }
}

TerminalStrings withLineDrawing(const char* reset) {
  TerminalStrings s;
  s.cursorAddress = "\x1b[%i%p1%d;%p2%dH";
  s.resetAttributes = reset;
  s.clearScreen = "\x1b[H\x1b[2J";
  s.enterLineDrawing = "\x1b(0";
  s.leaveLineDrawing = "\x1b(B";
  return s;
}

Frame rowOf(std::u32string_view text) {
  Frame frame{};
  for (std::size_t i = 0; i < text.size(); ++i) frame[i] = {code(text[i]), 7};
  return frame;
}

// The set is entered once for a run of lines (blanks included) and left before other text,
// and a new frame after forget() leaves it first unless sgr0 does that.
TEST(TerminalCharsetTest, TheEncoderEntersTheLineDrawingSetForRunsOfLines) {
  const CharacterSet ascii("ANSI_X3.4-1968", kXtermAcsc);
  FrameEncoder encoder(withLineDrawing("\x1b[m"), ascii.glyphBytes(), ascii.lineDrawingGlyphs());
  const std::string first = encoder.encode(rowOf(U"┌─ ─┐ab│"));
  EXPECT_NE(first.find("\x1b(0lq qk\x1b(Bab\x1b(0x"), std::string::npos) << first;
  encoder.forget();
  const std::string again = encoder.encode(rowOf(U"ab┌"));
  EXPECT_NE(again.find("\x1b(Bab\x1b(0l"), std::string::npos) << again;
  // Where sgr0 leaves the set (xterm's holds ESC ( B), the clear says so already.
  FrameEncoder xterm(withLineDrawing("\x1b(B\x1b[m"), ascii.glyphBytes(),
                     ascii.lineDrawingGlyphs());
  xterm.forget();
  const std::string clear = xterm.encode(rowOf(U"ab┌"));
  EXPECT_EQ(clear.find("\x1b(Bab"), std::string::npos) << clear;
  EXPECT_NE(clear.find("ab\x1b(0l"), std::string::npos) << clear;
  // UTF-8 never touches the set.
  const CharacterSet utf8("UTF-8", kXtermAcsc);
  FrameEncoder plain(withLineDrawing("\x1b[m"), utf8.glyphBytes(), utf8.lineDrawingGlyphs());
  plain.forget();
  const std::string lines = plain.encode(rowOf(U"┌─┐ab"));
  EXPECT_EQ(lines.find("\x1b(0"), std::string::npos) << lines;
  EXPECT_EQ(lines.find("\x1b(B"), std::string::npos) << lines;
  EXPECT_NE(lines.find("┌─┐ab"), std::string::npos);
}

}  // namespace
}  // namespace nivoru
