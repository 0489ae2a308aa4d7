// The one texture that all text is drawn from, filled with glyphs as they are needed.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/shelf_page.h"

namespace Engine {

struct Glyph;

class GlyphAtlas {
 public:
  // Sizes, outlines and shifts are told apart to this fraction of a pixel.
  static constexpr int kStepsPerPixel = 4;

  struct Entry {
    Rect Texels;
    Rect Box;  // Pixels from the pen, upwards.
  };

  GlyphAtlas();

  // The arguments are those of Font::Rasterise. The entry is empty for a blank glyph, and while the atlas is full.
  const Entry& EntryOf(const Glyph& glyph, float size, float outline, float shift);

  Texture& Page() { return page.Page(); }

  // Once a glyph has found no room, the atlas must be cleared and the frame drawn again.
  bool IsFull() const { return isFull; }
  void Clear();

 private:
  ShelfPage page;
  std::unordered_map<std::uint64_t, Entry> entries;
  bool isFull = false;
};

}  // namespace Engine
