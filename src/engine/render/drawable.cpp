/*
 * Turns the running drawables into one frame's draw list. Animators are posed first; then the
 * roster is dealt into one queue for each layer, and each queue is sorted and drawn through its
 * layer's camera. UI goes last, and so in front. A layer without a camera adds nothing.
 */
#include "engine/render/drawable.h"

#include <algorithm>
#include <tuple>

#include "engine/animation/animator.h"
#include "engine/assets/binder.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/roster.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

struct Turn {
  SortingLayer Layer;
  int Order;
  int Age;
  Drawable* Component;

  // Age differs for every turn, so no two are equal and the unstable std::sort still gives one
  // fixed order.
  bool operator<(const Turn& other) const {
    return std::tie(Layer, Order, Age) < std::tie(other.Layer, other.Order, other.Age);
  }
};

// Kept between frames for its memory.
struct Queues {
  std::vector<Turn> World, UI;

  std::vector<Turn>& Of(Layer layer) { return layer == Layer::UI ? UI : World; }
};

void DrawLayer(DrawList& list, Layer layer, std::vector<Turn>& queue) {
  const Camera* camera = Camera::Showing(layer);
  if (!camera) return;
  // Must precede SetTransform, which multiplies by the view set at that moment.
  list.SetView(camera->WorldToScreen());
  if (!std::is_sorted(queue.begin(), queue.end())) std::sort(queue.begin(), queue.end());
  for (const Turn& turn : queue) {
    list.SetTransform(turn.Component->Object().ToWorld());
    Log::Contain("Drawing", [&] { turn.Component->Draw(list); });
  }
}

void DrawOnce(DrawList& list) {
  Queues& queues = PerRun<Queues>();
  queues.World.clear();
  queues.UI.clear();
  int age = 0;
  for (const auto& drawable : Roster<Drawable>::Members()) {
    if (!drawable || !drawable->IsRunning()) continue;
    queues.Of(drawable->Object().Layer())
        .push_back({drawable->SortingLayer, drawable->SortingOrder, age++, drawable.Get()});
  }
  list.Begin(Runtime::Get().ScreenSize());
  for (const Layer layer : {Layer::Default, Layer::UI}) DrawLayer(list, layer, queues.Of(layer));
}

}  // namespace

Drawable::Drawable() { Roster<Drawable>::Join(*this); }

void Drawable::Bind(Binder& bind) {
  bind.Choice("sortingLayer", SortingLayer, {"Map", "Default", "Character", "SkillEffect", "Foreground"});
  bind.Field("sortingOrder", SortingOrder);
}

void DrawScene(DrawList& list) {
  Animator::PoseAll();
  DrawOnce(list);
  // Begin empties the list, so the second pass replaces the frame that lacks letters; the poses
  // still hold.
  if (list.ClearGlyphsIfFull()) DrawOnce(list);
}

}  // namespace Engine
