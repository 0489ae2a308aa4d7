/*
 * Keeps the list of enabled canvases, and lays out and draws the object tree below each. Draw
 * refreshes the canvas, gathers the state of its ancestors and walks down with DrawTree, which
 * leaves nested canvases to their own Draw. Layout without drawing goes through UpdateLayout or
 * UpdateLayoutOf, parents before children. AboveCanvas carries a canvas's sorting over to other
 * drawables under it.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/assets/binder.h"
#include "engine/core/per_run.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

struct Canvases {
  std::vector<Canvas*> enabled;
  uint64_t made = 0;
};

void Arrange(SceneObject& object) {
  ForEachRunning<CanvasElement>(object, [](CanvasElement& element) { element.Arrange(); });
}

void ArrangeTree(SceneObject& object) {
  Arrange(object);
  for (const auto& child : object.Children()) {
    if (child->IsActive()) ArrangeTree(*child);
  }
}

// `state` is a copy, so what an object changes reaches its children but not its siblings. Every
// element has modified it before the first one draws, so the order of components does not decide
// which of them are faded.
void DrawTree(SceneObject& object, DrawList& list, CanvasState state) {
  ForEachRunning<CanvasElement>(object, [&](CanvasElement& element) {
    element.Arrange();
    element.Modify(state);
  });
  if (state.Alpha <= 0) return;

  bool clips = false;
  ForEachRunning<CanvasElement>(object, [&](CanvasElement& element) {
    list.SetTransform(state.Effect * object.ToWorld());
    element.Draw(list, state.Alpha);
    clips |= element.ClipsChildren();
  });
  std::optional<DrawList::Clip> clip;
  // Set up after the object's own elements have drawn, so that only the children are cut. It lasts
  // until the function returns.
  if (clips) {
    list.SetTransform(state.Effect * object.ToWorld());
    clip.emplace(list, object.LocalRect());
  }
  for (const auto& child : object.Children()) {
    if (child->IsActive() && !FindRunning<Canvas>(*child)) DrawTree(*child, list, state);
  }
}

// Recurses to the root first, so that effects combine in the same order as in DrawTree.
CanvasState StateBelow(const SceneObject* object) {
  if (!object) return {};
  CanvasState state = StateBelow(object->Parent());
  ForEachRunning<CanvasElement>(*object, [&](const CanvasElement& element) { element.Modify(state); });
  return state;
}

}  // namespace

Canvas::Canvas() : age(PerRun<Canvases>().made++) {}

std::span<Canvas* const> Canvas::All() { return PerRun<Canvases>().enabled; }

Canvas* Canvas::Around(const SceneObject& object) {
  return object.Parent() ? object.Parent()->GetComponentInParents<Canvas>() : nullptr;
}

void Canvas::Bind(Binder& bind) {
  bind.Field("above", *above);
  // Setting an order also drops `above`, so a template that gives both gets the fixed order.
  if (int order = 0; bind.Field("order", order)) SetOrder(order);
}

void Canvas::OnEnable() {
  PerRun<Canvases>().enabled.push_back(this);
  if (Object().Layer() != Layer::UI) Object().ForEachInTree([](SceneObject& object) { object.SetLayer(Layer::UI); });
  Refresh();
}

// Enabled once at a time; a crowd's canvases tend to go in the order they came, so the search stops early.
void Canvas::OnDisable() {
  std::vector<Canvas*>& enabled = PerRun<Canvases>().enabled;
  if (const auto place = std::find(enabled.begin(), enabled.end(), this); place != enabled.end()) enabled.erase(place);
}

void Canvas::SetOrder(int order) {
  SortingOrder = order;
  above.reset();
}

bool Canvas::IsInFrontOf(const Canvas& other) const {
  // With equal layer and order, the canvas constructed later is in front, as each takes the next
  // count for its age.
  return std::tie(SortingLayer, SortingOrder, age) > std::tie(other.SortingLayer, other.SortingOrder, other.age);
}

void Canvas::Refresh() {
  if (const Canvas* outer = Around(Object())) {
    // An outer order of 10 and an `above` of 2 give 12. The default of 0 shares the outer order
    // and leaves the tie to age.
    if (above) SortingOrder = outer->SortingOrder + *above;
    return;
  }
  Object().SetLocalScale(Vec3{1 / kCanvasUnitsPerWorldUnit});
  Object().SetSize(Runtime::Get().ScreenSize() / Camera::PixelsPerCanvasUnit());
  if (const Camera* camera = Camera::Showing(Layer::UI)) Object().SetPosition({Vec2(camera->Object().Position()), 0});
}

CanvasState Canvas::InheritedState() const { return StateBelow(Object().Parent()); }

void Canvas::Draw(DrawList& list) {
  Refresh();
  DrawTree(Object(), list, InheritedState());
}

void AboveCanvas::Bind(Binder& bind) { bind.Field("by", by); }

void AboveCanvas::OnLateUpdate() {
  const Canvas* canvas = Canvas::Around(Object());
  if (!canvas) return;
  Object().ForEachInTree([&](SceneObject& object) {
    object.SetLayer(Layer::UI);
    ForEachRunning<Drawable>(object, [&](Drawable& drawable) {
      drawable.SortingLayer = canvas->SortingLayer;
      drawable.SortingOrder = canvas->SortingOrder + by;
    });
  });
}

void UpdateLayout() {
  for (Canvas* canvas : Canvas::All()) {
    canvas->Refresh();
    // Only outermost canvases start a walk, since ArrangeTree goes down through nested ones as
    // well.
    if (!Canvas::Around(canvas->Object())) ArrangeTree(canvas->Object());
  }
}

void UpdateLayoutOf(SceneObject& object) {
  if (object.Parent()) UpdateLayoutOf(*object.Parent());
  Arrange(object);
}

const ComponentType<Canvas> kCanvas("Canvas");
const ComponentType<AboveCanvas> kAboveCanvas("AboveCanvas");

}  // namespace Engine
