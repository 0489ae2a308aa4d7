// The base of every component that draws: a sprite, a skeleton, a canvas.
#pragma once

#include "engine/scene/component.h"

namespace Engine {

class DrawList;

// From back to front.
enum class SortingLayer { Map, Default, Character, SkillEffect, Foreground };

// An enabled drawable is drawn by the camera that shows its object's layer. Within a camera the order is by sorting
// layer, then sorting order, then age (the newer in front).
class Drawable : public Component {
 public:
  Drawable();

  // Reads the attributes `sortingLayer` and `sortingOrder`.
  void Bind(Binder& bind) override;

  // Adds the component's shapes. The list's transform is already that of the component's object.
  virtual void Draw(DrawList& list) = 0;

  Engine::SortingLayer SortingLayer = Engine::SortingLayer::Default;
  int SortingOrder = 0;
};

// Fills `list` with what the cameras see.
void DrawScene(DrawList& list);

}  // namespace Engine
