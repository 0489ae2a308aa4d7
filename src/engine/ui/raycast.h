// Finds what lies under a point of the screen. Points are pixels from the bottom left.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

// The frontmost object that stops a ray there, or null.
SceneObject* Raycast(Vec2 pixel);

// The nearest object at or above `hit` that takes taps, or null.
SceneObject* TapTargetOf(SceneObject* hit);
// The object that a tap there would go to; failing that, the one that blocks it; failing that, null.
SceneObject* TapTargetAt(Vec2 pixel);

Rect ScreenRectOf(SceneObject& object);
Vec2 ScreenCentreOf(SceneObject& object);
// A point at which `object` is not covered, if there is one. The centre is tried first.
std::optional<Vec2> UncoveredPointOf(SceneObject& object);

// The objects that a tap on their centre would reach.
std::vector<SceneObject*> CollectTapTargets();

// Tells the object's pointer handlers of a tap, wherever the object is and whatever covers it.
void SendClick(SceneObject& object);

Vec2 ScreenToUIWorld(Vec2 pixel);

}  // namespace Engine
