#include "modes/tasks/task_info.h"

#include "client/client.h"
#include "client/defines.h"
#include "client/heroes/game_module.h"
#include "client/player/player_module.h"
#include "client/util/saturate.h"
#include "engine/core/strings.h"
#include "framework/json/json.h"
#include "framework/util/format.h"
#include "modes/cards/prize_module.h"

namespace GameClient {

TaskData::TaskData(const TableReader& row)
    : ID(row["ID"].AsInt()),
      ParentID(row["ParentID"].AsInt()),
      Type(static_cast<TaskType>(row["Type"].AsInt())),
      Icon(row["Icon"].AsInt()),
      Title(row["Title"].AsString()),
      Desc(row["Desc"].AsString()),
      Goal(row["Goal"].AsInt()),
      Reward(row["Reward"].AsInt()) {}

TaskInfo::TaskInfo(RowPtr<TaskData> data)
    : Data(std::move(data)), isRewared(fmt::format("Task_IsRewared{}", Data->ID)) {}

std::string TaskInfo::Description() const {
  return ReplaceAll(ChooseForms(Data->Desc, "#", Data->Goal), "#", std::to_string(Data->Goal));
}

void TaskInfo::GetReward(const Bound<bool>& onDone) {
  const bool claimed = IsClaimable();
  if (claimed) {
    isRewared = true;
    CheckNotify();
  }
  onDone(claimed);
}

MainTaskInfo::MainTaskInfo(RowPtr<TaskData> data) : TaskInfo(std::move(data)) {
  GameModule::PassMainLevel.Register(this, &TaskInfo::CheckNotify);
}

int MainTaskInfo::Progress() const { return Client::Ins()->Game->LastPassedMapID(); }

std::string MainTaskInfo::Description() const {
  return ReplaceAll(Data->Desc, "#", Client::Ins()->Game->MapDatas[Data->Goal]->MapFlag);
}

DailyTaskInfo::DailyTaskInfo(RowPtr<TaskData> data)
    : TaskInfo(std::move(data)), progress(fmt::format("Task_Progress{}", Data->ID)) {
  if (IsCompleted()) return;
  if (Data->Type == TaskType::FastHook) {
    GameModule::FastHook.Register(this, [this] { SetProgress(SaturatedSum(progress, 1)); });
  } else if (Data->Type == TaskType::Lottery) {
    PrizeModule::LotteryEvent.Register(this, [this] { SetProgress(Client::Ins()->Prize->LotteryTimes); });
  } else if (Data->Type == TaskType::GetHero) {
    GameModule::GetHero.Register(this, [this] { SetProgress(Client::Ins()->Game->GetUnRepeatHerosCount()); });
  }
}

void DailyTaskInfo::SetProgress(int value) {
  progress = value;
  CheckNotify();
}

SuperBoxTaskInfo::SuperBoxTaskInfo(RowPtr<TaskData> data)
    : MainTaskInfo(std::move(data)), isForceCompleted(fmt::format("{}IsForceCompleted", Data->ID)) {}

int SuperBoxTaskInfo::ForceCost() const { return Defines::SuperRewardBoxCost.at(Data->Reward - 1); }

int SuperBoxTaskInfo::HeroCount() const {
  constexpr std::array kByTier{1, 3, 5};
  return kByTier.at(Data->Reward - 1);
}

bool SuperBoxTaskInfo::ForceComplete() {
  if (IsCompleted() || !Client::Ins()->Player->UseDiamond(ForceCost())) return false;
  isForceCompleted = true;
  return true;
}

}  // namespace GameClient
