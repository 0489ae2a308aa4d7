// Device notifications. None is pending while the game is in front; the daily ones are scheduled when it leaves.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/base_module.h"
#include "engine/time/wall_clock.h"
#include "framework/save_store/saved.h"

namespace GameClient {

struct NotificationTime {
  static constexpr int kUnset = -1;

  // Today at that time, or AddSecond from now when that isn't 0. Both fill in the parts that are unset.
  DateTime ToDateTime();
  int64_t ToTimeMillis();

  int Hour = kUnset;
  int Minute = kUnset;
  int Second = kUnset;
  int AddSecond = 0;
};

struct NotificationInfo {
  std::string Title;
  std::string Message;
  NotificationTime Time;
};

class NotificationModule : public BaseModule {
 public:
  void Init(const JsonLiteDB& db, std::function<void()> done) override;

  void Clean();
  void Send(NotificationInfo& info) { Schedule(info.Title, info.Message, info.Time, false); }
  void Schedule(const std::string& title, const std::string& message, NotificationTime& time, bool isRepeatDay);

  void AddRepeat(std::shared_ptr<NotificationInfo> info);
  // Schedules every message of RepeatDayMessage.
  void Register();

  // The player's switch: while it is off nothing is scheduled.
  Saved<bool> IsEnabled{"SettingNotificatuons", true};
  std::vector<std::shared_ptr<NotificationInfo>> RepeatDayMessage;
};

}  // namespace GameClient
