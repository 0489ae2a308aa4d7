/*
 * Fills the cells of the hero list and the hero book, and opens a hero's board when a cell is
 * tapped. A book cell runs the plain cell's update first and then sets its grey. Both taps open
 * the same board, told apart by the flag they pass.
 */
#include "screens/main/heroes/hero_lists.h"

#include "client/client.h"
#include "client/heroes/game_module.h"
#include "framework/util/ugui_grey.h"
#include "screens/main/heroes/hero_detail_board.h"

namespace UI {

HeroList BookPage::SortedHeroes() const { return Client::Ins()->Game->BookSortHeros(); }

void HeroPageItem::Bind(Binder& bind) {
  bind.Field("HeroItem", heroItem);
  bind.Field("imgFrame", imgFrame);
  bind.Field("txtName", txtName);
  // The pointer names a virtual method, so this one binding also reaches BookPageItem::OnClick.
  bind.Action("OnClick", &HeroPageItem::OnClick);
}

void HeroPageItem::UpdateCell(const SimpleViewHolder& holder, const HeroPtr& hero) {
  Object().SetName(ToText(holder.ItemIndex));
  heroItem->SetData(hero);
  imgFrame->SetSprite(Format("UI/CardFrame{0}", hero->Grade));
  txtName->SetText(hero->Data->Name);
}

void HeroPageItem::OnClick() { HeroDetailBoard::Show(heroItem->HeroInfo, false); }

void BookPageItem::UpdateCell(const SimpleViewHolder& holder, const HeroPtr& hero) {
  HeroPageItem::UpdateCell(holder, hero);
  // Set for true and false alike, so a cell updated with another hero does not keep the last one's
  // grey.
  UGUIGrey::SetGreyMaterailAll(Object(), !hero->IsInBook);
}

void BookPageItem::OnClick() { HeroDetailBoard::Show(heroItem->HeroInfo, true); }

const ComponentType<HeroPage> kHeroPage("HeroPage");
const ComponentType<BookPage> kBookPage("BookPage");
const ComponentType<HeroPageItem> kHeroPageItem("HeroPageItem");
const ComponentType<BookPageItem> kBookPageItem("BookPageItem");

}  // namespace UI
