#include "framework/ui_stack/ui_mod.h"

#include "framework/resources/l_resources.h"

namespace VorqUI {

Asset<Template> UIModBase::GetPrefab(std::string_view name) {
  Asset<Template> prefab = LResources::Load<Template>(name);
  if (!prefab) Resources::ThrowMissing(name, typeid(Template));
  return prefab;
}

UIStack::Prefabs UIModBase::GetPrefabs(const Names& names) {
  Prefabs prefabs;
  for (const std::string& name : names) prefabs.push_back(GetPrefab(name));
  return prefabs;
}

Handle<UIGroup> UIModBase::Cover(const Names& names, bool destroyBefore, const UIArgs& args) {
  return UIStack::Cover(GetPrefabs(names), destroyBefore, args);
}

Handle<UIGroup> UIModBase::Overlay(const Names& names, const UIArgs& args) {
  return UIStack::Overlay(GetPrefabs(names), args);
}

}  // namespace VorqUI
