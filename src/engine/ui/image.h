// Pictures in the UI: a sprite, sliced when it has a border and optionally shown in part, or a whole texture.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Engine {

class Image : public Graphic {
 public:
  // Horizontal fills from the left, Vertical from the bottom, Radial clockwise from the top.
  enum class FillMethod { None, Horizontal, Vertical, Radial };

  void Bind(Binder& bind) override;
  bool StopsRays() const override { return RaycastTarget && (Sprite || IsPlain); }

  // By its path, "<Atlas>/<name>". A missing sprite is a logged error, and shows nothing.
  void SetSprite(std::string_view path);
  void SetNativeSize();

  SpritePtr Sprite;
  bool IsPlain = false;  // Without a sprite, draws a rectangle of its colour in place of nothing.
  bool KeepAspect = false;
  float BorderScale = 1;
  FillMethod Fill = FillMethod::None;
  bool FillReversed = false;
  float FillAmount = 1;

 protected:
  void DrawShape(DrawList& list, const Rect& box, const Paint& paint) override;

 private:
  void DrawWhole(DrawList& list, const Rect& box, const Paint& paint) const;
  void DrawStrip(DrawList& list, const Rect& box, const Paint& paint, float amount) const;
  void DrawSector(DrawList& list, const Rect& box, const Paint& paint, float amount) const;
};

// Shows a texture made at run time, such as a download.
class RawImage : public Image {
 public:
  void SetTexture(std::shared_ptr<Texture> texture) { Sprite = Engine::Sprite::FromTexture(std::move(texture)); }
};

}  // namespace Engine
