// The player's input. The window or the driver reports it; it is queued, and reaches the UI at the start of a frame.
// Points are screen pixels with the origin at the bottom left, as the cameras take them.
#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <string_view>

#include "engine/scene/component.h"

namespace Engine::Input {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, SelectAll, Enter };

void PointerDown(glm::vec2 point);
void PointerMove(glm::vec2 point);
void PointerUp(glm::vec2 point);
// Ends a press without a tap, as when the window loses the focus.
void PointerCancel();
// `notches` is positive when the wheel turns away from the player, which scrolls a list towards its start.
void Wheel(glm::vec2 point, float notches);
void BackKey();

// Finished UTF-8 text: typed, pasted, or committed by an input method.
void Type(std::string_view text);
// The text that an input method is still composing; empty when it is done.
void Compose(std::string_view text);
void Edit(EditKey key);

// The screen pixels of the field that has the keyboard, or nothing: text entry is on exactly while there is one.
struct TextEntryArea {
  glm::vec2 min, max;
};
std::optional<TextEntryArea> TextEntry();

// Whether the back key went down in this frame and nothing has taken it yet.
bool BackKeyDown();
// The same, but only the first caller of a frame is told so: one press has one effect.
bool TakeBackKey();

// Says that the tap being handled has changed the screen. Should it be the first half of a double tap, the second half
// is ignored, and does not land on whatever has appeared under the finger.
void IgnoreRepeatOfTap();
// Takes that back, for a script whose next tap is meant however soon it comes.
void AllowRepeatOfTap();

// Delivers what was queued. The runtime calls it once a frame, before the components update.
void Dispatch();

}  // namespace Engine::Input

namespace Engine {

// While one of these is enabled the back key does nothing.
class BackKeyBlocker : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
