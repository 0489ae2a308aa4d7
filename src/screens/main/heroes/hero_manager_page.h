// The main board's hero page, and the base of its three sub-pages.
#pragma once

#include "client/events/client_event.h"
#include "client/fwd.h"
#include "screens/main/board/base_page.h"

namespace VorqUI {
class SimpleScroller;
}

namespace UI {

class ElementFilter;
class SimpleToggle;

enum class HeroPageType { Grade, Hero, Book };

// A list of heroes under an element filter.
class HeroBasePage : public Component {
 public:
  void Bind(Binder& bind) override;
  // Does nothing while the sub-page is hidden.
  void Refresh();
  void ClearFilter();

  const UI::HeroPageType HeroPageType;
  Handle<VorqUI::SimpleScroller> SimpleScroller;

 protected:
  explicit HeroBasePage(UI::HeroPageType type) : HeroPageType(type) {}

  virtual void Show();
  // The owned heroes, unless overridden.
  virtual HeroList SortedHeroes() const;
  void FillList();

 private:
  Handle<ElementFilter> filter;
};

class HeroManagerPage : public BasePage {
 public:
  static inline const ClientEvent<> EventOnRefresh;

  HeroManagerPage() : BasePage(MainItemType::Hero) {}
  static Handle<HeroManagerPage> Ins() { return instance; }

  void Bind(Binder& bind) override;
  // Goes back to the owned heroes.
  void Refresh() override;
  void Select(HeroPageType pageType);

  // For a sub-page that opens a dialog: the refresh that follows its closing leaves the player where they were.
  void SkipNextRefresh() { skipsRefresh = true; }

 private:
  void OnCreate() override;
  void ShowPage(HeroPageType pageType);

  static inline Handle<HeroManagerPage> instance;

  std::vector<Handle<HeroBasePage>> heroBasePages;
  Handle<SimpleToggle> toggle;
  HeroPageType index = HeroPageType::Hero;
  bool skipsRefresh = false;
};

}  // namespace UI
