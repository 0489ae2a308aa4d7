// Something that a canvas draws in an object's rectangle. Override DrawShape to emit triangles of your own.
#pragma once

#include "engine/core/color.h"
#include "engine/ui/canvas_element.h"

namespace Engine {

struct Paint;

class Graphic : public CanvasElement {
 public:
  void Bind(Binder& bind) override;
  void Draw(DrawList& list, float alpha) final;
  bool StopsRays() const override { return RaycastTarget; }

  Engine::Color Color;
  bool Grey = false;
  bool Additive = false;
  // A tap on a ray cast target goes to the nearest control at or above it, and never to what lies behind.
  bool RaycastTarget = true;

 protected:
  // The list is in the object's space, and `paint` already has the alpha of the canvas groups above.
  virtual void DrawShape(DrawList& list, const Rect& box, const Paint& paint) = 0;
};

}  // namespace Engine
