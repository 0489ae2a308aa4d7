// The player's tasks: the main line, the counting tasks, and the super boxes of the card page.
#pragma once

#include "client/base_module.h"
#include "modes/tasks/task_info.h"

namespace GameClient {

class TaskModule : public RecordlessModule {
 public:
  // In table order.
  template <class Task>
  using Tasks = std::vector<std::unique_ptr<Task>>;

  void InitJsonLiteDB(const JsonLiteDB& db) override;
  void Ready() override;

  // The visible main and daily tasks, those that can be claimed first.
  std::vector<Handle<TaskInfo>> GetShowTaskInfos() const;
  // The first visible task of the kind, or null.
  MainTaskInfo* GetNowTaskInfo() const;
  SuperBoxTaskInfo* GetShowSuperShowInfo() const;

  bool IsSuperBoxInfoAllRewarded() const;
  // Claimed ones included.
  int GetSuperTaskCompletedCount() const;

  // Null when the kind has no such task.
  MainTaskInfo* GetMainTaskInfo(int id) const;
  DailyTaskInfo* GetDailyTaskInfo(int id) const;
  SuperBoxTaskInfo* GetSuperBoxTaskInfo(int id) const;

  Rows<TaskData> TaskDatas;
  Tasks<MainTaskInfo> MainTaskInfos;
  Tasks<DailyTaskInfo> DailyTaskInfos;
  Tasks<SuperBoxTaskInfo> SuperBoxTaskInfos;
  Notify NotifyTask;  // Above the nodes of the main and daily tasks.
};

}  // namespace GameClient
