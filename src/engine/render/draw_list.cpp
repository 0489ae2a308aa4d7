/*
 * Gathers shapes into batches of triangles, joining those of one texture and blend where the
 * drawing order allows. The Add methods queue corners already turned into pixels; Flush then gives
 * them a colour, drops what cannot be seen, picks a batch through BatchFor and appends the shapes,
 * cut to the clip where they cross it. The queue holds the shapes of one call and is emptied by
 * Flush. Begin must come first in a frame, as it resets the batches, the clip and the transforms.
 */
#include "engine/render/draw_list.h"

#include <glm/common.hpp>

#include <algorithm>

#include "engine/render/glyph_atlas.h"
#include "engine/render/grey_parts.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

using Bounds = DrawList::Bounds;
using Vertex = DrawList::Vertex;

// Strict, so that shapes that only share an edge do not overlap and can trade places in the
// drawing order.
bool Overlap(const Bounds& a, const Bounds& b) {
  return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

// For boxes that lie apart, Min comes out above Max on some axis, which Flush takes as nothing to
// see.
Bounds Common(const Bounds& a, const Bounds& b) { return {glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)}; }

std::uint8_t ToByte(float channel) {
  // 0.5 becomes 128 and anything above 1 becomes 255. Negative values and NaN fail the test and
  // become 0, since a cast of them would be undefined.
  return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

Rgba ToRgba(const Paint& paint) {
  const Color& tint = paint.Tint;
  Rgba colour{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
  if (paint.Grey) std::fill_n(colour.begin(), 3, Brightness(colour.data()));
  return colour;
}

// A convex shape being cut down. Each of the four cuts can add one corner to a quad.
struct Polygon {
  static constexpr std::size_t kMostCorners = 8;

  std::array<Vertex, kMostCorners> Corners;
  std::size_t Count = 0;

  void Add(const Vertex& corner) {
    if (Count < kMostCorners) Corners[Count++] = corner;
  }

  // The part that lies beyond `limit` along `axis`, in the direction `sign`.
  Polygon Beyond(int axis, float limit, float sign) const {
    Polygon kept;
    for (std::size_t i = 0; i < Count; ++i) {
      const Vertex& from = Corners[i];
      const Vertex& to = Corners[(i + 1) % Count];
      const float fromDepth = (from.Pixel[axis] - limit) * sign;
      const float toDepth = (to.Pixel[axis] - limit) * sign;
      if (fromDepth >= 0) kept.Add(from);
      // Strictly on opposite sides, so a corner right on the limit is kept once and not doubled.
      // From -2 to 6 with a limit of 0, the share is -2 / (-2 - 6) = 0.25, which lands on 0.
      if (fromDepth * toDepth < 0) {
        const float share = fromDepth / (fromDepth - toDepth);
        kept.Add({glm::mix(from.Pixel, to.Pixel, share), from.Rgba, glm::mix(from.Texel, to.Texel, share)});
      }
    }
    return kept;
  }
};

void AppendFan(DrawList::Batch& batch, std::span<const Vertex> corners) {
  if (corners.size() < 3) return;
  const int first = static_cast<int>(batch.Vertices.size());
  for (const Vertex& corner : corners) batch.Vertices.push_back(corner);
  // Four corners give the triangles 0 1 2 and 0 2 3, counted from `first`. This holds only for
  // convex shapes with their corners in order round the edge.
  for (int i = 2; i < std::ssize(corners); ++i) {
    for (const int corner : {0, i - 1, i}) batch.Indices.push_back(first + corner);
  }
}

// Clipping here rather than on the device lets clipped and unclipped shapes share a draw call.
void AppendClipped(DrawList::Batch& batch, std::span<const Vertex> corners, const Bounds& clip) {
  Polygon shape;
  for (const Vertex& corner : corners) shape.Add(corner);
  for (const int axis : {0, 1}) shape = shape.Beyond(axis, clip.Min[axis], 1).Beyond(axis, clip.Max[axis], -1);
  AppendFan(batch, {shape.Corners.data(), shape.Count});
}

}  // namespace

DrawList::Clip::Clip(DrawList& list, const Rect& box) : list(list), outer(list.clip) {
  // Clips nest: each can only narrow the one in force, and they must end in reverse order, as each
  // puts back the clip it found.
  const Rect pixels = list.toScreen.Bounds(box);
  list.clip = Common(outer, {pixels.min, pixels.Max()});
}

DrawList::Clip::~Clip() { list.clip = outer; }

DrawList::DrawList() = default;
DrawList::~DrawList() = default;

void DrawList::Begin(glm::vec2 screenSize) {
  batchCount = 0;
  queued.clear();
  clip = {{0, 0}, screenSize};
  worldToScreen = toScreen = {};
}

void DrawList::FinishPictures() const {
  if (greyParts) greyParts->CopyAskedFor();
}

GlyphAtlas& DrawList::Glyphs() {
  if (!glyphs) glyphs = std::make_unique<GlyphAtlas>();
  return *glyphs;
}

bool DrawList::ClearGlyphsIfFull() {
  if (!glyphs || !glyphs->IsFull()) return false;
  glyphs->Clear();
  return true;
}

void DrawList::AddSprite(const Sprite& sprite, const Paint& paint, float unit) {
  QueueQuad({(sprite.Drawn.min - sprite.Pivot) * unit, sprite.Drawn.size * unit}, sprite.Texels);
  AddQueued(sprite.Page.get(), paint);
}

void DrawList::AddStretched(const Sprite& sprite, const Rect& box, const Paint& paint) {
  // Drawn may be only part of Size, and keeps its place: with a size of 100 and Drawn from 10 to
  // 90, a box 200 wide is filled from 20 to 180.
  const glm::vec2 scale = box.size / sprite.Size;
  QueueQuad({box.min + sprite.Drawn.min * scale, sprite.Drawn.size * scale}, sprite.Texels);
  AddQueued(sprite.Page.get(), paint);
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& box, const Paint& paint, float borderScale) {
  if (!sprite.HasBorder()) return AddStretched(sprite, box, paint);
  const glm::vec2 low(sprite.Border.Left, sprite.Border.Bottom);
  const glm::vec2 high(sprite.Border.Right, sprite.Border.Top);
  for (const int axis : {0, 1}) {
    const float borders = low[axis] + high[axis];
    // Both axes share the tighter scale. Borders of 20 and 20 in a box 30 wide allow at most 30 /
    // 40 = 0.75, so each takes 15 and the middle column vanishes.
    if (borders > 0) borderScale = std::min(borderScale, std::max(0.0f, box.size[axis]) / borders);
  }
  const std::array edges{box.min, box.min + low * borderScale, box.Max() - high * borderScale, box.Max()};

  const Rect& texels = sprite.Texels;
  // Texel rows count downwards, so the bottom of the picture has the larger y and perUnit.y is
  // negative.
  const glm::vec2 bottomLeft(texels.min.x, texels.Max().y);
  const glm::vec2 topRight(texels.Max().x, texels.min.y);
  const glm::vec2 perUnit = (topRight - bottomLeft) / sprite.Size;
  const std::array cuts{bottomLeft, bottomLeft + low * perUnit, topRight - high * perUnit, topRight};

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect piece = Rect::Between({edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y});
      if (piece.size.x == 0 || piece.size.y == 0) continue;
      QueueQuad(piece, Rect::Between({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}));
    }
  }
  AddQueued(sprite.Page.get(), paint);
}

void DrawList::AddRect(const Rect& box, const Paint& paint) {
  QueueQuad(box, {});
  AddQueued(nullptr, paint);
}

void DrawList::AddTriangles(Texture* texture, std::span<const Corner> corners, const Paint& paint) {
  for (const Corner& corner : corners) queued.push_back({toScreen.Point(corner.Position), {}, corner.Texel});
  Flush(texture, paint, 3);
}

void DrawList::QueueQuad(const Rect& box, const Rect& texels) {
  const glm::vec2 far = box.Max();
  const glm::vec2 lastTexel = texels.Max();
  queued.push_back({toScreen.Point(box.min), {}, {texels.min.x, lastTexel.y}});
  queued.push_back({toScreen.Point({far.x, box.min.y}), {}, lastTexel});
  queued.push_back({toScreen.Point(far), {}, {lastTexel.x, texels.min.y}});
  queued.push_back({toScreen.Point({box.min.x, far.y}), {}, texels.min});
}

void DrawList::Flush(Texture* texture, const Paint& paint, std::size_t cornersPerShape) {
  if (queued.empty()) return;
  const Rgba colour = ToRgba(paint);
  Bounds bounds{queued[0].Pixel, queued[0].Pixel};
  for (Vertex& vertex : queued) {
    vertex.Rgba = colour;
    bounds = {glm::min(bounds.Min, vertex.Pixel), glm::max(bounds.Max, vertex.Pixel)};
  }

  const Bounds visible = Common(bounds, clip);
  if (colour[3] > 0 && visible.Min.x < visible.Max.x && visible.Min.y < visible.Max.y) {
    // GreyOf may shift the texels of the queued corners, so it has to run before they are copied
    // into the batch.
    Batch& batch = BatchFor(texture && paint.Grey ? &GreyOf(*texture) : texture, paint.Blend, visible);
    const bool isWhole = visible.Min == bounds.Min && visible.Max == bounds.Max;
    for (std::size_t first = 0; first + cornersPerShape <= queued.size(); first += cornersPerShape) {
      const std::span<const Vertex> shape(&queued[first], cornersPerShape);
      isWhole ? AppendFan(batch, shape) : AppendClipped(batch, shape, clip);
    }
  }
  queued.clear();
}

Texture& DrawList::GreyOf(Texture& texture) {
  // Pictures made in memory are small, and may change.
  const auto page = texture.weak_from_this().lock();
  // A part is looked up by a shared pointer to the page, so a texture that no shared pointer owns
  // has to use Grey.
  if (!texture.IsFromFile() || !page) return texture.Grey();
  glm::vec2 low = queued[0].Texel, high = low;
  for (const Vertex& vertex : queued) {
    low = glm::min(low, vertex.Texel);
    high = glm::max(high, vertex.Texel);
  }
  if (!greyParts) greyParts = std::make_unique<GreyParts>();
  const auto offset = greyParts->Find(page, Rect::Between(low, high));
  if (!offset) return texture.Grey();
  for (Vertex& vertex : queued) vertex.Texel += *offset;
  return greyParts->Page();
}

bool DrawList::Footprint::Touches(const Bounds& bounds) const {
  // Whole is a quick first test, but it spans gaps: parts at 0 to 10 and 90 to 100 leave room for
  // a shape at 50. The newest parts are tried first.
  return Overlap(Whole, bounds) &&
         std::any_of(Parts.rbegin(), Parts.rend(), [&](const Bounds& part) { return Overlap(part, bounds); });
}

// A shape may join any batch of its kind as long as no later batch has drawn where it goes. It takes the earliest,
// which leaves the most choice to the shapes that will lie on it: a grid of cells costs no more calls than one cell.
DrawList::Batch& DrawList::BatchFor(Texture* texture, Blend blend, const Bounds& bounds) {
  const auto suits = [&](std::size_t i) { return batches[i].Texture == texture && batches[i].Blend == blend; };
  std::size_t earliest = 0;
  while (earliest < batchCount && !suits(earliest)) ++earliest;

  std::size_t chosen = batchCount;
  // Going back from the last batch, the shape may join the one that it touches, since it is drawn
  // after what is there, but no earlier one. With batches A, B, A, a new A that touches B joins
  // the third; if it touches neither of the last two, it joins the first.
  for (std::size_t i = batchCount; i-- > earliest;) {
    if (suits(i)) chosen = i;
    if (i == earliest || footprints[i].Touches(bounds)) break;
  }

  if (chosen == batchCount) {
    // Batches left from an earlier frame are used again, and the footprints grow in step with
    // them.
    if (++batchCount > batches.size()) {
      batches.emplace_back();
      footprints.emplace_back();
    }
    batches[chosen].Texture = texture;
    batches[chosen].Blend = blend;
    batches[chosen].Vertices.clear();
    batches[chosen].Indices.clear();
    footprints[chosen].Whole = bounds;
    footprints[chosen].Parts.clear();
  }
  Footprint& footprint = footprints[chosen];
  footprint.Whole = {glm::min(footprint.Whole.Min, bounds.Min), glm::max(footprint.Whole.Max, bounds.Max)};
  footprint.Parts.push_back(bounds);
  return batches[chosen];
}

}  // namespace Engine
