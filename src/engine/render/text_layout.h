// Text broken into lines for a box, ready to be measured or drawn. Lengths are in canvas units.
#pragma once

#include <glm/vec2.hpp>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/line_breaks.h"

namespace Engine {

class DrawList;
struct Glyph;

struct TextStyle {
  float Size = 36;
  float MinSize = 0;            // When above zero, the text shrinks as far as this in order to fit.
  glm::vec2 Align{0.5f, 0.5f};  // (0, 0) is the bottom left of the box, (1, 1) its top right.
  bool Wrap = true;
  float LineSpacing = 1;
  int Face = 0;                 // That of a Typeface, to prefer it to the game's own.
  bool IsOutsideInput = false;  // Typed or downloaded: a character that no font has is then no error.

  bool operator==(const TextStyle&) const = default;
};

struct TextPaint {
  Color Fill;
  Color Outline;
  float OutlineWidth = 0;  // At the style's full size; it shrinks with the text.
};

class TextLayout {
 public:
  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

  // Set with the language, for every text laid out after: where its lines may break.
  static void ChooseLanguage(const TextLanguage& language);
  static const TextLanguage& ChosenLanguage();

  // Lays the text out for a box of size `room`, either side of which may be kUnbounded. Any bytes are safe.
  void Build(std::string_view text, const TextStyle& newStyle, glm::vec2 room);

  // The extent of the lines.
  glm::vec2 Size() const { return size; }
  bool Fits() const { return fits; }
  // The size after shrinking.
  float FontSize() const { return fontSize; }
  // Where a caret behind the last character stands when the text is drawn in `box`: a rectangle of no width.
  Rect EndCaret(const Rect& box) const;

  // The glyphs of a line from left to right, as they are drawn.
  struct DrawnGlyph {
    const Glyph* Shape;
    char32_t Code;  // The first character that the glyph shows.
  };
  std::size_t LineCount() const { return lines.size(); }
  std::vector<DrawnGlyph> LineGlyphs(std::size_t line) const;
  // The characters of a line in reading order, without the spaces at which it was broken.
  std::string LineText(std::size_t line) const;
  // Whether the line was broken to fit, rather than ended by the text.
  bool IsWrapped(std::size_t line) const { return lines[line].IsWrapped; }

  // Draws the text aligned in `box`, in the list's current space.
  void Draw(DrawList& list, const Rect& box, const TextPaint& paint) const;

 private:
  // One glyph to draw, in reading order.
  struct Letter {
    const Glyph* Shape;
    char32_t Code;       // The first character of the cluster that the glyph shows.
    float Advance;       // In ems.
    glm::vec2 Offset;    // In ems, from the pen.
    std::uint8_t Level;  // Of direction: odd levels run from right to left.
    bool StartsCluster;
    BreakChance Chance;    // Of a break before it; only ever before the first glyph of a cluster.
    std::uint32_t Source;  // Where its cluster starts among the characters of the text.
  };
  // Letters [First, End), without the spaces at which the line was broken. The width is in ems.
  struct Line {
    std::size_t First, End;
    float Width;
    bool IsWrapped = false;  // The next line goes on with the same paragraph.
  };

  void Shape(std::string_view text);
  void ReportMissing(char32_t code, std::string_view text) const;
  void BreakLines(float roomWidth);
  // Breaks the letters [first, end), which hold no line feed, into lines no wider than `roomWidth` where they can be.
  void BreakParagraph(std::size_t first, std::size_t end, float roomWidth);
  void Arrange(float newFontSize, glm::vec2 room);
  // Where the letters of each line stand from left to right, when some run the other way.
  void Order();
  // The left end of a line's baseline.
  glm::vec2 Origin(std::size_t line, const Rect& box) const;
  std::size_t Drawn(std::size_t place) const { return order.empty() ? place : order[place]; }

  TextStyle style;
  std::vector<Letter> letters;
  std::u32string source;  // The characters that the letters show.
  std::vector<Line> lines;
  std::vector<std::size_t> order;  // Letters by place in their line, as drawn; empty when all run left to right.
  glm::vec2 size{};
  float fontSize = 0;
  bool fits = true;
  bool isOrphaned = false;
  bool isRightToLeft = false;  // The paragraph of the last line.
};

}  // namespace Engine
