/*
 * Switches between the hero sub-pages and fills the visible one. The toggle's OnChanged leads to
 * ShowPage, which activates the matching page and refreshes it; that page starts its filter with
 * FillList as the callback, and FillList passes the sorted heroes through the filter to the
 * scroller.
 */
#include "screens/main/heroes/hero_manager_page.h"

#include "client/client.h"
#include "client/heroes/game_module.h"
#include "framework/util/simple_scroller.h"
#include "screens/main/cells/element_filter.h"
#include "screens/main/common/simple_toggle.h"

namespace UI {

void HeroBasePage::Bind(Binder& bind) {
  bind.Field("Scroller", SimpleScroller);
  bind.Field("Filter", filter);
}

void HeroBasePage::Refresh() {
  if (Object().IsActiveInScene()) Show();
}

void HeroBasePage::ClearFilter() {
  filter->Clear();
  Refresh();
}

void HeroBasePage::Show() { filter->Start({*this, &HeroBasePage::FillList}); }

HeroList HeroBasePage::SortedHeroes() const { return Client::Ins()->Game->BagSortHeros(); }

void HeroBasePage::FillList() { SimpleScroller->SetDatas(filter->Apply(SortedHeroes())); }

void HeroManagerPage::Bind(Binder& bind) {
  bind.Field("HeroBasePages", heroBasePages);
  bind.Field("Tabs", toggle);
}

void HeroManagerPage::OnCreate() {
  instance = this;
  toggle->OnChanged = [this](int tab) { ShowPage(static_cast<HeroPageType>(tab)); };
  EventOnRefresh.Register(this, [this] { ShowPage(index); });
}

void HeroManagerPage::Refresh() {
  // The flag is cleared as it is read, so SkipNextRefresh spares one refresh and the one after it
  // selects the owned heroes again.
  if (!std::exchange(skipsRefresh, false)) Select(HeroPageType::Hero);
}

void HeroManagerPage::Select(HeroPageType pageType) { toggle->SetIndexs({0, 1, 2}, static_cast<int>(pageType)); }

void HeroManagerPage::ShowPage(HeroPageType pageType) {
  index = pageType;
  for (const auto& page : heroBasePages) {
    page->Object().SetActive(page->HeroPageType == pageType);
    // Must follow SetActive: Refresh does nothing on a page that is not active in the scene.
    page->Refresh();
  }
}

const ComponentType<HeroManagerPage> kHeroManagerPage("HeroManagerPage");

}  // namespace UI
