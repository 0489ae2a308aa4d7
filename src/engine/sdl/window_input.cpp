/*
 * Turns SDL events into calls on the game's input, with positions in pixels counted from the
 * bottom left corner. Handle sorts the events and withholds key presses while an input method is
 * composing, a state that Compose sets and that committed text or the end of text entry clears.
 * FollowTextEntry compares the field that had the keyboard at its previous call with the present
 * one, so it must be called again and again to notice a change.
 */
#include "engine/sdl/window_input.h"

#include <SDL.h>

#include <utility>

#include "engine/sdl/owned.h"
#include "engine/sdl/window.h"

namespace Engine {
namespace {

using Input::EditKey;
using SdlText = Owned<char, SDL_free>;

constexpr std::pair<SDL_Keycode, EditKey> kEditKeys[] = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},  {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},      {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter},
};

}  // namespace

// SDL may begin with text input switched on; it should run only while a field has the keyboard.
WindowInput::WindowInput(const Window& window) : window(window) { SDL_StopTextInput(); }

glm::vec2 WindowInput::PixelsPerPoint() const {
  glm::ivec2 points;
  SDL_GetWindowSize(window.Native(), &points.x, &points.y);
  return glm::vec2(window.PixelSize()) / glm::vec2(points);
}

// The half aims at the middle of the point, and y is turned to grow upwards. At 2 pixels per point
// in a window 1200 pixels high, (10, 20) becomes (21, 41) and then (21, 1159).
glm::vec2 WindowInput::ToScreen(int x, int y) const {
  const glm::vec2 pixel = glm::vec2(x + 0.5f, y + 0.5f) * PixelsPerPoint();
  return {pixel.x, window.PixelSize().y - pixel.y};
}

void WindowInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Input::PointerDown(ToScreen(event.button.x, event.button.y));
      if (event.button.button == SDL_BUTTON_X1) Input::BackKey();
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Input::PointerUp(ToScreen(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      Input::PointerMove(ToScreen(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      Input::Wheel(ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
      break;
    case SDL_KEYDOWN:
      // While composing, Backspace or Enter belongs to the input method and must not edit the
      // field as well.
      if (!isComposing) HandleKey(event);
      break;
    case SDL_TEXTINPUT:
      // The unfinished text is cleared before the final text is typed, and keys work again.
      if (isComposing) Compose("");
      Input::Type(event.text.text);
      break;
    case SDL_TEXTEDITING:
      Compose(event.edit.text);
      break;
    case SDL_TEXTEDITING_EXT:
      // SDL leaves freeing this event's text to the receiver, so it is owned here.
      Compose(SdlText(event.editExt.text).get());
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::PointerCancel();
      break;
  }
}

void WindowInput::HandleKey(const SDL_Event& event) const {
  const SDL_Keysym& key = event.key.keysym;
  // Holding the key goes back just once, while the editing keys below do repeat.
  if ((key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) && !event.key.repeat) Input::BackKey();
  if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) Input::Type(SdlText(SDL_GetClipboardText()).get());
  if (key.sym == SDLK_a && (key.mod & KMOD_CTRL)) Input::Edit(EditKey::SelectAll);
  for (const auto& [code, edit] : kEditKeys) {
    if (key.sym == code) Input::Edit(edit);
  }
}

void WindowInput::Compose(const char* text) {
  isComposing = *text != '\0';
  Input::Compose(text);
}

void WindowInput::FollowTextEntry() {
  const auto before = std::exchange(entry, Input::TextEntry());
  if (entry && (!before || before->min != entry->min)) {
    // SDL wants the top left corner, which lies at the area's max y because y grows upwards here.
    const glm::ivec2 corner = glm::vec2(entry->min.x, window.PixelSize().y - entry->max.y) / PixelsPerPoint();
    const glm::ivec2 size = (entry->max - entry->min) / PixelsPerPoint();
    const SDL_Rect area{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
  }
  if (entry && !before) SDL_StartTextInput();
  if (!entry && before) {
    SDL_StopTextInput();
    // Without this, an entry that ends in mid-composition would leave later key presses ignored.
    isComposing = false;
  }
}

}  // namespace Engine
