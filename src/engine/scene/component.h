// A piece of behaviour on a scene object.
#pragma once

#include <array>

#include "engine/core/handle.h"
#include "engine/scene/scene_object.h"
#include "engine/time/routine.h"

namespace Engine {

class Binder;

class Component : public Tracked {
 public:
  // Not yet set while the constructor runs; use OnCreate.
  SceneObject& Object() const { return *object; }

  template <class T>
  T* GetComponent() const {
    return object->GetComponent<T>();
  }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool isEnabled);

  // Enabled, on an object that is active in the scene: between OnEnable and OnDisable.
  bool IsRunning() const { return running; }

  // The routine ends for good when the object is deactivated. On an inactive object it does not start.
  RunningRoutine StartRoutine(Routine routine) { return Routines::StartBound(std::move(routine), *object, *this); }
  void StopAllRoutines() { Routines::StopStartedBy(*this); }

  // Names the fields that a template may set and the actions that it may call. Runs before OnCreate.
  virtual void Bind(Binder&) {}

 protected:
  // Once, when the object first becomes active, enabled or not. Parents come before children, and everything that
  // becomes active together is created before any of it is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first per-frame call.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  // Only for a component that was created. Everything destroyed in the same frame still exists.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

 private:
  friend class SceneObject;
  friend class World;

  enum Phase { kFixedStep, kUpdate, kLateUpdate, kPhaseCount };
  static constexpr int kUnlisted = -1;
  static constexpr int kUninterested = -2;

  // Override these freely. They are private because the defaults take the component off that phase's list for good,
  // so that only components with something to do cost anything.
  virtual void OnFixedStep();
  virtual void OnUpdate();
  virtual void OnLateUpdate();

  // Each makes the calls that the object's present state asks for, and so is safe to repeat and to nest.
  void CreateIfDue();
  void EnableOrDisableIfDue();
  void Call(void (Component::*step)());

  SceneObject* object = nullptr;
  std::array<int, kPhaseCount> listIndex{kUnlisted, kUnlisted, kUnlisted};
  bool enabled = true;
  bool created = false;
  bool started = false;
  bool running = false;
};

}  // namespace Engine
