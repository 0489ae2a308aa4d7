// Loading scenes. A scene is a template whose root is <Scene>; its children become the roots of the world.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace Engine::Scenes {

// At the end of this frame, destroys every root that is not kept and builds the scene. A later request replaces one
// that is still waiting. A scene that is missing or malformed is logged, and the present one stays.
void Load(std::string path);

// The same, but the scene is read at the end of this frame and takes over at the end of the next.
void LoadInBackground(std::string path);

bool IsLoading();
const std::string& Current();

// Raised with the scene's path once its objects have been created.
Event<const std::string&>& Loaded();

// Lets a root survive scene loads.
void KeepAcrossLoads(SceneObject& root);

// The kept roots included.
std::vector<SceneObject*> Roots();

// The first active object of that name anywhere, or the object at a path from the roots.
SceneObject* Find(std::string_view nameOrPath);

// For the runtime.
void AdvanceLoading();

}  // namespace Engine::Scenes
