// A UI root: a stack that opens templates by resource path, and that is reached through Ins().
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/ui_stack/ui_stack.h"

namespace VorqUI {

// A path that names no template throws, and leaves the stack as it was.
class UIModBase : public UIStack {
 public:
  using Names = std::vector<std::string>;

  static Asset<Template> GetPrefab(std::string_view name);

  // The instance is on no page, and hears nothing from the stack.
  SceneObject& Spawn(std::string_view name) { return UIStack::Spawn(GetPrefab(name)); }
  Handle<UIGroup> Cover(const Names& names, bool destroyBefore, const UIArgs& args = {});
  Handle<UIGroup> Overlay(const Names& names, const UIArgs& args = {});

 private:
  static Prefabs GetPrefabs(const Names& names);
};

template <class T>
class UIMod : public UIModBase {
 public:
  static Handle<T> Ins() { return instance; }

 protected:
  void OnCreate() override { instance = static_cast<T*>(this); }
  void OnDestroy() override { instance = nullptr; }

 private:
  static inline Handle<T> instance;
};

}  // namespace VorqUI
