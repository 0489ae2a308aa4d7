// Passes the window's pointer, wheel, key and text events on to the game's input.
#pragma once

#include <glm/vec2.hpp>

#include <optional>

#include "engine/ui/input.h"

union SDL_Event;

namespace Engine {

class Window;

class WindowInput {
 public:
  explicit WindowInput(const Window& window);

  void Handle(const SDL_Event& event);
  // Switches the system's text entry on while a field has the keyboard, and tells an input method where that is.
  void FollowTextEntry();

 private:
  glm::vec2 PixelsPerPoint() const;
  glm::vec2 ToScreen(int x, int y) const;
  void HandleKey(const SDL_Event& event) const;
  void Compose(const char* text);

  const Window& window;
  std::optional<Input::TextEntryArea> entry;
  bool isComposing = false;
};

}  // namespace Engine
