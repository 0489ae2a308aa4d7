// The UI as a script sees it: objects by the tail of their path.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {
class Text;
}

namespace Drive {

// Parents first.
std::vector<Engine::SceneObject*> ActiveUiObjects();

// The active UI objects whose path ends with `tail`. "(Clone)" may be left out, and "Name[2]" is the third active
// sibling of that name.
std::vector<Engine::SceneObject*> FindAll(std::string_view tail);

// Where a tap reaches the first of those that is not covered. Throws, saying why, when there is none.
Engine::Vec2 FindTapPoint(std::string_view tail);

// Its path, its rectangle in a screenshot, and its text.
std::string Describe(Engine::SceneObject& object);

// Where a text was broken to fit its box, in `tree`.
inline constexpr std::string_view kWrapMark = "⏎";
// A label's text as `tree` shows it: a line feed of the text as "\n", and a break made to fit as kWrapMark.
std::string ShownText(Engine::Text& text);

// The game's state in 16 hexadecimal digits: every saved value but the device's identifier, and each active UI object
// by its path, which tells what is open. Two plays that part ways differ in it from then on. Texts are left out, so
// that a new wording changes no digest (a script checks those it needs by name): a saved value that is one of the
// game's texts counts by the text's key. Places on the screen are left out too: they are rounded from floats, and the
// rounding may go the other way with another compiler.
std::string StateDigest();

struct GuidePointer {
  Engine::Vec2 Pixel;
  std::string TargetPath;
};

// Where the tutorial wants a tap, once it would take one.
std::optional<GuidePointer> FindGuidePointer();

}  // namespace Drive
