// The black curtain over the whole screen. A new fade cuts the last one short, whose callbacks then never run.
#pragma once

#include <functional>

#include "client/namespaces.h"
#include "engine/time/tween.h"
#include "framework/util/singleton.h"

namespace Engine {
class CanvasGroup;
}

namespace UI {

class Black : public Singleton<Black> {
 public:
  using Action = std::function<void()>;

  // To black and back, each in half the time.
  static void FadeOutIn(float duration, Action onFadeOut, Action onFadeIn = {});
  // From black.
  static void FadeIn(float duration, Action onFadeIn = {});

  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;
  void Begin(float alpha);
  void AppendFade(float alpha, float seconds, Action then);
  void AppendReveal(float seconds, Action then);

  Handle<CanvasGroup> group;
  Tween s;
};

}  // namespace UI
