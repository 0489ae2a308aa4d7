#include "engine/render/glyph_atlas.h"

#include <cmath>

#include "engine/render/font.h"

namespace Engine {
namespace {

constexpr int kSide = 2048;
constexpr int kMargin = 1;     // Clear pixels around each glyph, for smooth edges when it is scaled.
constexpr int kShelfStep = 8;  // Glyphs of nearly one height share a shelf.

std::uint64_t Steps(float pixels) {
  return static_cast<std::uint64_t>(std::lround(pixels * GlyphAtlas::kStepsPerPixel));
}
float Rounded(float pixels) { return static_cast<float>(Steps(pixels)) / GlyphAtlas::kStepsPerPixel; }

}  // namespace

GlyphAtlas::GlyphAtlas() : page(Bitmap{kSide, kSide, std::vector<std::uint8_t>(kSide * kSide * Bitmap::kChannels)}) {}

void GlyphAtlas::Clear() {
  shelves.clear();
  entries.clear();
  isFull = false;
}

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(int width, int height) {
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves) {
    if (shelf.Height == height && shelf.Used + width <= kSide) return &shelf;
  }
  const int top = shelves.empty() ? 0 : shelves.back().Top + shelves.back().Height;
  return top + height <= kSide && width <= kSide ? &shelves.emplace_back(Shelf{top, height, 0}) : nullptr;
}

const GlyphAtlas::Entry& GlyphAtlas::EntryOf(const Glyph& glyph, float size, float outline, float shift) {
  const std::uint64_t key = static_cast<std::uint64_t>(glyph.Face) << 60 | std::uint64_t{glyph.Index} << 40 |
                            Steps(size) << 20 | Steps(outline) << 4 | Steps(shift);
  const auto [place, isNew] = entries.try_emplace(key);
  Entry& entry = place->second;
  if (!isNew) return entry;

  const GlyphImage image = Font::Get().Rasterise(glyph, Rounded(size), Rounded(outline), Rounded(shift));
  if (image.Coverage.empty()) return entry;
  const int width = image.Width + 2 * kMargin;
  const int height = image.Height + 2 * kMargin;
  Shelf* shelf = ShelfFor(width, height);
  if (!shelf) {
    isFull = true;
    return entry;
  }

  Bitmap& bitmap = page.Edit({shelf->Top, shelf->Top + height});
  for (int y = -kMargin; y < image.Height + kMargin; ++y) {
    std::uint8_t* pixel = &bitmap.Pixels[bitmap.Offset(shelf->Used, shelf->Top + kMargin + y)];
    for (int x = -kMargin; x < image.Width + kMargin; ++x, pixel += Bitmap::kChannels) {
      const bool isInside = x >= 0 && x < image.Width && y >= 0 && y < image.Height;
      pixel[0] = pixel[1] = pixel[2] = 255;
      pixel[3] = isInside ? image.Coverage[y * image.Width + x] : 0;
    }
  }
  const glm::vec2 extent(width, height);
  const glm::vec2 texel(shelf->Used, shelf->Top);
  const glm::vec2 corner(image.Left - kMargin, image.Top + kMargin - height);
  shelf->Used += width;
  return entry = {{texel, extent}, {corner, extent}};
}

}  // namespace Engine
