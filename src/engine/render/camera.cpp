/*
 * Finds the camera for a layer and maps points between world, screen and viewport. World and
 * screen are tied by one scale and the camera's position, both worked out anew on each call from
 * the current screen size, so no mapping is kept that a resize could make stale.
 */
#include "engine/render/camera.h"

#include "engine/assets/binder.h"
#include "engine/core/per_run.h"
#include "engine/render/roster.h"
#include "engine/render/sprite.h"
#include "engine/runtime.h"

namespace Engine {

Camera::Camera(Layer shows) : Shows(shows) { Roster<Camera>::Join(*this); }

void Camera::Bind(Binder& bind) { bind.Choice("shows", Shows, {"Default", "UI"}); }

Camera* Camera::Main() { return Showing(Layer::Default); }

Camera* Camera::Showing(Layer layer) {
  // Of several that fit, the first in the roster wins.
  for (const auto& camera : Roster<Camera>::Members()) {
    // Not IsRunning, so that a camera can be found while its scene is still being created.
    if (camera && camera->Shows == layer && camera->IsEnabled() && camera->Object().IsActiveInScene())
      return camera.Get();
  }
  return nullptr;
}

float Camera::PixelsPerCanvasUnit() {
  const Vec2 scale = Runtime::Get().ScreenSize() / kReferenceCanvas;
  // The smaller ratio keeps the whole canvas in view: 1920 by 1080 pixels give 1.78 and 0.5625, so
  // 0.5625.
  return std::min(scale.x, scale.y);
}

namespace {

struct FittedArea {
  Rect Pixels;
};

}  // namespace

Rect Camera::GameArea() {
  const Rect& fitted = PerRun<FittedArea>().Pixels;
  // An area with no width or height counts as not set.
  return fitted.size.x > 0 && fitted.size.y > 0 ? fitted : Rect{Vec2{0}, Runtime::Get().ScreenSize()};
}

void Camera::SetGameArea(const Rect& pixels) { PerRun<FittedArea>().Pixels = pixels; }

Affine Camera::WorldToScreen() const {
  const float scale = PixelsPerCanvasUnit() * kCanvasUnitsPerWorldUnit;
  return {{scale, 0}, {0, scale}, Runtime::Get().ScreenSize() / 2.0f - Object().ToWorld().origin * scale};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return {WorldToScreen().Point(world), world.z}; }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Affine toScreen = WorldToScreen();
  // One scale serves both axes and nothing turns, so dividing by it undoes WorldToScreen. z passes
  // through.
  return {(Vec2(screen) - toScreen.origin) / toScreen.x.x, screen.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const { return {Vec2(screen) / Runtime::Get().ScreenSize(), screen.z}; }

const ComponentType<Camera> kCamera("Camera");

}  // namespace Engine
