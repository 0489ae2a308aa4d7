// The base of every component that takes part when a canvas is laid out, drawn or hit-tested.
#pragma once

#include "engine/scene/component.h"

namespace Engine {

class DrawList;

// What an object hands down to everything on and below it.
struct CanvasState {
  float Alpha = 1;
  bool BlocksRaycasts = true;
  Affine Effect;  // In world space. It moves the picture only: layout and taps do not see it.
};

class CanvasElement : public Component {
 public:
  // Sizes the object or places its children. It runs before each drawing and hit test, so it must not allocate.
  virtual void Arrange() {}
  virtual void Modify(CanvasState& /*state*/) const {}
  // The list is in the object's space.
  virtual void Draw(DrawList& /*list*/, float /*alpha*/) {}
  virtual bool ClipsChildren() const { return false; }
  virtual bool StopsRays() const { return false; }
};

// Visits the enabled components of an active object that are a T.
template <class T, class Visit>
void ForEachRunning(const SceneObject& object, Visit&& visit) {
  for (size_t i = 0; i < object.Components().size(); ++i) {
    Component& component = *object.Components()[i];
    if (T* match = component.IsRunning() ? dynamic_cast<T*>(&component) : nullptr) visit(*match);
  }
}

template <class T>
T* FindRunning(const SceneObject& object) {
  T* first = nullptr;
  ForEachRunning<T>(object, [&](T& match) { first = first ? first : &match; });
  return first;
}

}  // namespace Engine
