/*
 * Runs the battle page: its guides, red point, coin pile, feature locks and the chapter's map
 * items. Refresh reads the client's state again but leaves the map items alone; those are filled
 * by SetMapItems and placed by SetPos. HookingMapItem searches what SetMapItems has filled, so it
 * has to be called after it.
 */
#include "screens/main/board/battle_page.h"

#include <algorithm>
#include <array>

#include "client/client.h"
#include "client/heroes/game_module.h"
#include "client/util/utility.h"
#include "engine/render/camera.h"
#include "framework/util/ugui_grey.h"
#include "modes/guides/guide_module.h"
#include "modes/tasks/task_module.h"
#include "platform/native/native_module.h"

namespace UI {
namespace {

// The idle seconds at which the coin pile grows.
constexpr std::array<int64_t, 3> kPileSteps{61, 7201, 14400};

}  // namespace

void BattlePage::Bind(Binder& bind) {
  bind.Field("BattleMapItems", BattleMapItems);
  bind.Field("goTaskRedPoint", goTaskRedPoint);
  bind.Field("goRewardBox", goRewardBox);
  bind.Field("goRewardCoins", goRewardCoins);
  bind.Field("btnMoreGame", btnMoreGame);
  bind.Field("goMazeLock", goMazeLock);
  bind.Field("imgMazeIcon", imgMazeIcon);
  bind.Field("txtMazeNeeds", txtMazeNeeds);
  bind.Field("goRewardBoxToCome", goRewardBoxToCome);
  bind.Field("txtRewardBoxNeeds", txtRewardBoxNeeds);
  bind.Action("OnMoreGameBtnClick", &BattlePage::OnMoreGameBtnClick);
}

void BattlePage::OnCreate() {
  instance = this;
  Client::Ins()->Task->NotifyTask.OnValueChanged = Bound<bool>(*this, &BattlePage::OnTaskNotifyChanged);
}

void BattlePage::Refresh() {
  const Client& client = *Client::Ins();
  const GuideModule& guides = *client.Guide;
  for (const Handle<BaseGuide>& guide : {guides.ShopGuide, guides.FightBossGuide, guides.TaskGuide,
                                         guides.FastHookGuide, guides.HeroEquipGuide, guides.HookRewardGuide}) {
    guide->CheckGuide();
  }
  // Passes the present state through the change handler, so the page need not wait for the next
  // change.
  OnTaskNotifyChanged(client.Task->NotifyTask.IsNotify());
  btnMoreGame->SetActive(client.Config.SupportMoreGame);
  RefreshCoinPile();
  RefreshLocks();
}

// A feature that is not open yet shows its lock and the map that opens it.
void BattlePage::RefreshLocks() {
  const GameModule& game = *Client::Ins()->Game;
  const auto needs = [&](int map) { return LocalizedUtil::T("UI_BATTLEPAGE_LOCKED", game.MapDatas[map]->MapFlag); };
  const bool isBoxOpen = game.NowHookMapID() >= kFirstMapWithRewardBox;
  goRewardBox->SetActive(isBoxOpen);
  goRewardBoxToCome->SetActive(!isBoxOpen);
  // The box opens on reaching kFirstMapWithRewardBox, so the text names the map before it. The
  // maze constant is already the last closed map and needs no such step back.
  txtRewardBoxNeeds->SetText(needs(kFirstMapWithRewardBox - 1));

  const bool isMazeOpen = game.NowHookMapID() > kLastMapBeforeMaze;
  goMazeLock->SetActive(!isMazeOpen);
  UGUIGrey::SetGreyMaterailAll(*imgMazeIcon->Object().Parent(), !isMazeOpen);
  // Runs after the call on the icon's parent, so the lock itself ends up without the grey.
  UGUIGrey::SetGreyMaterailAll(*goMazeLock, false);
  txtMazeNeeds->SetText(needs(kLastMapBeforeMaze));
}

void BattlePage::RefreshCoinPile() {
  // Counts the steps already reached, which needs kPileSteps in rising order: 60 seconds gives 0,
  // 61 gives 1, 7201 gives 2 and 14400 gives 3. The pile with that index is the one shown.
  const auto state = std::ranges::upper_bound(kPileSteps, Client::Ins()->Game->GetHookTime()) - kPileSteps.begin();
  for (int i = 0; i < std::ssize(goRewardCoins); ++i) goRewardCoins[i]->SetActive(i == state);
}

void BattlePage::OnMoreGameBtnClick() { Client::Ins()->Native->MoreGame(); }

void BattlePage::SetMapItems() {
  const GameModule& game = *Client::Ins()->Game;
  const auto mapDatas = game.GetChapterMaps(game.NowHookMapData()->Chapters);
  for (size_t i = 0; i < BattleMapItems.size(); ++i) {
    // Spare items are hidden but keep their former map: with 10 items and 8 maps, the last two go
    // dark. Maps beyond the number of items are not shown.
    BattleMapItems[i]->Object().SetActive(i < mapDatas.size());
    if (i < mapDatas.size()) BattleMapItems[i]->SetData(mapDatas[i]);
  }
}

void BattlePage::SetPos(const std::vector<Handle<SceneObject>>& points) {
  for (size_t i = 0; i < points.size(); ++i) {
    // The points lie in the main camera's world and the items in the UI camera's, so each position
    // crosses over by way of the screen.
    const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(points[i]->Position());
    // More points than items makes at() throw; with fewer, the remaining items stay where they
    // were.
    BattleMapItems.at(i)->SetPos(Utility::UICamera()->ScreenToWorldPoint(onScreen));
  }
}

std::optional<int> BattlePage::HookingMapItem() const {
  for (int i = 0; i < std::ssize(BattleMapItems); ++i) {
    // The active test must come first: a hidden item may hold an old map or none, and IsHooking
    // reads the map unchecked.
    if (BattleMapItems[i]->Object().IsActive() && BattleMapItems[i]->IsHooking()) return i;
  }
  return std::nullopt;
}

const ComponentType<BattlePage> kBattlePage("BattlePage");

}  // namespace UI
