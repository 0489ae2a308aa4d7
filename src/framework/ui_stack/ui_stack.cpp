#include "framework/ui_stack/ui_stack.h"

#include <algorithm>

#include "engine/assets/binder.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"

namespace VorqUI {
namespace {

// One screen's failure is logged, and leaves neither the stack nor the other screens half changed.
template <class... Args>
void Tell(std::shared_ptr<UIGroup> group, void (IUIStackBehaviour::*notice)(Args...), Args... args) {
  for (const UIItem& item : group->Items) {
    for (IUIStackBehaviour* behaviour : item.UiStackBehaviours) {
      if (item.Instance) Log::Contain(item.Prefab->Name(), [&] { (behaviour->*notice)(args...); });
    }
  }
}

void SetActive(std::shared_ptr<UIGroup> group, bool active) {
  for (const UIItem& item : group->Items) {
    if (item.Instance) item.Instance->SetActive(active);
  }
}

}  // namespace

void UIStack::Bind(Binder& bind) {
  bind.Field("CreateGroupGameObject", CreateGroupGameObject);
  bind.Field("CreateCanvasPerObject", CreateCanvasPerObject);
  bind.Field("CanvasSortOffset", CanvasSortOffset);
}

Handle<UIGroup> UIStack::Cover(const Prefabs& prefabs, bool /*destroyBefore*/, const UIArgs& args) {
  for (const auto& prefab : prefabs) Prepare(prefab);
  if (!pages.empty()) {
    const UIPage covered = pages.back();
    for (const GroupPtr& group : covered) Tell(group, &IUIStackBehaviour::OnUIPause, true);
    for (const GroupPtr& group : covered) SetActive(group, false);
  }
  return Open(prefabs, true, args);
}

Handle<UIGroup> UIStack::Overlay(const Prefabs& prefabs, const UIArgs& args) {
  for (const auto& prefab : prefabs) Prepare(prefab);
  if (!pages.empty()) Tell(pages.back().back(), &IUIStackBehaviour::OnUIPause, false);
  return Open(prefabs, pages.empty(), args);
}

Handle<UIGroup> UIStack::Open(const Prefabs& prefabs, bool newPage, const UIArgs& args) {
  Input::IgnoreRepeatOfTap();
  const auto group = std::make_shared<UIGroup>();
  group->Stack = this;
  if (CreateGroupGameObject) {
    group->gameObject = SceneObject::Create("Group", &Object());
    group->gameObject->FillParent();
  }
  (newPage ? pages.emplace_back() : pages.back()).push_back(group);
  for (const auto& prefab : prefabs) group->Items.push_back(PrefabToUIItem(prefab, group->gameObject.Get()));
  UpdateCanvasOrder();

  for (const UIItem& item : group->Items) {
    for (IUIStackBehaviour* behaviour : item.UiStackBehaviours) {
      behaviour->OnUIShow(args);
      if (auto* typed = dynamic_cast<IUIShowArgs*>(behaviour)) typed->SpreadArgs(args);
    }
  }
  return group.get();
}

UIItem UIStack::PrefabToUIItem(const Asset<Template>& prefab, SceneObject* parent) {
  SceneObject& instance = Spawn(prefab, parent);
  return {prefab, instance, CreateCanvasPerObject ? &instance.GetOrAddComponent<Canvas>() : nullptr,
          instance.GetComponents<IUIStackBehaviour>()};
}

UIStack::GroupPtr UIStack::Remove(const UIGroup& group, bool destroy) {
  Input::IgnoreRepeatOfTap();
  GroupPtr removed;
  for (UIPage& page : pages) {
    const auto place = std::ranges::find(page, &group, &GroupPtr::get);
    if (place == page.end()) continue;
    removed = *place;
    page.erase(place);
  }
  if (!removed) throw std::logic_error("the group to close is not on the stack");
  std::erase(pages, UIPage{});

  Tell(removed, &IUIStackBehaviour::OnUIClose);
  for (const UIItem& item : removed->Items) Despawn(item.Instance.Get(), destroy);
  if (removed->gameObject) removed->gameObject->Destroy();
  return removed;
}

void UIStack::Uncover() {
  const UIPage page = pages.back();
  for (const GroupPtr& group : page) SetActive(group, true);
  for (const GroupPtr& group : page) Tell(group, &IUIStackBehaviour::OnUIResume, true);
}

void UIStack::Back(bool destroy) {
  if (pages.empty()) return Log::Error("没有任何界面可以回退");
  Close(*Top(), destroy);
}

void UIStack::Close(const UIGroup& group, bool destroy) {
  const bool wasOnTop = &group == Top();
  const size_t pagesBefore = pages.size();
  const GroupPtr closed = Remove(group, destroy);
  if (wasOnTop && !pages.empty()) {
    pages.size() < pagesBefore ? Uncover() : Tell(pages.back().back(), &IUIStackBehaviour::OnUIResume, false);
  }
  UpdateCanvasOrder();
  Tell(closed, &IUIStackBehaviour::OnUIClosed);
}

void UIStack::BackTo(const UIGroup* group, bool destroy) {
  if (pages.empty()) return Log::Error("fail");
  std::vector<GroupPtr> closed;
  bool poppedPage = false;
  bool lastWasOverlay = false;
  while (!pages.empty() && Top() != group) {
    lastWasOverlay = pages.back().size() > 1;
    poppedPage |= !lastWasOverlay;
    closed.push_back(Remove(*Top(), destroy));
  }
  if (!pages.empty()) {
    const GroupPtr target = pages.back().back();
    if (poppedPage) Uncover();
    if (lastWasOverlay) Tell(target, &IUIStackBehaviour::OnUIResume, false);
  }
  UpdateCanvasOrder();
  for (const GroupPtr& gone : closed) Tell(gone, &IUIStackBehaviour::OnUIClosed);
}

void UIStack::UpdateCanvasOrder() {
  if (!CreateCanvasPerObject || pages.empty()) return;
  const Canvas& thisCanvas = Object().Require<Canvas>();
  int n = 0;
  for (const GroupPtr& group : pages.back()) {
    for (const UIItem& item : group->Items) {
      if (!item.Instance || !item.Instance->IsActive()) continue;
      item.InstanceCanvas->SortingLayer = thisCanvas.SortingLayer;
      item.InstanceCanvas->SetOrder(thisCanvas.SortingOrder + CanvasSortOffset * n++);
    }
  }
}

UIGroup* UIStack::GroupOf(const SceneObject& object) const {
  for (const UIPage& page : pages) {
    for (const GroupPtr& group : page) {
      for (const UIItem& item : group->Items) {
        if (item.Instance && object.IsWithin(*item.Instance)) return group.get();
      }
    }
  }
  return nullptr;
}

}  // namespace VorqUI
