#include "engine/render/text_layout.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/glyph_atlas.h"

namespace Engine {
namespace {

// In ems.
constexpr float kLineHeight = 1.2f;
constexpr float kLeading = 0.2f;        // The empty part of a line's height, which may stick out of the box.
constexpr float kBaselineDrop = 0.35f;  // Below the middle of the line, which centres capitals and digits.

constexpr float kTolerance = 0.01f;  // Canvas units, so that a text always fits a box of its own measure.
constexpr float kLargestGlyph = 256;
constexpr float kLargestShiftedGlyph = 28;  // Pixels. Larger letters look evenly spaced on whole pixels.

constexpr std::u32string_view kNeverFirst = U"，。、！？；：）》」』】”’…％,.!?;:)]%";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘([";

bool IsIdeographic(char32_t code) {
  return (code >= 0x2E80 && code <= 0xD7AF) || (code >= 0xF900 && code <= 0xFAFF) ||
         (code >= 0xFF00 && code <= 0xFFEF) || (code >= 0x20000 && code <= 0x3FFFF);
}

bool IsInvisible(char32_t code) {
  return code < U' ' || (code >= 0x7F && code < 0xA0) || (code >= 0x200B && code <= 0x200F) || code == 0xFE0F ||
         code == 0xFEFF;
}

bool MayBreak(char32_t before, char32_t after) {
  if (before == U' ') return true;
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  const bool isHyphen = before == U'-' && after >= U'A';  // As opposed to a minus sign.
  return isHyphen || before == U'…' || IsIdeographic(before) || IsIdeographic(after);
}

// How the glyphs of a text meet the screen's pixels.
struct Raster {
  float PixelsPerUnit;
  bool IsExact;  // One pixel of a glyph is one pixel of the screen.
};

// A scaled text takes the nearest of a few sizes, so that an animation doesn't fill the atlas with every size it
// passes.
Raster RasterFor(const Affine& toScreen, float fontSize) {
  constexpr float kSizesPerDoubling = 3;
  constexpr float kSlack = 1e-3f;
  const float plain = Camera::PixelsPerCanvasUnit();
  const float scale = std::max(glm::length(toScreen.x), glm::length(toScreen.y));
  const float step = std::exp2(std::round(std::log2(scale / plain) * kSizesPerDoubling) / kSizesPerDoubling);
  const float pixelsPerUnit = std::min(plain * step, kLargestGlyph / fontSize);
  const float error = glm::distance(toScreen.x, {pixelsPerUnit, 0}) + glm::distance(toScreen.y, {0, pixelsPerUnit});
  return {pixelsPerUnit, error < kSlack * pixelsPerUnit};
}

}  // namespace

void TextLayout::Build(std::string_view text, const TextStyle& newStyle, glm::vec2 room) {
  style = newStyle;
  letters.clear();
  for (std::string_view rest = text; !rest.empty();) {
    char32_t code = Utf8::Take(rest);
    if (code == U'\t') code = U' ';
    if (code != U'\n' && IsInvisible(code)) continue;
    const Glyph& glyph = Font::Get().GlyphOf(code == U'\n' ? U' ' : code, style.Face);
    if (glyph.IsMissing && !style.IsOutsideInput) {
      Log::Error("No font has the character U+{:04X} of \"{}\"", static_cast<unsigned>(code), text);
    }
    letters.push_back({&glyph, code});
  }

  Arrange(style.Size, room);
  while (!fits && style.MinSize > 0 && fontSize > style.MinSize) Arrange(std::max(style.MinSize, fontSize - 1), room);
}

void TextLayout::Arrange(float newFontSize, glm::vec2 room) {
  fontSize = newFontSize;
  fits = true;
  BreakLines(style.Wrap ? (room.x + kTolerance) / fontSize : kUnbounded);
  size = {0, fontSize * kLineHeight * (1 + (lines.size() - 1) * style.LineSpacing)};
  for (const Line& line : lines) size.x = std::max(size.x, line.Width * fontSize);
  const bool isInside = size.x <= room.x + 2 * kTolerance && size.y - kLeading * fontSize <= room.y + kTolerance;
  fits = letters.empty() || (fits && isInside);
}

void TextLayout::BreakLines(float roomWidth) {
  lines.clear();
  Line line{0, 0, 0};
  Line upToBreak = line;  // The line as it would be if it ended at its last chance to.
  std::size_t afterBreak = 0;
  float pen = 0;
  const auto startLineAt = [&](std::size_t first) {
    line = upToBreak = {first, first, 0};
    pen = 0;
    return first;
  };

  for (std::size_t i = 0; i < letters.size();) {
    const auto [shape, code] = letters[i];
    if (code == U'\n') {
      lines.push_back(line);
      i = startLineAt(i + 1);
      continue;
    }
    if (code != U' ' && line.End > line.First) {
      if (MayBreak(letters[i - 1].Code, code)) {
        upToBreak = line;
        afterBreak = i;
      }
      if (pen + shape->Advance > roomWidth) {
        const bool splitsWord = upToBreak.End == upToBreak.First;
        if (splitsWord && !style.IsOutsideInput) fits = false;
        lines.push_back(splitsWord ? line : upToBreak);
        i = startLineAt(splitsWord ? i : afterBreak);
        continue;
      }
    }
    pen += shape->Advance;
    ++i;
    if (code != U' ' || !style.Wrap) line = {line.First, i, pen};
  }
  lines.push_back(line);
}

glm::vec2 TextLayout::Origin(std::size_t line, const Rect& box) const {
  const glm::vec2 extent(lines[line].Width * fontSize, size.y);
  const glm::vec2 corner = box.min + (box.size - extent) * style.Align;
  return {corner.x, corner.y + size.y - fontSize * (kLineHeight * (0.5f + line * style.LineSpacing) + kBaselineDrop)};
}

Rect TextLayout::EndCaret(const Rect& box) const {
  if (lines.empty()) return {box.min};
  glm::vec2 middle = Origin(lines.size() - 1, box) + glm::vec2(0, kBaselineDrop * fontSize);
  for (std::size_t i = lines.back().First; i < letters.size(); ++i) middle.x += letters[i].Shape->Advance * fontSize;
  return {{middle.x, middle.y - fontSize / 2}, {0, fontSize}};
}

void TextLayout::Draw(DrawList& list, const Rect& box, const TextPaint& paint) const {
  const auto [pixelsPerUnit, isExact] = RasterFor(list.ToScreen(), fontSize);
  const float pixelSize = fontSize * pixelsPerUnit;
  if (letters.empty() || !(pixelSize >= 1)) return;
  const float shifts = pixelSize <= kLargestShiftedGlyph ? GlyphAtlas::kStepsPerPixel : 1;
  GlyphAtlas& atlas = list.Glyphs();

  const auto drawPass = [&](Color colour, float outline) {
    for (std::size_t row = 0; row < lines.size(); ++row) {
      glm::vec2 pen = Origin(row, box);
      for (std::size_t i = lines[row].First; i < lines[row].End; ++i) {
        const Glyph& glyph = *letters[i].Shape;
        glm::vec2 place = pen;
        float shift = 0;
        if (isExact) {
          const glm::vec2 pixel = list.ToScreen().Point(pen);
          const float x = IsIdeographic(letters[i].Code) ? std::round(pixel.x) : std::round(pixel.x * shifts) / shifts;
          shift = x - std::floor(x);
          place += (glm::vec2(x - shift, std::round(pixel.y)) - pixel) / pixelsPerUnit;
        }
        pen.x += glyph.Advance * fontSize;
        const auto& [texels, extent] = atlas.EntryOf(glyph, pixelSize, outline, shift);
        if (texels.size.x == 0) continue;
        list.QueueQuad({place + extent.min / pixelsPerUnit, extent.size / pixelsPerUnit}, texels);
      }
    }
    list.AddQueued(&atlas.Page(), {colour});
  };

  if (paint.OutlineWidth > 0) drawPass(paint.Outline, paint.OutlineWidth * pixelSize / style.Size);
  drawPass(paint.Fill, 0);
}

}  // namespace Engine
