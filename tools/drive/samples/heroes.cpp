/*
 * Pairs the names of hero, bag and equipment screens with functions that show them. The hero
 * screens share the first hero of the game module, and the two screens that list the bag's
 * contents fill it first. The screens for a single item or piece add that one thing to the bag or
 * the equipment before they open.
 */
#include "client/bag/bag_module.h"
#include "client/client.h"
#include "client/equipment/equip_module.h"
#include "client/heroes/game_module.h"
#include "drive/samples.h"
#include "screens/main/bag/bag_page.h"
#include "screens/main/bag/equip_info_dialog.h"
#include "screens/main/bag/item_info_dialog.h"
#include "screens/main/bag/select_equip_dialog.h"
#include "screens/main/heroes/hero_detail_board.h"
#include "screens/main/heroes/hero_dialogs.h"
#include "screens/main/heroes/hero_up_grade_info_dialog.h"
#include "screens/main/heroes/up_skill_dialog.h"

namespace Drive {
namespace {

using namespace UI;

// HeroInfos must not be empty, since front() has no result to give for an empty list.
HeroPtr FirstHero() { return Client::Ins()->Game->HeroInfos.front(); }

// Some of every item, and enough pieces that each slot has a few, unless the bag is that full already.
void FillBag() {
  constexpr int kPieces = 60;
  const Client& client = *Client::Ins();
  // Two samples call this, so a bag that already has 60 entries is left as it is instead of
  // growing with each call.
  if (client.Bag->Bags.size() >= kPieces) return;
  for (const RowPtr<ItemData>& item : client.Bag->ItemDatas) {
    if (!item->IsCurrency()) client.Bag->AddItemToBag(item, 75);
  }
  client.Equip->SaveEquips(client.Equip->DropEquips(20, kPieces, kPieces));
}

const Sample kDetail("UI/HeroDetailBoard", [] { HeroDetailBoard::Show(FirstHero(), false); });
const Sample kAttributes("UI/HeroInfoDialog", [] { HeroInfoDialog::Show(FirstHero()); });
const Sample kStage("UI/HeroLvUpDialog", [] { HeroLvUpDialog::Show(FirstHero()); });
const Sample kBonds("UI/FetterDialog", FetterDialog::Show);
const Sample kSkill("UI/UpSkillDialog", [] { UpSkillDialog::Show(FirstHero()->SkillInfos().front(), {}); });
// The first hero also fills both places in the list, so the sample needs no more than one hero.
const Sample kGrade("UI/HeroUpGradeInfoDialog", [] {
  HeroUpGradeInfoDialog::Show(FirstHero(), {FirstHero(), FirstHero()}, {});
});

const Sample kPiece("UI/EquipInfoDialog", [] {
  const EquipPtr piece = Client::Ins()->Equip->DropEquip(170, EquipModule::kHighestGrade);
  Client::Ins()->Equip->SaveEquip(piece);
  EquipInfoDialog::Show(piece);
});
const Sample kPieces("UI/SelectEquipDialog", [] {
  FillBag();
  SelectEquipDialog::Show(EquipType::Helmet, FirstHero());
});
const Sample kBag("UI/BagDialog", [] {
  FillBag();
  BagDialog::Show();
});
const Sample kItem("UI/ItemInfoDialog", [] {
  constexpr int kCoinPouch = 101;
  // Added first, so that the lookup by the same id on the next line has an item to find.
  Client::Ins()->Bag->AddItemToBag(ItemAmount(kCoinPouch, 25));
  ItemInfoDialog::Show(Client::Ins()->Bag->FindItemByID(kCoinPouch));
});

}  // namespace
}  // namespace Drive
