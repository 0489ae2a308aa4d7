/*
 * Calls the components phase by phase and destroys objects in two steps. UpdateLists puts a
 * component into the list of each phase it is interested in when it starts running and takes it
 * out when it stops; Run starts the newcomers, closes gaps and walks one list. Doomed objects wait
 * until DestroyDoomed, which makes the OnDestroy calls before it detaches anything.
 */
#include "engine/scene/world.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace Engine {
namespace {

std::vector<Component*> ComponentsBelow(SceneObject& root) { return root.GetComponentsInChildren<Component>(); }

}  // namespace

World& World::Get() { return PerRun<World>(); }

World::World() : top("") {}

int World::ObjectCount() {
  int count = -1;
  top.ForEachInTree([&](SceneObject&) { ++count; });
  return count;
}

void World::UpdateLists(Component& component) {
  if (component.running && !component.started) newcomers.push_back(component);
  for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
    int& index = component.listIndex[phase];
    if (index == Component::kUninterested) continue;
    if (component.running) {
      index = static_cast<int>(lists[phase].components.size());
      lists[phase].components.push_back(&component);
    } else {
      Unlist(component, static_cast<Component::Phase>(phase), Component::kUnlisted);
    }
  }
}

void World::Unlist(Component& component, Component::Phase phase, int mark) {
  // The slot is emptied rather than erased, as a pass may be walking the list and the other
  // components' indices must stay true.
  lists[phase].components[std::exchange(component.listIndex[phase], mark)] = nullptr;
  lists[phase].hasGaps = true;
}

void World::StartNewcomers() {
  // OnStart may enable more components and so grow the list, hence the index and the size read
  // anew each time. A component enabled twice before its start is listed twice, and started lets
  // it through once.
  for (size_t i = 0; i < newcomers.size(); ++i) {
    Component* component = newcomers[i].Get();
    if (component && component->running && !std::exchange(component->started, true)) {
      component->Call(&Component::OnStart);
    }
  }
  newcomers.clear();
}

void World::Run(Component::Phase phase, void (Component::*step)()) {
  StartNewcomers();
  std::vector<Component*>& components = lists[phase].components;
  if (std::exchange(lists[phase].hasGaps, false)) {
    std::erase(components, nullptr);
    // With A, a gap and C, C moves from 2 to 1; were its listIndex not to follow, Unlist would
    // empty the wrong slot.
    for (size_t i = 0; i < components.size(); ++i) components[i]->listIndex[phase] = static_cast<int>(i);
  }
  // A component enabled during the pass waits for the next one.
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    if (Component* component = components[i]) component->Call(step);
  }
}

void World::NotifyPause(bool paused) {
  for (Component* component : ComponentsBelow(top)) {
    if (component->running) Log::Contain(component->TypeName(), [&] { component->OnApplicationPause(paused); });
  }
}

void World::DoomScene() {
  for (const auto& root : top.children) {
    if (!root->keptAcrossLoads) root->Destroy();
  }
}

void World::DestroyDoomed() {
  // The calls may doom further objects, which join the list.
  for (size_t done = 0; done < doomed.size();) {
    // The whole batch is switched off before its first OnDestroy. If two are doomed and a call
    // dooms a third, the next round takes index 2 alone.
    const size_t end = doomed.size();
    for (size_t i = done; i < end; ++i) doomed[i]->SetActive(false);
    for (; done < end; ++done) {
      for (Component* component : ComponentsBelow(*doomed[done])) {
        // An object doomed along with its ancestor is reached twice, but created lets OnDestroy
        // through once.
        if (std::exchange(component->created, false)) component->Call(&Component::OnDestroy);
      }
    }
  }
  for (size_t i = 0; i < doomed.size(); ++i) {
    if (SceneObject* object = doomed[i].Get()) {
      object->SetActive(false);  // In case one of the calls switched it on again.
      object->Detach();
    }
  }
  doomed.clear();
}

void World::DestroyEverything() {
  // OnDestroy may create new roots, so the rounds go on until one leaves none. Kept roots go too.
  while (!top.children.empty()) {
    for (const auto& root : top.children) root->Destroy();
    DestroyDoomed();
  }
}

}  // namespace Engine
