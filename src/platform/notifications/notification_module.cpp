/*
 * Turns the game's notifications into calls on the native module. Daily messages wait in
 * RepeatDayMessage until Register passes them on, while single ones go straight to Schedule, which
 * asks the player's switch first. Init clears what an earlier run left pending.
 */
#include "platform/notifications/notification_module.h"

#include <algorithm>

#include "client/client.h"
#include "platform/native/native_module.h"

namespace GameClient {

DateTime NotificationTime::ToDateTime() {
  // A non-zero AddSecond wins: the other three parts are then neither read nor filled in.
  if (AddSecond != 0) return WallClock::ToLocal(WallClock::UnixSeconds() + AddSecond);
  const DateTime now = WallClock::LocalNow();
  if (Hour == kUnset) Hour = now.Hour;
  // With only Hour set to 20, the result is 20:00:00 today.
  if (Minute == kUnset) Minute = 0;
  if (Second == kUnset) Second = 0;
  return {now.Year, now.Month, now.Day, Hour, Minute, Second};
}

int64_t NotificationTime::ToTimeMillis() {
  constexpr int64_t kMillisPerSecond = 1000;
  return WallClock::FromLocal(ToDateTime()) * kMillisPerSecond;
}

void NotificationModule::Init(const JsonLiteDB&, std::function<void()> done) {
  Clean();
  done();
}

void NotificationModule::Clean() { Client::Ins()->Native->CleanNotification(); }

void NotificationModule::Schedule(const std::string& title, const std::string& message, NotificationTime& time,
                                  bool isRepeatDay) {
  if (IsEnabled) Client::Ins()->Native->LocalNotification(title, message, time.ToTimeMillis(), isRepeatDay);
}

void NotificationModule::AddRepeat(std::shared_ptr<NotificationInfo> info) {
  // Compares pointers, not texts: one object is kept once, but two objects with equal texts both
  // stay.
  if (std::ranges::find(RepeatDayMessage, info) == RepeatDayMessage.end()) RepeatDayMessage.push_back(std::move(info));
}

void NotificationModule::Register() {
  for (const auto& info : RepeatDayMessage) Schedule(info->Title, info->Message, info->Time, true);
}

}  // namespace GameClient
