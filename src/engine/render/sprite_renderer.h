// Draws one sprite in the world, with its pivot on the object.
#pragma once

#include "engine/core/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace Engine {

class SpriteRenderer : public Drawable {
 public:
  void Bind(Binder& bind) override;
  void Draw(DrawList& list) override;

  SpritePtr Sprite;
  Engine::Color Color;
  Engine::Blend Blend = Blend::Normal;
  bool Grey = false;
  // When set, the sprite is stretched or sliced to this size in world units.
  Vec2 Size{0};
};

}  // namespace Engine
