// The triangles of one frame, gathered into as few batches as their overlaps allow.
#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

class GlyphAtlas;
class GreyParts;
class Texture;
struct Sprite;

enum class Blend { Normal, Additive };

// How a shape is coloured.
struct Paint {
  Color Tint;
  Engine::Blend Blend = Blend::Normal;
  bool Grey = false;
};

// A corner of a triangle: where it is in the space given to SetTransform, and which pixel of the texture it shows.
struct Corner {
  glm::vec2 Position{};
  glm::vec2 Texel{};
};

// Shapes appear in the order in which they are added.
class DrawList {
 public:
  struct Vertex {
    glm::vec2 Pixel;  // On the screen, from the bottom left.
    std::array<std::uint8_t, 4> Rgba;
    glm::vec2 Texel;
  };

  // An upright box of screen pixels.
  struct Bounds {
    glm::vec2 Min{}, Max{};
  };

  // One draw call.
  struct Batch {
    Engine::Texture* Texture = nullptr;  // Null for plain colour.
    Engine::Blend Blend = Blend::Normal;
    std::vector<Vertex> Vertices;
    std::vector<int> Indices;
  };

  // Cuts off what is added during its lifetime at `box`, which is in the current space. Clips nest.
  class Clip {
   public:
    Clip(DrawList& list, const Rect& box);
    ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

   private:
    DrawList& list;
    Bounds outer;
  };

  DrawList();
  ~DrawList();

  // Empties the list for a screen of that many pixels. Its memory is kept, so a steady frame allocates nothing.
  void Begin(glm::vec2 screenSize);
  void SetView(const Affine& newWorldToScreen) { worldToScreen = newWorldToScreen; }
  // Sets the space of the shapes that follow.
  void SetTransform(const Affine& localToWorld) { toScreen = worldToScreen * localToWorld; }
  const Affine& ToScreen() const { return toScreen; }

  // A sprite at its own size with its pivot at the origin, taking `unit` local units to a canvas unit.
  void AddSprite(const Sprite& sprite, const Paint& paint, float unit = 1);
  // A sprite stretched over `box`.
  void AddStretched(const Sprite& sprite, const Rect& box, const Paint& paint);
  // A sprite whose borders keep their size (times `borderScale`), or shrink evenly when the box is too small for them.
  void AddSliced(const Sprite& sprite, const Rect& box, const Paint& paint, float borderScale = 1);
  // A rectangle of plain colour.
  void AddRect(const Rect& box, const Paint& paint);
  // Three corners for each triangle. `texture` may be null.
  void AddTriangles(Texture* texture, std::span<const Corner> corners, const Paint& paint);
  // Many rectangles of one texture: queue them, then add them together. `texels` is from the texture's top left.
  void QueueQuad(const Rect& box, const Rect& texels);
  void AddQueued(Texture* texture, const Paint& paint) { Flush(texture, paint, 4); }

  // Gives the pictures of the list their last pixels; a window calls it before it draws the list.
  void FinishPictures() const;

  GlyphAtlas& Glyphs();
  // Empties the glyph atlas if it ran out of room, which means that the frame lacks letters and must be drawn again.
  bool ClearGlyphsIfFull();

  std::span<const Batch> Batches() const { return {batches.data(), batchCount}; }

 private:
  // Where a batch has drawn.
  struct Footprint {
    Bounds Whole;
    std::vector<Bounds> Parts;

    bool Touches(const Bounds& bounds) const;
  };

  void Flush(Texture* texture, const Paint& paint, std::size_t cornersPerShape);
  // The texture that has the queued shapes without colour; their texels are moved to it.
  Texture& GreyOf(Texture& texture);
  Batch& BatchFor(Texture* texture, Blend blend, const Bounds& bounds);

  Affine worldToScreen;
  Affine toScreen;
  Bounds clip;
  std::vector<Vertex> queued;
  std::vector<Batch> batches;
  std::vector<Footprint> footprints;  // One for each batch.
  std::size_t batchCount = 0;
  std::unique_ptr<GlyphAtlas> glyphs;
  std::unique_ptr<GreyParts> greyParts;
};

}  // namespace Engine
