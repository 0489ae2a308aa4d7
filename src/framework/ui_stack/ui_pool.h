// Hands out instances of screen templates, and keeps those that are closed without being destroyed.
#pragma once

#include <deque>
#include <vector>

#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "framework/namespaces.h"

namespace VorqUI {

class UIPool : public Component {
 public:
  SceneObject& Spawn(const Asset<Template>& prefab, SceneObject* parent = nullptr);
  // Ignores an instance that it did not hand out.
  void Despawn(SceneObject* instance, bool destroy);
  void Clean(bool destroy);

 protected:
  // Builds, switched off, the instance that the next spawn will take. A faulty template throws here.
  void Prepare(const Asset<Template>& prefab);

 private:
  struct Entry {
    Asset<Template> prefab;
    Handle<SceneObject> instance;
  };

  std::vector<Entry> spawned;
  std::deque<Entry> despawned;  // Oldest first.
};

}  // namespace VorqUI
