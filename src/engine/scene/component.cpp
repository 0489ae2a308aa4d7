/*
 * Keeps a component's life calls in step with its own switch and its object's activity, with flags
 * that let each call through only when it is due.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Engine {

void Component::SetEnabled(bool isEnabled) {
  enabled = isEnabled;
  EnableOrDisableIfDue();
}

void Component::OnFixedStep() { World::Get().Unlist(*this, kFixedStep, kUninterested); }
void Component::OnUpdate() { World::Get().Unlist(*this, kUpdate, kUninterested); }
void Component::OnLateUpdate() { World::Get().Unlist(*this, kLateUpdate, kUninterested); }

void Component::CreateIfDue() {
  if (created || !object->IsActiveInScene()) return;
  created = true;
  Call(&Component::OnCreate);
}

void Component::EnableOrDisableIfDue() {
  if (running == (created && enabled && object->IsActiveInScene())) return;
  // Flipped before the call, so that an OnEnable which disables its own component nests correctly.
  running = !running;
  World::Get().UpdateLists(*this);
  Call(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Call(void (Component::*step)()) {
  // The flags are set by now, so an OnCreate that throws is logged and not run again.
  try {
    (this->*step)();
  } catch (const std::exception& error) {
    Log::Error("{} on {}: {}", TypeName(), object->Path(), error.what());
  }
}

}  // namespace Engine
