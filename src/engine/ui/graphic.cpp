/*
 * Binds the settings that graphics share and combines them with the inherited alpha into the paint
 * for a subclass's DrawShape.
 */
#include "engine/ui/graphic.h"

#include "engine/assets/binder.h"
#include "engine/render/draw_list.h"

namespace Engine {

void Graphic::Bind(Binder& bind) {
  bind.Field("color", Color);
  bind.Field("alpha", Color.a);
  bind.Field("grey", Grey);
  // Light is no obstacle.
  if (bind.Field("additive", Additive) && Additive) RaycastTarget = false;
  // Read last, so that an explicit value wins over the additive default.
  bind.Field("raycast", RaycastTarget);
}

void Graphic::Draw(DrawList& list, float alpha) {
  if (Color.a <= 0) return;
  DrawShape(list, Object().LocalRect(),
            {Color.WithAlpha(Color.a * alpha), Additive ? Blend::Additive : Blend::Normal, Grey});
}

}  // namespace Engine
