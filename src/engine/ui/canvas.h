// A tree of UI objects that is drawn as one, parents first. The outermost canvas also fits itself to the UI camera's
// view, so that everything below it is measured in canvas units.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/render/drawable.h"
#include "engine/ui/canvas_element.h"

namespace Engine {

class Canvas : public Drawable {
 public:
  Canvas();

  // The enabled canvases, in no particular order.
  static std::span<Canvas* const> All();
  // The nearest canvas above `object`, or null.
  static Canvas* Around(const SceneObject& object);

  void Bind(Binder& bind) override;
  void Draw(DrawList& list) override;

  // Until it is given an order, a nested canvas keeps just in front of the one around it.
  void SetOrder(int order);
  // How far in front it keeps.
  int Above() const { return above.value_or(0); }
  void SetAbove(int steps) { above = steps; }
  bool IsInFrontOf(const Canvas& other) const;

  // Fits a root canvas to the screen, and keeps a nested one in front of its parent.
  void Refresh();

  // What the objects above this one hand down to it.
  CanvasState InheritedState() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnUpdate() override { Refresh(); }
  void OnLateUpdate() override { Refresh(); }

  std::optional<int> above = 0;
  uint64_t age;
};

// Keeps the sprites and skeletons on and below its object just in front of the canvas that they stand in.
class AboveCanvas : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnLateUpdate() override;

  int by = 1;
};

// Brings every rectangle up to date. Drawing and hit tests do so themselves; call it before measuring anything that a
// layout places.
void UpdateLayout();
// The same for one object only, by way of its ancestors.
void UpdateLayoutOf(SceneObject& object);

}  // namespace Engine
