// Text broken into lines for a box, ready to be measured or drawn. Lengths are in canvas units.
#pragma once

#include <glm/vec2.hpp>

#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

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

  // Lays the text out for a box of size `room`, either side of which may be kUnbounded. Any bytes are safe.
  void Build(std::string_view text, const TextStyle& newStyle, glm::vec2 room);

  // The extent of the lines.
  glm::vec2 Size() const { return size; }
  bool Fits() const { return fits; }
  // The size after shrinking.
  float FontSize() const { return fontSize; }
  // Where a caret behind the last character stands when the text is drawn in `box`: a rectangle of no width.
  Rect EndCaret(const Rect& box) const;

  // Draws the text aligned in `box`, in the list's current space.
  void Draw(DrawList& list, const Rect& box, const TextPaint& paint) const;

 private:
  struct Letter {
    const Glyph* Shape;
    char32_t Code;
  };
  // Letters [First, End), without the spaces at which the line was broken. The width is in ems.
  struct Line {
    std::size_t First, End;
    float Width;
  };

  void BreakLines(float roomWidth);
  void Arrange(float newFontSize, glm::vec2 room);
  // The left end of a line's baseline.
  glm::vec2 Origin(std::size_t line, const Rect& box) const;

  TextStyle style;
  std::vector<Letter> letters;
  std::vector<Line> lines;
  glm::vec2 size{};
  float fontSize = 0;
  bool fits = true;
};

}  // namespace Engine
