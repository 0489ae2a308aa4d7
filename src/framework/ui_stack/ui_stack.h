// The stack of screens. It holds pages; a page holds groups in the order they were opened; a group holds the items that
// were opened together, such as a backdrop and its dialog.
#pragma once

#include <memory>
#include <vector>

#include "framework/ui_stack/ui_behaviour.h"
#include "framework/ui_stack/ui_pool.h"

namespace Engine {
class Canvas;
}

namespace VorqUI {

class UIStack;

struct UIItem {
  Asset<Template> Prefab;
  Handle<SceneObject> Instance;
  Handle<Canvas> InstanceCanvas;
  std::vector<IUIStackBehaviour*> UiStackBehaviours;  // Good for as long as Instance is.
};

// A handle to a group reads as null once the group has closed.
class UIGroup : public Tracked {
 public:
  std::vector<UIItem> Items;
  Handle<SceneObject> gameObject;
  Handle<UIStack> Stack;
};

class UIStack : public UIPool {
 public:
  using Prefabs = std::vector<Asset<Template>>;

  void Bind(Binder& bind) override;

  // Opens a new page, and hides the one below. `destroyBefore` has no effect.
  Handle<UIGroup> Cover(const Prefabs& prefabs, bool destroyBefore, const UIArgs& args = {});
  // Opens a group above the others of the top page, which stay in view.
  Handle<UIGroup> Overlay(const Prefabs& prefabs, const UIArgs& args = {});

  // Closes the top group. Without `destroy` its instances are kept for reuse.
  void Back(bool destroy);
  // Closes groups until `group` is on top; all of them, if it is not on the stack.
  void BackTo(const UIGroup* group, bool destroy);
  // Closes one group, on top or not.
  void Close(const UIGroup& group, bool destroy);

  void UpdateCanvasOrder();

  // Both may be null.
  UIGroup* Top() const { return pages.empty() ? nullptr : pages.back().back().get(); }
  UIGroup* GroupOf(const SceneObject& object) const;

  bool CreateGroupGameObject = true;
  bool CreateCanvasPerObject = true;
  int CanvasSortOffset = 20;

 private:
  // Shared, so that a group outlasts a notification whose listener closes it.
  using GroupPtr = std::shared_ptr<UIGroup>;
  using UIPage = std::vector<GroupPtr>;

  Handle<UIGroup> Open(const Prefabs& prefabs, bool newPage, const UIArgs& args);
  UIItem PrefabToUIItem(const Asset<Template>& prefab, SceneObject* parent);
  GroupPtr Remove(const UIGroup& group, bool destroy);
  void Uncover();

  std::vector<UIPage> pages;  // None is ever empty.
};

}  // namespace VorqUI
