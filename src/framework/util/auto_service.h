// A framework service that lives on a scene object of its own, made on first use and kept across scene loads.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "framework/namespaces.h"

namespace VorqPlugin {

template <class Service>
Service* AutoService(const char* objectName) {
  static Handle<Service> instance;
  if (!instance) {
    SceneObject& object = SceneObject::Create(objectName);
    Scenes::KeepAcrossLoads(object);
    instance = object.AddComponent<Service>();
  }
  return instance.Get();
}

}  // namespace VorqPlugin
