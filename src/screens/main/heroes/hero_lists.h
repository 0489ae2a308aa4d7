// The list of the heroes that the player owns, and the book of all there are.
#pragma once

#include "screens/main/cells/hero_item.h"
#include "screens/main/heroes/hero_manager_page.h"

namespace UI {

class HeroPage : public HeroBasePage {
 public:
  HeroPage() : HeroBasePage(HeroPageType::Hero) {}
  // Null until the list has first been shown.
  static Handle<HeroPage> Ins() { return instance; }

 private:
  void OnCreate() override { instance = this; }

  static inline Handle<HeroPage> instance;
};

class BookPage : public HeroBasePage {
 public:
  BookPage() : HeroBasePage(HeroPageType::Book) {}

 private:
  HeroList SortedHeroes() const override;
};

// A card that opens its hero's board. It is named after its place in the list.
class HeroPageItem : public SimpleCellView<HeroPtr> {
 public:
  void Bind(Binder& bind) override;
  void UpdateCell(const SimpleViewHolder& holder, const HeroPtr& hero) override;

 protected:
  virtual void OnClick();

  Handle<HeroItem> heroItem;

 private:
  Handle<Image> imgFrame;
  Handle<Text> txtName;
};

// Grey until the player has owned the hero.
class BookPageItem : public HeroPageItem {
 public:
  void UpdateCell(const SimpleViewHolder& holder, const HeroPtr& hero) override;

 private:
  void OnClick() override;
};

}  // namespace UI
