/*
 * Runs timers and passes camera and advert requests on to the engine and the advert port. OnUpdate
 * makes a pass when more than a second of real time has gone by, first over the timers set for a
 * date, then over the repeating ones. A date's timers fire once and are dropped, while an interval
 * stays for as long as it has listeners.
 */
#include "client/util/utility.h"

#include "client/client.h"
#include "client/client_ports.h"
#include "client/util/s_utility.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

namespace GameClient {
namespace {

constexpr double kCheckTime = 1;  // seconds between passes

}  // namespace

void Utility::AddTimer(int64_t date, const Tracked& owner, Action action) {
  listTimer[date].Add(owner, std::move(action));
}

void Utility::RemoveTimer(int64_t date, const Tracked& owner) { listTimer[date].Remove(owner); }

void Utility::AddUpdateTimer(float interval, const Tracked& owner, Action action) {
  // Owners with the same interval share one clock. Whoever joins a 5-second timer 3 seconds after
  // it fired is first called about 2 seconds later.
  listUpdateTimer[interval].func.Add(owner, std::move(action));
}

void Utility::RemoveUpdateTimer(float interval, const Tracked& owner) { listUpdateTimer[interval].func.Remove(owner); }

void Utility::OnUpdate() {
  const double now = Time::Real();
  if (!Client::IsInited() || now - lastUpdateTimer <= kCheckTime) return;
  lastUpdateTimer = now;
  FireDateTimers();
  FireIntervalTimers(now);
}

void Utility::FireDateTimers() {
  // The dates are therefore local stamps, not Unix time.
  const int64_t stamp = SUtility::Stamp_NowDateTime();
  // Counted first, so that a timer which sets itself again can't hold the pass for ever.
  for (auto due = std::distance(listTimer.begin(), listTimer.upper_bound(stamp)); due > 0; --due) {
    // Taken out of the map before it is invoked, so that an action may set a timer for the same
    // date without touching the list being run.
    listTimer.extract(listTimer.begin()).mapped().Invoke();
  }
}

void Utility::FireIntervalTimers(double now) {
  // Emptied entries go here and not in RemoveUpdateTimer, where an action that removes its own
  // timer would destroy the entry being invoked.
  std::erase_if(listUpdateTimer, [](const auto& entry) { return !entry.second.func.HasListeners(); });
  for (auto& [interval, timer] : listUpdateTimer) {
    if (now - timer.lastUpdateTime <= interval) continue;
    // Set to the present, so that intervals missed during a long frame are not made up for.
    timer.lastUpdateTime = now;
    timer.func.Invoke();
  }
}

void Utility::Delay(Action action, float delay) {
  if (action) CallAfter(*this, delay, std::move(action));
}

Camera* Utility::UICamera() { return Camera::Showing(Layer::UI); }

void Utility::Ads_ShowVideo(Bound<> finishCb, const std::string& placement, Bound<> startCb) {
  ClientAdverts& adverts = ClientAdverts::Get();
  // Without a ready video neither callback is called.
  if (!adverts.IsVideoReady("")) return;
  adverts.ShowVideo(placement, {std::move(startCb), finishCb.WithOwner<bool>([finishCb](bool watched) {
                                  if (watched) finishCb();
                                })});
}

void Utility::ShowInter(const std::string& placement, Bound<> startCb, Bound<> finishCb) {
  // Unlike after a video, `finishCb` is called whatever the flag says.
  ClientAdverts::Get().ShowInter(placement,
                                 {std::move(startCb), finishCb.WithOwner<bool>([finishCb](bool) { finishCb(); })});
}

void Utility::Ads_ShowBanner() { ClientAdverts::Get().ShowBanner(""); }

void Utility::Ads_HideBanner() {
  if (Client::Ins()) ClientAdverts::Get().HideBanner();
}

}  // namespace GameClient
