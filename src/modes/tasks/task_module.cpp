#include "modes/tasks/task_module.h"

#include <algorithm>

namespace GameClient {
namespace {

template <class Task, class Test>
Task* First(const TaskModule::Tasks<Task>& tasks, Test test) {
  const auto found = std::ranges::find_if(tasks, test);
  return found == tasks.end() ? nullptr : found->get();
}

template <class Task>
Task* WithID(const TaskModule::Tasks<Task>& tasks, int id) {
  return First(tasks, [id](const auto& task) { return task->TaskID() == id; });
}

// Builds the tasks of one kind and links their chains.
template <class Task, class IsOfKind>
void Build(TaskModule::Tasks<Task>& tasks, const Rows<TaskData>& rows, IsOfKind isOfKind) {
  for (const RowPtr<TaskData>& row : rows) {
    if (isOfKind(row->Type)) tasks.push_back(std::make_unique<Task>(row));
  }
  for (const auto& task : tasks) task->Parent = WithID(tasks, task->Data->ParentID);
}

}  // namespace

void TaskModule::InitJsonLiteDB(const JsonLiteDB& db) {
  TaskDatas.Load(db, "Task", &TaskData::ID);
  Build(SuperBoxTaskInfos, TaskDatas, [](TaskType type) { return type == TaskType::SuperRewardBox; });
}

void TaskModule::Ready() {
  Build(MainTaskInfos, TaskDatas, [](TaskType type) { return type == TaskType::Main; });
  Build(DailyTaskInfos, TaskDatas,
        [](TaskType type) { return type != TaskType::Main && type != TaskType::SuperRewardBox; });
  for (const auto& task : MainTaskInfos) task->Notify.SetParent(NotifyTask);
  for (const auto& task : DailyTaskInfos) {
    task->Notify.SetParent(NotifyTask);
    task->CheckNotify();
  }
}

std::vector<Handle<TaskInfo>> TaskModule::GetShowTaskInfos() const {
  std::vector<Handle<TaskInfo>> shown;
  const auto addVisible = [&](const auto& tasks) {
    for (const auto& task : tasks) {
      if (task->IsShow()) shown.push_back(task.get());
    }
  };
  addVisible(MainTaskInfos);
  addVisible(DailyTaskInfos);
  std::ranges::stable_partition(shown, &TaskInfo::IsClaimable);
  return shown;
}

MainTaskInfo* TaskModule::GetNowTaskInfo() const { return First(MainTaskInfos, &TaskInfo::IsShow); }

SuperBoxTaskInfo* TaskModule::GetShowSuperShowInfo() const { return First(SuperBoxTaskInfos, &TaskInfo::IsShow); }

bool TaskModule::IsSuperBoxInfoAllRewarded() const {
  return std::ranges::all_of(SuperBoxTaskInfos, &TaskInfo::IsRewared);
}

int TaskModule::GetSuperTaskCompletedCount() const {
  return static_cast<int>(std::ranges::count_if(SuperBoxTaskInfos, &TaskInfo::IsCompleted));
}

MainTaskInfo* TaskModule::GetMainTaskInfo(int id) const { return WithID(MainTaskInfos, id); }

DailyTaskInfo* TaskModule::GetDailyTaskInfo(int id) const { return WithID(DailyTaskInfos, id); }

SuperBoxTaskInfo* TaskModule::GetSuperBoxTaskInfo(int id) const { return WithID(SuperBoxTaskInfos, id); }

}  // namespace GameClient
