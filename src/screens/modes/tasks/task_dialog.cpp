/*
 * Lists the open tasks and pays out the completed ones. TaskDialog hands the module's current
 * tasks to the scroller, which fills TaskItem cells through UpdateCell. A claimed reward runs back
 * the other way: the cell pays the player, then has the dialog fetch the list again, which may
 * give that same cell another task.
 */
#include "screens/modes/tasks/task_dialog.h"

#include "client/audio/audio_manager.h"
#include "client/client.h"
#include "client/player/player_module.h"
#include "engine/ui/input.h"
#include "framework/util/simple_scroller.h"
#include "modes/tasks/task_module.h"
#include "screens/main/board/coin_diamond.h"

namespace UI {
namespace {

constexpr int kMostFlyingDiamonds = 30;

class TaskItem : public SimpleCellView<Handle<TaskInfo>> {
 public:
  void Bind(Binder& bind) override {
    bind.Field("imgIcon", imgIcon);
    bind.Field("imgProgress", imgProgress);
    bind.Field("txtDesc", txtDesc);
    bind.Field("txtProgress", txtProgress);
    bind.Field("txtRewardAmount", txtRewardAmount);
    bind.Field("txtButton", txtButton);
    bind.Field("button", button);
    bind.Field("icons", icons);
    bind.Action("OnRewardClick", &TaskItem::OnRewardClick);
  }

  void UpdateCell(const SimpleViewHolder& /*holder*/, const Handle<TaskInfo>& shown) override {
    task = shown;
    Object().SetName(std::to_string(task->TaskID()));  // The tutorial finds the cell by it.
    imgIcon->Sprite = icons.at(task->Data->Icon);
    // Without the casts the whole-number division would leave the bar empty until the goal is met:
    // 3 of 10 must give 0.3, not 0.
    imgProgress->FillAmount = static_cast<float>(task->ShownProgress()) / static_cast<float>(task->ShownGoal());
    txtProgress->SetText(fmt::format("{}/{}", task->ShownProgress(), task->ShownGoal()));
    txtDesc->SetText(task->Description());
    txtButton->SetText(LocalizedUtil::T(task->IsCompleted() ? "UI_TASKITEM" : "UI_TASKITEM_1"));
    txtRewardAmount->SetText(task->Data->Reward);
    button->Grey = !task->IsCompleted();
  }

 private:
  void OnRewardClick() {
    // A grey button still takes taps, so the state is checked again here.
    if (!task->IsCompleted()) return ShowTip("UI_TASKITEM_2");
    // Nothing is paid until the answer arrives, and a refused claim ends in a tip. The reward is
    // passed by value, so Pay keeps its amount when the refresh changes the cell's task.
    task->GetReward({*this, [this](bool claimed) { claimed ? Pay(task->Data->Reward) : ShowTip("UI_TASKITEM_3"); }});
  }

  void Pay(int diamonds) {
    Client::Ins()->Player->AddDiamond(diamonds, true);
    if (const auto bar = CoinDiamond::Ins()) {
      // The effect starts from the cell's place, so it must come before the refresh. Without a
      // currency bar the diamonds are still added, just not shown flying.
      bar->GetCurrencyEff(Object().Position(), CurrencyType::Diamond, diamonds, kMostFlyingDiamonds);
    }
    Input::IgnoreRepeatOfTap();  // Another task is about to take this place.
    TaskDialog::Ins()->RefreshData();
    AudioManager::PlaySfx("Audio/reward");
  }

  Handle<Image> imgIcon, imgProgress, button;
  Handle<Text> txtDesc, txtProgress, txtRewardAmount, txtButton;
  std::vector<SpritePtr> icons;
  Handle<TaskInfo> task;
};

const ComponentType<TaskItem> kTaskItem("TaskItem");

}  // namespace

void TaskDialog::Bind(Binder& bind) { bind.Field("Scroller", scroller); }

void TaskDialog::OnUIShow(const UIArgs& args) {
  SingleUiBehaviour::OnUIShow(args);
  RefreshData();
}

void TaskDialog::RefreshData() { scroller->SetDatas(Client::Ins()->Task->GetShowTaskInfos()); }

const ComponentType<TaskDialog> kTaskDialog("TaskDialog");

}  // namespace UI
