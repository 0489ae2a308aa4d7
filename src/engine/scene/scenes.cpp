/*
 * Holds at most one waiting scene request per run and carries it out in AdvanceLoading. Load and
 * LoadInBackground just record the request, so game code can ask for a new scene in the middle of
 * its own calls without its objects being destroyed under it. A non-empty requested path is what
 * counts as loading.
 */
#include "engine/scene/scenes.h"

#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/world.h"

namespace Engine::Scenes {
namespace {

struct State {
  std::string current;
  std::string requested;
  bool waitsAFrame = false;
  Event<const std::string&> loaded;
};

void Request(std::string path, bool waitsAFrame) {
  PerRun<State>().requested = std::move(path);
  PerRun<State>().waitsAFrame = waitsAFrame;
}

}  // namespace

void Load(std::string path) { Request(std::move(path), false); }
void LoadInBackground(std::string path) { Request(std::move(path), true); }
bool IsLoading() { return !PerRun<State>().requested.empty(); }
const std::string& Current() { return PerRun<State>().current; }
Event<const std::string&>& Loaded() { return PerRun<State>().loaded; }

void KeepAcrossLoads(SceneObject& root) {
  // DoomScene reads the flag on roots alone, so on a nested object it would have no effect.
  if (root.Parent()) throw std::logic_error(root.Path() + " is not a root, so it cannot be kept across loads");
  World::Get().KeepAcrossLoads(root);
}

std::vector<SceneObject*> Roots() {
  std::vector<SceneObject*> roots;
  for (const auto& root : World::Get().Top().Children()) roots.push_back(root.get());
  return roots;
}

SceneObject* Find(std::string_view nameOrPath) {
  SceneObject& top = World::Get().Top();
  if (nameOrPath.find('/') != nameOrPath.npos) return top.Find(nameOrPath);
  SceneObject* found = nullptr;
  top.ForEachInTree([&](SceneObject& object) {
    if (!found && object.Name() == nameOrPath && object.IsActiveInScene() && !object.IsDoomed()) found = &object;
  });
  return found;
}

void AdvanceLoading() {
  State& state = PerRun<State>();
  if (state.requested.empty()) return;
  // Cleared before any work, so a scene that fails is not tried again every frame, and a request
  // made by a Loaded handler stands until the next call.
  const std::string path = std::exchange(state.requested, {});
  Log::Contain("Loading the scene " + path, [&] {
    const Asset<Template> scene = Resources::Require<Template>(path);
    // Puts the same path back without the wait, so the next call makes the change.
    if (state.waitsAFrame) return Load(path);
    World::Get().DoomScene();
    World::Get().DestroyDoomed();
    state.current = path;
    scene->InstantiateAsScene();
    state.loaded.Invoke(path);
  });
}

}  // namespace Engine::Scenes
