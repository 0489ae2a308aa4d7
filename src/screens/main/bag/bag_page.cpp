/*
 * Lists the bag's entries in two ways: on a page filtered by tab, and in a dialog that shows them
 * unfiltered. The page is driven by its toggle: OnChanged stores the tab, then SetData hands the
 * scroller a new list. ShowBag only moves the toggle, so OnCreate must have set that handler
 * first.
 */
#include "screens/main/bag/bag_page.h"

#include "client/bag/bag_module.h"
#include "client/client.h"
#include "framework/util/simple_scroller.h"
#include "screens/main/common/simple_toggle.h"

namespace UI {
namespace {

BagPageType TabOf(const BagItemInfo& entry) {
  // The piece is tested first, so ItemData is not read for an entry that holds equipment.
  if (entry.Piece) return BagPageType::Equip;
  return entry.ItemData->ItemType == ItemType::SoulStone ? BagPageType::SoulStone : BagPageType::Item;
}

}  // namespace

void BagPage::Bind(Binder& bind) {
  bind.Field("Scroller", scroller);
  bind.Field("Tabs", toggle);
}

void BagPage::OnCreate() {
  instance = this;
  toggle->OnChanged = [this](int tab) {
    CurBagPageType = static_cast<BagPageType>(tab);
    SetData();
  };
}

void BagPage::ShowBag(BagPageType type) { toggle->SetIndexs({0, 1, 2, 3}, static_cast<int>(type)); }

void BagPage::SetData() {
  // This is a copy, so the filter below drops entries from the view and not from the bag.
  std::vector<BagItemPtr> list = Client::Ins()->Bag->Bags;
  if (CurBagPageType != BagPageType::All) {
    std::erase_if(list, [this](const BagItemPtr& entry) { return TabOf(*entry) != CurBagPageType; });
  }
  scroller->SetDatas(std::move(list));
}

void BagDialog::Bind(Binder& bind) { bind.Field("Scroller", scroller); }

void BagDialog::OnUIShow(const UIArgs& /*args*/) { scroller->SetDatas(Client::Ins()->Bag->Bags); }

// An entry's dialog may have used or sold it.
void BagDialog::OnUIResume(bool /*fromCover*/) { OnUIShow({}); }

void BagToggle::Bind(Binder& bind) {
  bind.Field("Grade", Grade);
  bind.Field("goToggle", goToggle);
}

const ComponentType<BagPage> kBagPage("BagPage");
const ComponentType<BagDialog> kBagDialog("BagDialog");
const ComponentType<BagToggle> kBagToggle("BagToggle");

}  // namespace UI
