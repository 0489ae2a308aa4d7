/*
 * Keeps the table of component kinds, filled through AddComponentKind and searched by element
 * name.
 */
#include "engine/assets/component_type.h"

#include <map>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

std::map<std::string, ComponentKind, std::less<>>& Kinds() {
  // Built on first use, because kinds may be added by static objects of other sources before main.
  static std::map<std::string, ComponentKind, std::less<>> kinds;
  return kinds;
}

}  // namespace

void AddComponentKind(std::string_view element, ComponentKind kind) {
  if (!Kinds().emplace(element, kind).second)
    throw std::logic_error("two components are named " + std::string(element));
}

const ComponentKind* FindComponentKind(std::string_view element) {
  const auto found = Kinds().find(element);
  return found == Kinds().end() ? nullptr : &found->second;
}

}  // namespace Engine
