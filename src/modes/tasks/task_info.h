// One task of the player. Claiming only marks it; the screen that claims it pays.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/events/notify.h"
#include "client/rows.h"
#include "engine/core/handle.h"
#include "framework/save_store/saved.h"

namespace GameClient {

enum class TaskType { Main, FastHook, Lottery, GetHero, SuperRewardBox };

struct TaskData {
  static constexpr int kNoParent = -1;

  explicit TaskData(const TableReader& row);

  int ID;
  int ParentID;  // A task of the same kind that must be claimed before this one shows.
  TaskType Type;
  int Icon;
  std::string Title;
  std::string Desc;  // "#" stands for the goal.
  int Goal;          // A count; for main and super-box tasks, the map to pass.
  int Reward;        // Diamonds; for a super-box task, the box's tier from 1 to 3.
};

class TaskInfo : public Tracked {
 public:
  explicit TaskInfo(RowPtr<TaskData> data);

  int TaskID() const { return Data->ID; }
  virtual int Progress() const = 0;
  virtual bool IsCompleted() const { return Progress() >= Data->Goal; }
  bool IsRewared() const { return isRewared; }
  bool IsClaimable() const { return IsCompleted() && !IsRewared(); }
  // A chain shows one task at a time.
  bool IsShow() const { return (!Parent || Parent->IsRewared()) && !IsRewared(); }

  // The progress and the goal as the player counts them, and the description with its goal filled in.
  virtual int ShownProgress() const { return Progress(); }
  virtual int ShownGoal() const { return Data->Goal; }
  virtual std::string Description() const;

  // `onDone` hears whether this call claimed the task.
  void GetReward(const Bound<bool>& onDone);
  void CheckNotify() { Notify.ChangeValue(IsClaimable() && IsShow()); }

  const RowPtr<TaskData> Data;
  GameClient::Notify Notify;
  Handle<TaskInfo> Parent;

 private:
  Saved<bool> isRewared;
};

// Follows the campaign: its progress is the last map passed.
class MainTaskInfo : public TaskInfo {
 public:
  explicit MainTaskInfo(RowPtr<TaskData> data);

  int Progress() const override;
  int ShownProgress() const override { return Progress() - kMapsBeforeFirst; }
  int ShownGoal() const override { return Data->Goal - kMapsBeforeFirst; }
  std::string Description() const override;

 private:
  static constexpr int kMapsBeforeFirst = 1000;
};

// Counts quick battles, draws or heroes. Despite the name, nothing resets it.
class DailyTaskInfo : public TaskInfo {
 public:
  explicit DailyTaskInfo(RowPtr<TaskData> data);

  int Progress() const override { return progress; }

 private:
  void SetProgress(int value);

  Saved<int> progress;
};

// A box on the card page, which diamonds can open early.
class SuperBoxTaskInfo : public MainTaskInfo {
 public:
  explicit SuperBoxTaskInfo(RowPtr<TaskData> data);

  bool IsCompleted() const override { return IsForceCompleted() || MainTaskInfo::IsCompleted(); }
  bool IsForceCompleted() const { return isForceCompleted; }
  int ForceCost() const;
  // The blue heroes in the box.
  int HeroCount() const;
  // False when it is complete already, or the player cannot pay.
  bool ForceComplete();

 private:
  Saved<bool> isForceCompleted;
};

}  // namespace GameClient
