// The timer service, which lives on the client's object, and a few shortcuts that screens and battles share.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "client/namespaces.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "framework/util/singleton.h"

namespace Engine {
class Camera;
}

namespace GameClient {

class Utility : public Singleton<Utility> {
 public:
  using Action = std::function<void()>;

  static constexpr Color color_Attr_Red{1, 0, 0, 1};
  static constexpr Color color_Attr_Green{0, 1, 0, 1};
  static constexpr char audio_Hit[] = "Audio/hit";

  // Timers are examined about once a second of real time, from when the client is initialised. They end with `owner`.

  // Fires once, when the local stamp `date` has come.
  void AddTimer(int64_t date, const Tracked& owner, Action action);
  void RemoveTimer(int64_t date, const Tracked& owner);
  // Fires again and again, more than `interval` seconds apart.
  void AddUpdateTimer(float interval, const Tracked& owner, Action action);
  void RemoveUpdateTimer(float interval, const Tracked& owner);

  // `delay` is in game time.
  void Delay(Action action, float delay);

  static Camera* UICamera();

  // `finishCb` runs only when the video was watched to its end. Without a video nothing happens.
  static void Ads_ShowVideo(Bound<> finishCb, const std::string& placement = {}, Bound<> startCb = {});
  static void ShowInter(const std::string& placement, Bound<> startCb = {}, Bound<> finishCb = {});
  static void Ads_ShowBanner();
  static void Ads_HideBanner();

 private:
  struct UpdateTimer {
    double lastUpdateTime = 0;
    Event<> func;
  };

  void OnUpdate() override;
  void FireDateTimers();
  void FireIntervalTimers(double now);

  std::map<int64_t, Event<>> listTimer;
  std::map<float, UpdateTimer> listUpdateTimer;
  double lastUpdateTimer = 0;
};

}  // namespace GameClient
