// A window onto content that is longer than it, moved by dragging, flinging and the wheel. `GridList` fills it.
#pragma once

#include <optional>

#include "engine/ui/canvas_element.h"
#include "engine/ui/pointer.h"

namespace Engine {

class ScrollView : public CanvasElement, public DragHandler {
 public:
  void Arrange() override;
  bool ClipsChildren() const override { return true; }

  // How far the content has moved from its start, in the view's units. Beyond either end while it is stretched.
  float Offset() const { return offset; }
  float MaxOffset() const;
  // Jumps there, within the ends, and stops.
  void SetOffset(float newOffset);

  bool OnGrab() override;
  bool OnBeginDrag(Vec2 start, Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnEndDrag() override { drag.reset(); }
  bool OnWheel(float notches) override;

 protected:
  void OnDisable() override;
  void BindDirection(Binder& bind);
  // 0 when it scrolls sideways, 1 when up and down.
  int Axis() const { return axis; }

  Handle<SceneObject> content;

 private:
  struct Drag {
    float Origin;  // Along() at which the offset would be zero.
    float LastOffset;
  };

  void OnUpdate() override;
  // A world point as a distance in the direction in which a drag makes the offset grow.
  float Along(Vec2 point) const;
  void Coast(float seconds);

  int axis = 1;
  float offset = 0;
  float velocity = 0;
  float wheelLeft = 0;
  std::optional<Drag> drag;
};

}  // namespace Engine
