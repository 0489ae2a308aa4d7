// The bag: as a page of the main board with four tabs, and as a plain dialog.
#pragma once

#include "screens/main/board/base_page.h"

namespace VorqUI {
class SimpleScroller;
}

namespace UI {

class SimpleToggle;

enum class BagPageType { All, Item, SoulStone, Equip };

class BagPage : public BasePage {
 public:
  BagPage() : BasePage(MainItemType::Bag) {}
  // Null until the page has first been shown.
  static Handle<BagPage> Ins() { return instance; }

  void Bind(Binder& bind) override;
  void Refresh() override { ShowBag(BagPageType::All); }
  void ShowBag(BagPageType type);
  void SetData();

  BagPageType CurBagPageType = BagPageType::All;

 private:
  void OnCreate() override;

  static inline Handle<BagPage> instance;

  Handle<SimpleScroller> scroller;
  Handle<SimpleToggle> toggle;
};

class BagDialog : public UIBehaviour {
 public:
  static void Show() { ShowDialog<BagDialog>(); }
  void Bind(Binder& bind) override;

 private:
  void OnUIShow(const UIArgs& args) override;
  void OnUIResume(bool fromCover) override;

  Handle<SimpleScroller> scroller;
};

// A mark that is lit for one grade.
class BagToggle : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetState(int nowGrade) { goToggle->SetActive(nowGrade == Grade); }

  int Grade = 0;

 private:
  Handle<SceneObject> goToggle;
};

}  // namespace UI
