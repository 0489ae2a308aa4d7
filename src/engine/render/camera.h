// An orthographic view of one layer of the scene. Screen points are pixels from the bottom left.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

// The canvas that everything is laid out for. It is always wholly in view: a screen of another shape shows more.
inline constexpr glm::vec2 kReferenceCanvas{1080, 1920};

// A camera is centred on its object and ignores the object's scale and rotation. Every camera shows
// kCanvasUnitsPerWorldUnit canvas units to a world unit, so that the world and the UI line up on any screen.
class Camera : public Component {
 public:
  explicit Camera(Layer shows = Layer::Default);

  void Bind(Binder& bind) override;

  // The enabled camera that shows the layer "Default", or null.
  static Camera* Main();
  // The enabled camera that shows `layer`, or null.
  static Camera* Showing(Layer layer);

  static float PixelsPerCanvasUnit();
  // The part of the screen that the game fills, in pixels; what lies beyond it is behind bars. The whole screen until
  // something fits the game to it.
  static Rect GameArea();
  static void SetGameArea(const Rect& pixels);

  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  // From (0, 0) at the bottom left of the screen to (1, 1) at its top right.
  glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
  Affine WorldToScreen() const;

  // The layer "UI" is drawn over the layer "Default".
  Layer Shows;
};

}  // namespace Engine
