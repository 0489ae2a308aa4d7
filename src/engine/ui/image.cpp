/*
 * Draws a sprite or a plain rectangle, whole or filled up to an amount. DrawShape picks the way:
 * DrawWhole for a full image, DrawStrip for a horizontal or vertical fill and DrawSector for a
 * radial one. Binding settles the sprite first, because whether the image is plain and what size
 * it takes depend on it.
 */
#include "engine/ui/image.h"

#include <array>
#include <stdexcept>

#include "engine/assets/binder.h"
#include "engine/render/draw_list.h"

namespace Engine {
namespace {

constexpr int kOctants = 8;

// Where a ray from the middle of the unit square meets its edge, `turns` clockwise from the top.
Vec2 EdgeOfSquare(float turns) {
  // The longer component of the ray is stretched to 0.5: 0.125 turns gives the corner (1, 1), and
  // 0.25 gives (1, 0.5).
  const Vec2 ray{std::sin(2 * kPi * turns), std::cos(2 * kPi * turns)};
  return Vec2{0.5f} + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
}

Rect Inscribed(Vec2 shape, const Rect& box) {
  // The tighter axis decides: a 200 by 100 shape in a 100 by 100 box becomes 100 by 50, centred.
  const Vec2 size = shape * std::min(box.size.x / shape.x, box.size.y / shape.y);
  return {box.Center() - size * 0.5f, size};
}

}  // namespace

void Image::Bind(Binder& bind) {
  Graphic::Bind(bind);
  bind.Read("sprite", [this](std::string_view path) {
    Sprite = Engine::Sprite::Find(path);
    if (!Sprite) throw std::invalid_argument("there is no sprite " + std::string(path));
  });
  // Without a sprite, only a template that names a color gets a rectangle; otherwise DrawShape
  // draws nothing.
  IsPlain = !Sprite && bind.Element().Find("color");
  bind.Field("keepAspect", KeepAspect);
  bind.Field("borderScale", BorderScale);
  bind.Choice("fill", Fill, {"none", "horizontal", "vertical", "radial"});
  bind.Field("reversed", FillReversed);
  bind.Field("amount", FillAmount);

  // An axis that the template neither sizes nor stretches takes the sprite's size.
  Vec2 size = Object().SizeDelta();
  for (int axis = 0; Sprite && axis < 2; ++axis) {
    if (size[axis] == 0 && Object().AnchorMin()[axis] == Object().AnchorMax()[axis]) size[axis] = Sprite->Size[axis];
  }
  Object().SetSizeDelta(size);
}

void Image::SetSprite(std::string_view path) { Sprite = Engine::Sprite::Load(path); }

void Image::SetNativeSize() {
  if (Sprite) Object().SetSize(Sprite->Size);
}

void Image::DrawShape(DrawList& list, const Rect& box, const Paint& paint) {
  const float amount = Fill == FillMethod::None ? 1 : FillAmount;
  // Written as a negation so that an amount that is not a number is turned away as well.
  if ((!Sprite && !IsPlain) || !(amount > 0)) return;
  const Rect shape = KeepAspect && Sprite ? Inscribed(Sprite->Size, box) : box;
  if (amount >= 1) {
    DrawWhole(list, shape, paint);
  } else if (Fill == FillMethod::Radial) {
    DrawSector(list, shape, paint, amount);
  } else {
    DrawStrip(list, shape, paint, amount);
  }
}

void Image::DrawWhole(DrawList& list, const Rect& box, const Paint& paint) const {
  if (!Sprite) {
    list.AddRect(box, paint);
  } else if (Sprite->HasBorder()) {
    list.AddSliced(*Sprite, box, paint, BorderScale);
  } else {
    list.AddStretched(*Sprite, box, paint);
  }
}

void Image::DrawStrip(DrawList& list, const Rect& box, const Paint& paint, float amount) const {
  const int axis = Fill == FillMethod::Horizontal ? 0 : 1;
  Rect strip = box;
  strip.size[axis] *= amount;
  // Keeps the far end fixed: 0.3 of a width of 100 covers 70 to 100.
  if (FillReversed) strip.min[axis] += box.size[axis] - strip.size[axis];
  // A sliced bar gets shorter and keeps its rounded ends; any other picture is cut.
  if (Sprite && Sprite->HasBorder()) return DrawWhole(list, strip, paint);
  const DrawList::Clip clip(list, strip);
  DrawWhole(list, box, paint);
}

void Image::DrawSector(DrawList& list, const Rect& box, const Paint& paint, float amount) const {
  const auto corner = [&](Vec2 unit) -> Corner {
    // Mirrored before both position and texel are derived, so the sweep runs anticlockwise but the
    // picture is not flipped.
    if (FillReversed) unit.x = 1 - unit.x;
    if (!Sprite) return {box.min + box.size * unit};
    return {box.min + box.size * (Sprite->Drawn.min + Sprite->Drawn.size * unit) / Sprite->Size,
            Sprite->Texels.min + Sprite->Texels.size * Vec2{unit.x, 1 - unit.y}};
  };
  std::array<Corner, kOctants * 3> corners;
  size_t count = 0;
  // The square's corners lie at odd eighths of a turn, so steps of an eighth keep each triangle's
  // outer side on one straight edge. An amount of 0.3 gives three triangles, the last from 0.25 to
  // 0.3. As the amount is below 1 here, there are at most eight, which the array holds.
  for (float from = 0; from < amount; from += 1.0f / kOctants) {
    corners[count++] = corner(Vec2{0.5f});
    corners[count++] = corner(EdgeOfSquare(from));
    corners[count++] = corner(EdgeOfSquare(std::min(amount, from + 1.0f / kOctants)));
  }
  list.AddTriangles(Sprite ? Sprite->Page.get() : nullptr, std::span(corners).first(count), paint);
}

const ComponentType<Image> kImage("Image");
const ComponentType<RawImage> kRawImage("RawImage");

}  // namespace Engine
