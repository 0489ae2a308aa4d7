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
  std::vector<BreakChance> Breaks;
  // For breaking a paragraph: the widths before each letter, the places where a line may start, and the best way
  // found to reach each of them.
  std::vector<float> Widths;
  std::vector<int> Characters;
  std::vector<std::uint32_t> Starts;
  std::vector<BreakChance> StartChances;
  std::vector<std::uint32_t> Pending;
  struct Step {
    int Lines = 0;
    float Cost = 0;
    std::int32_t From = -1;
  };
  std::vector<Step> Steps;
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

void TextLayout::ChooseLanguage(const TextLanguage& language) { PerRun<TextLanguage>() = language; }

const TextLanguage& TextLayout::ChosenLanguage() { return PerRun<TextLanguage>(); }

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
  source = codes;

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

  std::vector<BreakChance>& breaks = PerRun<Scratch>().Breaks;
  FindLineBreaks(codes, ChosenLanguage(), breaks);

  const auto sourceAt = [](std::size_t at) { return static_cast<std::uint32_t>(at); };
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
      letters.push_back({glyph, codes[i], glyph->Advance, {}, levels[i], true, breaks[i], sourceAt(i)});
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
                         startsCluster, startsCluster ? breaks[i + placed.Cluster] : BreakChance::None,
                         sourceAt(i + placed.Cluster)});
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
  isOrphaned = false;
  std::size_t first = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (letters[i].Code != U'\n') continue;
    BreakParagraph(first, i, roomWidth);
    first = i + 1;
  }
  BreakParagraph(first, letters.size(), roomWidth);
}

void TextLayout::BreakParagraph(std::size_t first, std::size_t end, float roomWidth) {
  // What a line costs: the room it leaves, squared, so that the lines of a paragraph come out even; a break that is
  // not at the end of a clause; and worst, a line of one character or a last line of one word.
  constexpr float kWordBreak = 0.2f;
  constexpr float kLooseBreak = 0.5f;
  constexpr float kInsideBreak = 1;
  constexpr float kFullEnoughForClause = 0.4f;
  constexpr float kShortLastLine = 1;
  constexpr float kCharacterAlone = 100;
  constexpr float kOverflow = 1000;

  Scratch& scratch = PerRun<Scratch>();
  std::vector<float>& widths = scratch.Widths;
  widths.assign(1, 0);
  for (std::size_t i = first; i < end; ++i) widths.push_back(widths.back() + letters[i].Advance);
  // A line ends before the spaces at which it breaks.
  const auto endOf = [&](std::size_t at) {
    if (style.Wrap) {
      while (at > first && letters[at - 1].Code == U' ') --at;
    }
    return at;
  };
  const auto widthOf = [&](std::size_t from, std::size_t to) {
    return widths[endOf(to) - first] - widths[from - first];
  };

  const float whole = widthOf(first, end);
  if (!style.Wrap || whole <= roomWidth) {
    lines.push_back({first, endOf(end), whole});
    return;
  }

  // Where a line may start. A title or a hyphenated word breaks inside only when it alone is wider than a line, and
  // typed text, which has no words of ours, between any two clusters where a piece is wider still.
  std::vector<std::uint32_t>& starts = scratch.Starts;
  std::vector<BreakChance>& chances = scratch.StartChances;
  std::vector<std::uint32_t>& pending = scratch.Pending;
  starts.assign(1, static_cast<std::uint32_t>(first));
  chances.assign(1, BreakChance::None);
  pending.clear();
  const auto addStart = [&](std::size_t at, BreakChance chance) {
    starts.push_back(static_cast<std::uint32_t>(at));
    chances.push_back(chance);
  };
  for (std::size_t i = first + 1; i <= end; ++i) {
    const BreakChance chance = i < end ? letters[i].Chance : BreakChance::Clause;
    if (chance == BreakChance::None || (i < end && letters[i].Code == U' ')) continue;
    if (chance == BreakChance::Inside) {
      pending.push_back(static_cast<std::uint32_t>(i));
      continue;
    }
    if (!pending.empty() && widthOf(starts.back(), i) > roomWidth) {
      for (const std::uint32_t at : pending) addStart(at, BreakChance::Inside);
    }
    pending.clear();
    if (style.IsOutsideInput && widthOf(starts.back(), i) > roomWidth) {
      for (std::size_t at = starts.back() + 1; at < i; ++at) {
        if (letters[at].StartsCluster && letters[at].Code != U' ') addStart(at, BreakChance::Inside);
      }
    }
    if (i < end) addStart(i, chance);
  }
  addStart(end, BreakChance::Clause);

  std::vector<int>& characters = scratch.Characters;  // What counts towards a line's characters, before each letter.
  characters.assign(1, 0);
  for (std::size_t i = first; i < end; ++i)
    characters.push_back(characters.back() + (letters[i].StartsCluster && IsCharacter(letters[i].Code)));
  const auto countCharacters = [&](std::size_t from, std::size_t to) {
    return characters[to - first] - characters[from - first];
  };
  // A paragraph's last line should hold more than its last word: two words apart, or in Chinese, two words of
  // three characters, so never "伤害。" alone.
  const auto isLastWordOnly = [&](std::size_t from, std::size_t to) {
    int pieces = 1;
    for (std::size_t i = from; i < to; ++i) {
      if (i == from || letters[i].Chance == BreakChance::None) continue;
      if (letters[i - 1].Code == U' ') return false;
      ++pieces;
    }
    return pieces < 2 || countCharacters(from, to) < 3;
  };
  const auto costOf = [&](std::size_t from, std::size_t to, BreakChance chance, float width) {
    const bool isLast = to == end;
    const float room = (roomWidth - width) / roomWidth;
    float cost = width > roomWidth ? kOverflow : room * room;
    if (!isLast && (chance != BreakChance::Clause || width < kFullEnoughForClause * roomWidth)) {
      cost += chance == BreakChance::Inside ? kInsideBreak : chance == BreakChance::Loose ? kLooseBreak : kWordBreak;
    }
    if (countCharacters(from, endOf(to)) == 1) cost += kCharacterAlone;
    if (isLast && isLastWordOnly(from, end)) cost += kShortLastLine;
    return cost;
  };

  // The fewest lines, and of those the cheapest: each start is reached the best way from an earlier one.
  std::vector<Scratch::Step>& steps = scratch.Steps;
  steps.assign(starts.size(), {});
  const auto isBetter = [](const Scratch::Step& a, const Scratch::Step& b) {
    return b.From < 0 || a.Lines < b.Lines || (a.Lines == b.Lines && a.Cost < b.Cost);
  };
  for (std::size_t from = 0; from + 1 < starts.size(); ++from) {
    if (from > 0 && steps[from].From < 0) continue;
    for (std::size_t to = from + 1; to < starts.size(); ++to) {
      const float width = widthOf(starts[from], starts[to]);
      if (width > roomWidth && to > from + 1) break;
      const Scratch::Step step{steps[from].Lines + 1,
                               steps[from].Cost + costOf(starts[from], starts[to], chances[to], width),
                               static_cast<std::int32_t>(from)};
      if (isBetter(step, steps[to])) steps[to] = step;
    }
  }

  const std::size_t firstLine = lines.size();
  for (std::size_t to = starts.size() - 1; to > 0; to = static_cast<std::size_t>(steps[to].From)) {
    const std::size_t from = starts[static_cast<std::size_t>(steps[to].From)];
    const float width = widthOf(from, starts[to]);
    if (width > roomWidth) fits = false;
    isOrphaned |= countCharacters(from, endOf(starts[to])) == 1;
    lines.push_back({from, endOf(starts[to]), width, to + 1 < starts.size()});
  }
  std::reverse(lines.begin() + static_cast<std::ptrdiff_t>(firstLine), lines.end());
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

std::string TextLayout::LineText(std::size_t line) const {
  const Line& shown = lines[line];
  if (shown.First >= shown.End) return {};
  const std::size_t end = shown.End < letters.size() ? letters[shown.End].Source : source.size();
  std::u32string_view codes = std::u32string_view(source).substr(letters[shown.First].Source);
  codes = codes.substr(0, end - letters[shown.First].Source);
  while (!codes.empty() && (codes.back() == U' ' || codes.back() == U'\n')) codes.remove_suffix(1);
  return Utf8::Encode(codes);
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
