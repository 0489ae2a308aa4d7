// A component with a static handle to its newest instance.
#pragma once

#include "engine/scene/component.h"
#include "framework/namespaces.h"

namespace VorqPlugin {

// A class that overrides OnCreate or OnDestroy calls the base's.
template <class T>
class Singleton : public Component {
 public:
  static Handle<T> Ins() { return instance; }

 protected:
  void OnCreate() override { instance = static_cast<T*>(this); }
  void OnDestroy() override {
    if (instance.Get() == this) instance = nullptr;
  }

 private:
  static inline Handle<T> instance;
};

}  // namespace VorqPlugin
