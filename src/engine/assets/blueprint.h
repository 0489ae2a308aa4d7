// A template with its widgets, repeats and conditions worked out: one plain description per scene object.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/xml.h"
#include "engine/scene/scene_object.h"

namespace Engine {

struct ComponentKind;

// Each use of a file has a scope number of its own, and its ids and references are rewritten to "@<scope>:<id>", so
// that a reference passed to a widget still means what it meant where it was written.
std::string ScopedId(int scope, std::string_view id);

struct Blueprint {
  struct Part {
    const ComponentKind* kind;
    XmlElement element;
    int scope;
  };

  static Blueprint Read(std::string_view text, const std::string& path);

  // Applies the settings below, all but `active`.
  void Place(SceneObject& object) const;

  std::string name;
  std::vector<std::string> ids;
  bool active = true;
  std::optional<Layer> layer;
  Vec3 position{0};
  Vec3 rotation{0};
  Vec3 scale{1};
  Vec4 anchors{0.5f};
  Vec2 anchorPivot{0.5f};  // The pivot that goes with the anchors, unless one is given.
  std::optional<Vec2> pivot;
  Vec2 size{0};
  Vec4 inset{0};

  std::vector<Part> components;
  std::vector<Blueprint> children;

  // Set only on the marker that a <Slot> leaves until its widget has been filled.
  std::optional<int> slotOfScope;
};

}  // namespace Engine
