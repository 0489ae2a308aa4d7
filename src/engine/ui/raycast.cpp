/*
 * Finds the object under a screen pixel, and from it the object that would take a tap. HitInTree
 * searches one canvas from the last child to the first, children before their parent, and HitAt
 * picks among the canvases. HitAt expects a finished layout, so its callers update the layout once
 * and can then try many points.
 */
#include "engine/ui/raycast.h"

#include "engine/render/camera.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace Engine {
namespace {

// Fractions of a rectangle: the centre, and then towards the edges.
constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};

bool TakesTaps(const SceneObject& object) {
  bool takes = false;
  ForEachRunning<PointerHandler>(object, [&](const PointerHandler& handler) { takes |= handler.TakesTaps(); });
  return takes;
}

bool Covers(const SceneObject& object, Vec2 point) {
  // The world rectangle does not turn with the object, so the test in the object's own space
  // settles it.
  return object.WorldRect().Contains(point) && object.LocalRect().Contains(object.ToWorld().Inverse().Point(point));
}

// `state` is a copy, so what an element changes in it reaches the children below and not the
// siblings.
SceneObject* HitInTree(SceneObject& object, Vec2 point, CanvasState state) {
  bool clips = false;
  bool stops = false;
  ForEachRunning<CanvasElement>(object, [&](const CanvasElement& element) {
    element.Modify(state);
    clips |= element.ClipsChildren();
    stops |= element.StopsRays();
  });
  const bool isInside = Covers(object, point);
  // Outside a clipping object its children cannot be hit either; without clipping they can, beyond
  // their parent's edges.
  if (!state.BlocksRaycasts || (clips && !isInside) || object.IsDoomed()) return nullptr;

  for (int i = object.ChildCount() - 1; i >= 0; --i) {
    SceneObject& child = object.Child(i);
    // HitAt searches the canvases one by one, so a nested one must not be hit through its parent.
    if (!child.IsActive() || FindRunning<Canvas>(child)) continue;
    if (SceneObject* hit = HitInTree(child, point, state)) return hit;
  }
  return isInside && (stops || TakesTaps(object) || FindRunning<DragHandler>(object)) ? &object : nullptr;
}

// For a layout that is up to date.
SceneObject* HitAt(Vec2 pixel) {
  const Vec2 point = ScreenToUIWorld(pixel);
  const Canvas* front = nullptr;
  SceneObject* frontHit = nullptr;
  for (const Canvas* canvas : Canvas::All()) {
    // Skips canvases behind the best hit so far. One in front without a hit at the point does not
    // stop those behind it.
    if (front && front->IsInFrontOf(*canvas)) continue;
    if (SceneObject* hit = HitInTree(canvas->Object(), point, canvas->InheritedState())) {
      front = canvas;
      frontHit = hit;
    }
  }
  return frontHit;
}

Rect ToScreen(const Rect& world) {
  const Camera* camera = Camera::Showing(Layer::UI);
  // Without a camera, pixels and the UI world are one, here and in ScreenToUIWorld.
  if (!camera) return world;
  return Rect::Between(camera->WorldToScreenPoint({world.min, 0}), camera->WorldToScreenPoint({world.Max(), 0}));
}

Rect WholeScreen() { return {Vec2{0}, Runtime::Get().ScreenSize()}; }

}  // namespace

Vec2 ScreenToUIWorld(Vec2 pixel) {
  const Camera* camera = Camera::Showing(Layer::UI);
  return camera ? Vec2(camera->ScreenToWorldPoint({pixel, 0})) : pixel;
}

SceneObject* Raycast(Vec2 pixel) {
  UpdateLayout();
  return HitAt(pixel);
}

SceneObject* TapTargetOf(SceneObject* hit) {
  while (hit && !TakesTaps(*hit)) hit = hit->Parent();
  return hit;
}

SceneObject* TapTargetAt(Vec2 pixel) {
  SceneObject* hit = Raycast(pixel);
  SceneObject* target = TapTargetOf(hit);
  return target ? target : hit;
}

Rect ScreenRectOf(SceneObject& object) {
  UpdateLayoutOf(object);
  return ToScreen(object.WorldRect());
}

Vec2 ScreenCentreOf(SceneObject& object) { return ScreenRectOf(object).Center(); }

std::optional<Vec2> UncoveredPointOf(SceneObject& object) {
  UpdateLayout();
  const Rect whole = ToScreen(object.WorldRect());
  // Probes the part on the screen, so an object half outside is tried in its visible half.
  const Rect box = whole.Overlaps(WholeScreen()) ? whole.Intersection(WholeScreen()) : whole;
  const SceneObject* ownTarget = TapTargetOf(&object);
  for (const float x : kProbes) {
    for (const float y : kProbes) {
      const Vec2 pixel = box.min + box.size * Vec2{x, y};
      SceneObject* hit = WholeScreen().Contains(pixel) ? HitAt(pixel) : nullptr;
      // A label in a button also counts as uncovered where the button itself is hit, since a tap
      // there has the same target.
      if (hit && (hit->IsWithin(object) || (ownTarget && TapTargetOf(hit) == ownTarget))) return pixel;
    }
  }
  return std::nullopt;
}

std::vector<SceneObject*> CollectTapTargets() {
  UpdateLayout();
  std::vector<SceneObject*> targets;
  for (const Canvas* canvas : Canvas::All()) {
    // A nested canvas is reached through the tree of the outer one.
    if (Canvas::Around(canvas->Object())) continue;
    canvas->Object().ForEachInTree([&](SceneObject& object) {
      if (!TakesTaps(object)) return;
      const Vec2 centre = ToScreen(object.WorldRect()).Center();
      // Only the centre is tried: a target covered there is left out even if its edges are free.
      if (WholeScreen().Contains(centre) && TapTargetOf(HitAt(centre)) == &object) targets.push_back(&object);
    });
  }
  return targets;
}

void SendClick(SceneObject& object) {
  // Gathered first, because the first handler may close the screen.
  std::vector<PointerHandler*> handlers;
  ForEachRunning<PointerHandler>(object, [&](PointerHandler& handler) {
    // Asked before any click runs, so one handler's click cannot change who else is called.
    if (handler.TakesTaps()) handlers.push_back(&handler);
  });
  for (PointerHandler* handler : handlers) handler->OnPointerClick();
}

}  // namespace Engine
