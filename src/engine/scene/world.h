// Owns every scene object and makes the per-frame calls. For the engine and its tools; the game uses Scenes.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

class World {
 public:
  static World& Get();
  World();

  // The nameless parent of the roots.
  SceneObject& Top() { return top; }
  int ObjectCount();

  void FixedStep() { Run(Component::kFixedStep, &Component::OnFixedStep); }
  void Update() { Run(Component::kUpdate, &Component::OnUpdate); }
  void LateUpdate() { Run(Component::kLateUpdate, &Component::OnLateUpdate); }
  void NotifyPause(bool paused);

  void KeepAcrossLoads(SceneObject& root) { root.keptAcrossLoads = true; }
  void DoomScene();
  void DestroyDoomed();
  void DestroyEverything();

 private:
  friend class Component;
  friend class SceneObject;

  // Running components in the order they were enabled. One that leaves makes a gap, closed before the next pass.
  struct List {
    std::vector<Component*> components;
    bool hasGaps = false;
  };

  void Doom(SceneObject& object) { doomed.push_back(object); }
  void UpdateLists(Component& component);
  void Unlist(Component& component, Component::Phase phase, int mark);
  void StartNewcomers();
  void Run(Component::Phase phase, void (Component::*step)());

  SceneObject top;
  std::array<List, Component::kPhaseCount> lists;
  std::vector<Handle<Component>> newcomers;
  std::vector<Handle<SceneObject>> doomed;
  std::vector<Component*> affected;  // Scratch space for activations, which may nest.
};

}  // namespace Engine
