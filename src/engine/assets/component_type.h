// Makes a component class known to templates. Put one line at the end of the class's source:
//
//   const ComponentType<TaskDialog> kTaskDialog("TaskDialog");
//
// A class that reads the elements inside its own (Binder::Element) declares `static constexpr bool kOwnsChildElements
// = true`; otherwise they are child objects.
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"

namespace Engine {

struct ComponentKind {
  std::unique_ptr<Component> (*Make)();
  bool OwnsChildElements;
};

void AddComponentKind(std::string_view element, ComponentKind kind);
const ComponentKind* FindComponentKind(std::string_view element);

template <class T>
struct ComponentType {
  explicit ComponentType(std::string_view element) {
    constexpr bool kOwnsChildElements = requires { T::kOwnsChildElements; };
    AddComponentKind(element,
                     {[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); }, kOwnsChildElements});
  }
};

}  // namespace Engine
