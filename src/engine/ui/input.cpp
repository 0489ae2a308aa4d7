/*
 * Queues what the window or the driver reports as closures and runs them in order at the next
 * Dispatch, so handlers run inside the frame and not inside the report. Pointer steps go to one
 * Gestures object, which raycasts at the press and then holds handles to what was hit, what may
 * still be tapped and what is being dragged. Text and editing keys go to the field that has the
 * keyboard. Dispatch checks the long press last, after a release or a movement of the same frame
 * has had its say.
 */
#include "engine/ui/input.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/component_type.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer.h"
#include "engine/ui/raycast.h"

namespace Engine {
namespace {

// Distances are in canvas units.
constexpr float kDragDistance = 20;
constexpr float kDoubleTapDistance = 60;
constexpr double kDoubleTapSeconds = 0.3;
constexpr double kLongPressSeconds = 0.5;

// Points are pixels and distances canvas units: at 2 pixels a unit, 20 units reach 40 pixels.
bool AreWithin(float distance, Vec2 a, Vec2 b) { return Length(a - b) <= distance * Camera::PixelsPerCanvasUnit(); }

// The nearest object at or above `object` whose drag handler says yes.
template <class Ask>
SceneObject* AskDragHandlers(SceneObject* object, Ask ask) {
  for (; object; object = object->Parent()) {
    if (auto* handler = FindRunning<DragHandler>(*object); handler && ask(*handler)) break;
  }
  return object;
}

// Turns what the pointer does into presses, taps, long presses and drags.
class Gestures {
 public:
  void Down(Vec2 pixel) {
    Cancel();
    // `start` is still that of the last press here. A repeat returns with nothing hit or pressed,
    // so its moves and its release do nothing either.
    if (Time::Real() < ignoreRepeatUntil && AreWithin(kDoubleTapDistance, pixel, start)) return;
    ignoreRepeatUntil = 0;
    start = pixel;
    longPressAt = Time::Real() + kLongPressSeconds;
    hit = Raycast(pixel);
    if (InputField* field = InputField::Focused(); field && TapTargetOf(hit.Get()) != &field->Object())
      field->Unfocus();
    // A grab leaves `pressed` empty, so no tap follows, but keeps `hit`, so a drag can still
    // begin.
    if (AskDragHandlers(hit.Get(), [](DragHandler& handler) { return handler.OnGrab(); })) return;
    pressed = TapTargetOf(hit.Get());
    Tell(pressed.Get(), [&](PointerHandler& handler) { handler.OnPointerDown(ScreenToUIWorld(pixel)); });
  }

  void Move(Vec2 pixel) {
    if (hit && !dragged && !AreWithin(kDragDistance, pixel, start)) {
      longPressAt.reset();
      // Asked again at each move until one accepts; until then the press stands and can still end
      // as a tap.
      dragged = AskDragHandlers(hit.Get(), [&](DragHandler& handler) {
        return handler.OnBeginDrag(ScreenToUIWorld(start), ScreenToUIWorld(pixel));
      });
      if (dragged) Release();
    }
    if (auto* handler = dragged ? FindRunning<DragHandler>(*dragged) : nullptr) handler->OnDrag(ScreenToUIWorld(pixel));
  }

  void Up(Vec2 pixel) {
    // The last stretch counts too: it may begin a drag, which empties `pressed` and so rules out
    // the tap.
    Move(pixel);
    SceneObject* target = pressed.Get();
    Cancel();
    // The handlers that Cancel called may have changed the screen, so the target must be found
    // again under the pointer before it is used.
    if (!target || TapTargetOf(Raycast(pixel)) != target) return;
    tapFrame = Time::Frame();
    SendClick(*target);
  }

  void Cancel() {
    hit = nullptr;
    Release();
    SceneObject* object = std::exchange(dragged, nullptr).Get();
    if (auto* handler = object ? FindRunning<DragHandler>(*object) : nullptr) handler->OnEndDrag();
  }

  void Wheel(Vec2 pixel, float notches) {
    if (AskDragHandlers(Raycast(pixel), [&](DragHandler& handler) { return handler.OnWheel(notches); })) Release();
  }

  void CheckLongPress() {
    if (!pressed || !longPressAt || Time::Real() < *longPressAt) return;
    // One question for each press: if no handler takes it, the tap is still open.
    longPressAt.reset();
    bool isTaken = false;
    Tell(pressed.Get(), [&](PointerHandler& handler) { isTaken |= handler.OnLongPress(); });
    if (isTaken) Release();
  }

  void IgnoreRepeat() {
    // Counts only in the frame of a tap: after one at 10.0 s, presses near it are ignored until
    // 10.3 s.
    if (tapFrame == Time::Frame()) ignoreRepeatUntil = Time::Real() + kDoubleTapSeconds;
  }
  void AllowRepeat() { ignoreRepeatUntil = 0; }

 private:
  template <class Message>
  static void Tell(SceneObject* object, Message message) {
    if (object) ForEachRunning<PointerHandler>(*object, message);
  }

  void Release() {
    Tell(std::exchange(pressed, nullptr).Get(), [](PointerHandler& handler) { handler.OnPointerUp(); });
  }

  Vec2 start{0};
  Handle<SceneObject> hit, pressed, dragged;
  std::optional<double> longPressAt;
  int64_t tapFrame = -1;
  double ignoreRepeatUntil = 0;
};

struct InputState {
  std::vector<std::function<void()>> queue;
  Gestures gestures;
  bool isBackKeyDown = false;
  int backKeyBlockers = 0;
};

InputState& State() { return PerRun<InputState>(); }

void Queue(std::function<void()> step) { State().queue.push_back(std::move(step)); }

// Looks for the field when the step runs, so a tap queued earlier in the frame can give a field
// the keyboard in time for the text. Without a field the step does nothing.
void QueueForField(std::function<void(InputField&)> step) {
  Queue([step = std::move(step)] {
    if (InputField* field = InputField::Focused()) step(*field);
  });
}

}  // namespace

void Input::PointerDown(Vec2 point) {
  Queue([point] { State().gestures.Down(point); });
}

void Input::PointerMove(Vec2 point) {
  Queue([point] { State().gestures.Move(point); });
}

void Input::PointerUp(Vec2 point) {
  Queue([point] { State().gestures.Up(point); });
}

void Input::PointerCancel() {
  Queue([] { State().gestures.Cancel(); });
}

void Input::Wheel(Vec2 point, float notches) {
  Queue([point, notches] { State().gestures.Wheel(point, notches); });
}

void Input::BackKey() {
  Queue([] {
    // Closing the text entry uses up the key, so BackKeyDown does not report it.
    if (InputField* field = InputField::Focused()) return field->Unfocus();
    State().isBackKeyDown = State().backKeyBlockers == 0;
  });
}

void Input::Type(std::string_view text) {
  QueueForField([typed = std::string(text)](InputField& field) { field.Insert(typed); });
}

void Input::Compose(std::string_view text) {
  QueueForField([composed = std::string(text)](InputField& field) { field.SetComposition(composed); });
}

void Input::Edit(EditKey key) {
  QueueForField([key](InputField& field) { field.Edit(key); });
}

std::optional<Input::TextEntryArea> Input::TextEntry() {
  const InputField* field = InputField::Focused();
  if (!field) return std::nullopt;
  const Rect box = ScreenRectOf(field->Object());
  return TextEntryArea{box.min, box.Max()};
}

bool Input::BackKeyDown() { return State().isBackKeyDown; }
bool Input::TakeBackKey() { return std::exchange(State().isBackKeyDown, false); }
void Input::IgnoreRepeatOfTap() { State().gestures.IgnoreRepeat(); }
void Input::AllowRepeatOfTap() { State().gestures.AllowRepeat(); }

void Input::Dispatch() {
  InputState& state = State();
  state.isBackKeyDown = false;
  // By index, and with each step moved out first, because a step may queue another and make the
  // vector move its elements. Such a step still runs in this pass.
  for (size_t i = 0; i < state.queue.size(); ++i) Log::Contain("Input", std::exchange(state.queue[i], nullptr));
  state.queue.clear();
  Log::Contain("Input", [&] { state.gestures.CheckLongPress(); });
}

void BackKeyBlocker::OnEnable() { ++State().backKeyBlockers; }
void BackKeyBlocker::OnDisable() { --State().backKeyBlockers; }

const ComponentType<BackKeyBlocker> kBackKeyBlocker("BackKeyBlocker");

}  // namespace Engine
