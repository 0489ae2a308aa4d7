#include "engine/render/text_layout.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/utf8.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/line_breaks.h"
#include "engine/render/text_direction.h"
#include "engine/render/text_shaper.h"

namespace Engine {
namespace {

// In ems.
constexpr float kLineHeight = 1.2f;
constexpr float kLeading = 0.2f;        // The empty part of a line's height, which may stick out of the box.
constexpr float kBaselineDrop = 0.35f;  // Below the middle of the line, which centres capitals and digits.

constexpr float kTolerance = 0.01f;  // Canvas units, so that a text always fits a box of its own measure.
constexpr float kLargestGlyph = 256;
constexpr float kLargestShiftedGlyph = 28;  // Pixels. Larger letters look evenly spaced on whole pixels.

constexpr char32_t kEmojiSelector = 0xFE0F;
constexpr int kNoFace = -1;

bool IsIdeographic(char32_t code) {
  return (code >= 0x2E80 && code <= 0xD7AF) || (code >= 0xF900 && code <= 0xFAFF) ||
         (code >= 0xFF00 && code <= 0xFFEF) || (code >= 0x20000 && code <= 0x3FFFF);
}

bool IsInvisible(char32_t code) {
  return code < U' ' || (code >= 0x7F && code < 0xA0) || (code >= 0x200B && code <= 0x200F) || code == 0xFE0F ||
         code == 0xFEFF;
}

// Characters that join their neighbours into one cluster and draw nothing themselves.
bool IsJoiner(char32_t code) { return code == 0x200C || code == 0x200D || code == 0xFE0E || code == kEmojiSelector; }

// What counts towards the characters of a line: neither a space nor punctuation that clings to its neighbour.
bool IsCharacter(char32_t code) { return code != U' ' && code != U'\n' && !IsClingingPunctuation(code); }

// What a layout reuses from one text to the next.
struct Scratch {
  std::u32string Codes;
  std::vector<std::uint8_t> Levels;
  std::vector<const Glyph*> Glyphs;
  std::vector<std::uint8_t> Breaks;
  std::unordered_set<char32_t> ReportedOutside;  // Each missing character of outside text is reported once.
};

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
  Shape(text);

  Arrange(style.Size, room);
  // A smaller size may leave no character alone on a line; if none does, the first size that fits is kept.
  std::optional<float> firstFitting;
  while ((!fits || isOrphaned) && style.MinSize > 0 && fontSize > style.MinSize) {
    if (fits && !firstFitting) firstFitting = fontSize;
    Arrange(std::max(style.MinSize, fontSize - 1), room);
  }
  if (isOrphaned && firstFitting && *firstFitting != fontSize) Arrange(*firstFitting, room);
}

void TextLayout::Shape(std::string_view text) {
  Font& font = Font::Get();
  std::u32string& codes = PerRun<Scratch>().Codes;
  codes.clear();
  for (std::string_view rest = text; !rest.empty();) {
    char32_t code = Utf8::Take(rest);
    if (code == U'\t') code = U' ';
    if (code == U'\n' || !IsInvisible(code) || IsJoiner(code)) codes.push_back(code);
  }

  std::vector<std::uint8_t>& levels = PerRun<Scratch>().Levels;
  levels.assign(codes.size(), 0);
  isRightToLeft = false;
  if (TextDirection::HasRightToLeft(codes)) {
    for (std::size_t first = 0; first < codes.size();) {
      const std::size_t end = std::min(codes.size(), codes.find(U'\n', first));
      const auto paragraph = TextDirection::Levels(std::u32string_view(codes).substr(first, end - first));
      std::ranges::copy(paragraph.Levels, levels.begin() + static_cast<std::ptrdiff_t>(first));
      isRightToLeft = paragraph.IsRightToLeft;
      first = end + 1;
    }
  }

  // The face of each character: a mark or joiner stays with the shaped letter before it, so that they make one
  // cluster.
  std::vector<const Glyph*>& glyphs = PerRun<Scratch>().Glyphs;
  glyphs.assign(codes.size(), nullptr);
  const auto faceAt = [&](std::size_t i) { return glyphs[i] ? glyphs[i]->Face : kNoFace; };
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const char32_t code = codes[i] == U'\n' ? U' ' : codes[i];
    const bool asEmoji = i + 1 < codes.size() && codes[i + 1] == kEmojiSelector;
    const int before = i > 0 ? faceAt(i - 1) : kNoFace;
    const bool joinsBefore = before != kNoFace && font.IsShaped(before) && code != U' ';
    if (joinsBefore && IsJoiner(code)) {
      glyphs[i] = glyphs[i - 1];
      continue;
    }
    if (IsJoiner(code)) continue;
    const Glyph& glyph = font.GlyphOf(code, style.Face, asEmoji);
    const bool staysBefore =
        joinsBefore && glyph.Face != before && (glyph.IsMissing || Utf8::IsMark(code)) && font.Has(before, code);
    glyphs[i] = staysBefore ? glyphs[i - 1] : &glyph;
    // A bracket running from right to left is drawn as its twin; the shaper does so itself for the faces it shapes.
    if ((levels[i] & 1) && !font.IsShaped(glyphs[i]->Face)) {
      if (const char32_t twin = TextDirection::Mirrored(code); twin != code) {
        codes[i] = twin;
        glyphs[i] = &font.GlyphOf(twin, style.Face);
      }
    }
  }

  std::vector<std::uint8_t>& breaks = PerRun<Scratch>().Breaks;
  FindLineBreaks(codes, font.Chosen().IsChinese, breaks);

  letters.clear();
  letters.reserve(codes.size());
  for (std::size_t i = 0; i < codes.size();) {
    const Glyph* glyph = glyphs[i];
    if (!glyph) {
      ++i;
      continue;
    }
    if (glyph->IsMissing || !font.IsShaped(glyph->Face)) {
      if (glyph->IsMissing) ReportMissing(codes[i], text);
      letters.push_back({glyph, codes[i], glyph->Advance, {}, levels[i], true, breaks[i] != 0});
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < codes.size() && (!glyphs[end] || faceAt(end) == glyph->Face) && levels[end] == levels[i]) ++end;
    const auto run = std::u32string_view(codes).substr(i, end - i);
    std::uint32_t lastCluster = std::numeric_limits<std::uint32_t>::max();
    for (const auto& placed : PerRun<TextShaper>().Shape(glyph->Face, font.FileOf(glyph->Face), run, levels[i] & 1)) {
      const char32_t code = run[placed.Cluster];
      if (placed.Index == 0) ReportMissing(code, text);
      const Glyph& shape = placed.Index == 0 ? font.Missing() : font.GlyphAt(glyph->Face, placed.Index);
      const bool startsCluster = placed.Cluster != lastCluster;
      letters.push_back({&shape, code, placed.Index == 0 ? shape.Advance : placed.Advance, placed.Offset, levels[i],
                         startsCluster, startsCluster && breaks[i + placed.Cluster] != 0});
      lastCluster = placed.Cluster;
    }
    i = end;
  }
}

void TextLayout::ReportMissing(char32_t code, std::string_view text) const {
  if (!style.IsOutsideInput) {
    Log::Error("No font has the character U+{:04X} of \"{}\"", static_cast<unsigned>(code), text);
  } else if (PerRun<Scratch>().ReportedOutside.insert(code).second) {
    Log::Warning("No font has the character U+{:04X} of the typed or downloaded text \"{}\"",
                 static_cast<unsigned>(code), text);
  }
}

void TextLayout::Arrange(float newFontSize, glm::vec2 room) {
  fontSize = newFontSize;
  fits = true;
  BreakLines(style.Wrap ? (room.x + kTolerance) / fontSize : kUnbounded);
  size = {0, fontSize * kLineHeight * (1 + (lines.size() - 1) * style.LineSpacing)};
  for (const Line& line : lines) size.x = std::max(size.x, line.Width * fontSize);
  const bool isInside = size.x <= room.x + 2 * kTolerance && size.y - kLeading * fontSize <= room.y + kTolerance;
  fits = letters.empty() || (fits && isInside);
  Order();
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
    const Letter& letter = letters[i];
    if (letter.Code == U'\n') {
      lines.push_back(line);
      i = startLineAt(i + 1);
      continue;
    }
    if (letter.Code != U' ' && line.End > line.First) {
      if (letter.BreaksBefore) {
        upToBreak = line;
        afterBreak = i;
      }
      const bool splitsWord = upToBreak.End == upToBreak.First;
      // Our own words are never split: such a line is too wide, which asks for a smaller size. A typed code or name
      // may be, between its clusters.
      if (pen + letter.Advance > roomWidth && splitsWord) fits = style.IsOutsideInput;
      if (pen + letter.Advance > roomWidth && (!splitsWord || (style.IsOutsideInput && letter.StartsCluster))) {
        lines.push_back(splitsWord ? line : upToBreak);
        lines.back().IsWrapped = true;
        i = startLineAt(splitsWord ? i : afterBreak);
        continue;
      }
    }
    pen += letter.Advance;
    ++i;
    if (letter.Code != U' ' || !style.Wrap) line = {line.First, i, pen};
  }
  lines.push_back(line);
  AvoidOrphans(roomWidth);
}

void TextLayout::AvoidOrphans(float roomWidth) {
  isOrphaned = false;
  // Up to two: that is all the rule needs to know.
  const auto countCharacters = [&](std::size_t first, std::size_t end) {
    int count = 0;
    for (std::size_t i = first; i < end && count < 2; ++i)
      count += letters[i].StartsCluster && IsCharacter(letters[i].Code);
    return count;
  };
  // A paragraph's last line should hold more than its last word: two words apart, or three pieces of Chinese.
  const auto isLastWordOnly = [&](std::size_t first, std::size_t end) {
    constexpr int kFewestPieces = 3;
    int pieces = 1;
    for (std::size_t i = first + 1; i < end; ++i) {
      if (!letters[i].BreaksBefore) continue;
      if (letters[i - 1].Code == U' ') return false;
      ++pieces;
    }
    return pieces < kFewestPieces;
  };
  const auto widthOf = [&](std::size_t first, std::size_t end) {
    float width = 0;
    for (std::size_t i = first; i < end; ++i) width += letters[i].Advance;
    return width;
  };
  for (std::size_t row = 0; row < lines.size(); ++row) {
    Line& line = lines[row];
    const bool isBroken = line.IsWrapped || (row > 0 && lines[row - 1].IsWrapped);
    const bool isAlone = isBroken && countCharacters(line.First, line.End) == 1;
    const bool endsParagraph = row > 0 && lines[row - 1].IsWrapped && !line.IsWrapped;
    const bool isShort = endsParagraph && isLastWordOnly(line.First, line.End);
    if (!isAlone && !isShort) continue;
    if (row == 0 || !lines[row - 1].IsWrapped) {
      isOrphaned = true;
      continue;
    }
    // The latest break in the line above that leaves two characters on each line and fits; better still, one that
    // leaves the last line more than its last word.
    Line& above = lines[row - 1];
    const auto mend = [&](bool wantsWords) {
      for (std::size_t at = line.First - 1; at > above.First + 1; --at) {
        if (!letters[at].BreaksBefore || letters[at].Code == U' ') continue;
        std::size_t aboveEnd = at;
        while (aboveEnd > above.First && letters[aboveEnd - 1].Code == U' ') --aboveEnd;
        const float width = widthOf(at, line.End);
        if (countCharacters(above.First, aboveEnd) < 2 || width > roomWidth) continue;
        if (wantsWords && endsParagraph && isLastWordOnly(at, line.End)) continue;
        above.End = aboveEnd;
        above.Width = widthOf(above.First, aboveEnd);
        line.First = at;
        line.Width = width;
        return true;
      }
      return false;
    };
    // Only a character alone asks for a smaller size; a short last line is mended where it can be.
    if (!mend(true) && isAlone) isOrphaned |= !mend(false);
  }
}

void TextLayout::Order() {
  order.clear();
  if (std::ranges::none_of(letters, [](const Letter& letter) { return letter.Level > 0; })) return;
  order.resize(letters.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Each run at a level or above it turns round, from the highest level down to the lowest odd one.
  for (const Line& line : lines) {
    const auto first = order.begin() + static_cast<std::ptrdiff_t>(line.First);
    const auto end = order.begin() + static_cast<std::ptrdiff_t>(line.End);
    std::uint8_t highest = 0, lowestOdd = std::numeric_limits<std::uint8_t>::max();
    for (auto place = first; place != end; ++place) {
      const std::uint8_t level = letters[*place].Level;
      highest = std::max(highest, level);
      if (level & 1) lowestOdd = std::min(lowestOdd, level);
    }
    for (std::uint8_t level = highest; level >= lowestOdd && level > 0; --level) {
      for (auto place = first; place != end;) {
        if (letters[*place].Level < level) {
          ++place;
          continue;
        }
        auto runEnd = place;
        while (runEnd != end && letters[*runEnd].Level >= level) ++runEnd;
        std::reverse(place, runEnd);
        place = runEnd;
      }
    }
  }
}

glm::vec2 TextLayout::Origin(std::size_t line, const Rect& box) const {
  const glm::vec2 extent(lines[line].Width * fontSize, size.y);
  const glm::vec2 corner = box.min + (box.size - extent) * style.Align;
  return {corner.x, corner.y + size.y - fontSize * (kLineHeight * (0.5f + line * style.LineSpacing) + kBaselineDrop)};
}

std::vector<TextLayout::DrawnGlyph> TextLayout::LineGlyphs(std::size_t line) const {
  std::vector<DrawnGlyph> drawn;
  for (std::size_t place = lines[line].First; place < lines[line].End; ++place) {
    const Letter& letter = letters[Drawn(place)];
    drawn.push_back({letter.Shape, letter.Code});
  }
  return drawn;
}

Rect TextLayout::EndCaret(const Rect& box) const {
  if (lines.empty()) return {box.min};
  glm::vec2 middle = Origin(lines.size() - 1, box) + glm::vec2(0, kBaselineDrop * fontSize);
  // Behind the last character is its left in a paragraph that runs from right to left.
  if (!isRightToLeft) {
    for (std::size_t i = lines.back().First; i < letters.size(); ++i) middle.x += letters[i].Advance * fontSize;
  }
  return {{middle.x, middle.y - fontSize / 2}, {0, fontSize}};
}

void TextLayout::Draw(DrawList& list, const Rect& box, const TextPaint& paint) const {
  const auto [pixelsPerUnit, isExact] = RasterFor(list.ToScreen(), fontSize);
  const float pixelSize = fontSize * pixelsPerUnit;
  if (letters.empty() || !(pixelSize >= 1)) return;
  const bool hasColour = std::ranges::any_of(letters, [](const Letter& letter) { return letter.Shape->IsColour; });
  const float shifts = pixelSize <= kLargestShiftedGlyph ? GlyphAtlas::kStepsPerPixel : 1;
  GlyphAtlas& atlas = list.Glyphs();

  // Glyphs in colour are drawn in a pass of their own, untinted, and have no outline.
  const auto drawPass = [&](Color colour, float outline, bool isColour) {
    for (std::size_t row = 0; row < lines.size(); ++row) {
      glm::vec2 pen = Origin(row, box);
      for (std::size_t place = lines[row].First; place < lines[row].End; ++place) {
        const Letter& letter = letters[Drawn(place)];
        const Glyph& glyph = *letter.Shape;
        glm::vec2 at = pen + letter.Offset * fontSize;
        pen.x += letter.Advance * fontSize;
        if (glyph.IsColour != isColour) continue;
        float shift = 0;
        if (isExact) {
          const glm::vec2 pixel = list.ToScreen().Point(at);
          const float x = IsIdeographic(letter.Code) ? std::round(pixel.x) : std::round(pixel.x * shifts) / shifts;
          shift = x - std::floor(x);
          at += (glm::vec2(x - shift, std::round(pixel.y)) - pixel) / pixelsPerUnit;
        }
        const auto& [texels, extent] = atlas.EntryOf(glyph, pixelSize, outline, shift);
        if (texels.size.x == 0) continue;
        list.QueueQuad({at + extent.min / pixelsPerUnit, extent.size / pixelsPerUnit}, texels);
      }
    }
    list.AddQueued(&atlas.Page(), {colour});
  };

  if (paint.OutlineWidth > 0) drawPass(paint.Outline, paint.OutlineWidth * pixelSize / style.Size, false);
  drawPass(paint.Fill, 0, false);
  if (hasColour) drawPass(Color{1, 1, 1, paint.Fill.a}, 0, true);
}

}  // namespace Engine
