/*
 * Draws a sprite at its own size, or at a given one when `Size` is not zero.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/assets/binder.h"

namespace Engine {

void SpriteRenderer::Bind(Binder& bind) {
  Drawable::Bind(bind);
  bind.Field("sprite", Sprite);
  bind.Field("color", Color);
  bind.Choice("blend", Blend, {"normal", "additive"});
  bind.Field("grey", Grey);
  bind.Field("drawSize", Size);
}

void SpriteRenderer::Draw(DrawList& list) {
  constexpr float kUnit = 1 / kCanvasUnitsPerWorldUnit;
  if (!Sprite) return;
  const Paint paint{Color, Blend, Grey};
  if (Size == Vec2{0}) {
    list.AddSprite(*Sprite, paint, kUnit);
  } else {
    // Places the pivot on the origin: at size 2 by 1, a pivot of (40, 20) in an 80 by 80 picture
    // puts the corner at (-1, -0.25).
    list.AddSliced(*Sprite, {-Size * Sprite->Pivot / Sprite->Size, Size}, paint, kUnit);
  }
}

const ComponentType<SpriteRenderer> kSpriteRenderer("SpriteRenderer");

}  // namespace Engine
