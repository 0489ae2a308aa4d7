/*
 * Draws a glyph into a shared page the first time it is asked for at some size, outline and shift,
 * and afterwards answers from a map. A glyph that finds no room sets isFull and keeps an empty
 * entry until Clear drops page and map together.
 */
#include "engine/render/glyph_atlas.h"

#include <array>
#include <cmath>

#include "engine/render/font.h"

namespace Engine {
namespace {

constexpr int kSide = 2048;
constexpr int kFirstHeight = 256;  // A few labels need only a few rows.
constexpr int kMargin = 1;         // Clear pixels around each glyph, for smooth edges when it is scaled.
constexpr int kShelfStep = 8;      // Glyphs of nearly one height share a shelf.
constexpr std::array<std::uint8_t, 3> kWhite{255, 255, 255};  // Tinted by the text's colour.

std::uint64_t Steps(float pixels) {
  return static_cast<std::uint64_t>(std::lround(pixels * GlyphAtlas::kStepsPerPixel));
}
// The measure that a key stands for: 20.1 pixels makes 80 steps, so the glyph is drawn at 20.0.
float Rounded(float pixels) { return static_cast<float>(Steps(pixels)) / GlyphAtlas::kStepsPerPixel; }

}  // namespace

GlyphAtlas::GlyphAtlas() : page(kSide, kFirstHeight, kShelfStep) {}

void GlyphAtlas::Clear() {
  page.Clear();
  entries.clear();
  isFull = false;
}

const GlyphAtlas::Entry& GlyphAtlas::EntryOf(const Glyph& glyph, float size, float outline, float shift) {
  // Four bits for the face, 20 each for index and size, 16 for the outline and 4 for the shift,
  // which must stay below 16 steps.
  const std::uint64_t key = static_cast<std::uint64_t>(glyph.Face) << 60 | std::uint64_t{glyph.Index} << 40 |
                            Steps(size) << 20 | Steps(outline) << 4 | Steps(shift);
  // Stored before it is drawn, so a blank glyph is rasterised only once.
  const auto [place, isNew] = entries.try_emplace(key);
  Entry& entry = place->second;
  if (!isNew) return entry;

  const GlyphImage image = Font::Get().Rasterise(glyph, Rounded(size), Rounded(outline), Rounded(shift));
  if (image.Coverage.empty()) return entry;
  const int width = image.Width + 2 * kMargin;
  const int height = image.Height + 2 * kMargin;
  const auto spot = page.Place(width, height);
  if (!spot) {
    isFull = true;
    return entry;
  }

  Bitmap& bitmap = page.Page().Edit({spot->y, spot->y + height});
  const bool hasColour = !image.Colour.empty();
  for (int y = -kMargin; y < image.Height + kMargin; ++y) {
    std::uint8_t* pixel = &bitmap.Pixels[bitmap.Offset(spot->x, spot->y + kMargin + y)];
    for (int x = -kMargin; x < image.Width + kMargin; ++x, pixel += Bitmap::kChannels) {
      const bool isInside = x >= 0 && x < image.Width && y >= 0 && y < image.Height;
      const std::size_t at = isInside ? static_cast<std::size_t>(y) * image.Width + x : 0;
      const std::uint8_t* colour = isInside && hasColour ? &image.Colour[at * 3] : kWhite.data();
      pixel[0] = colour[0];
      pixel[1] = colour[1];
      pixel[2] = colour[2];
      pixel[3] = isInside ? image.Coverage[at] : 0;
    }
  }
  const glm::vec2 extent(width, height);
  const glm::vec2 texel(*spot);
  // Box runs upwards, so this is the lower left corner: with Top 10 and an image 12 high, 10 + 1 -
  // 14 = -3.
  const glm::vec2 corner(image.Left - kMargin, image.Top + kMargin - height);
  return entry = {{texel, extent}, {corner, extent}};
}

}  // namespace Engine
