// The wait for a web request. It blocks taps at once, but is seen only when the wait lasts. Calls do not nest.
#pragma once

#include "client/namespaces.h"
#include "engine/time/tween.h"
#include "framework/util/singleton.h"

namespace Engine {
class CanvasGroup;
}

namespace UI {

class WaitTip : public Singleton<WaitTip> {
 public:
  static void Show();
  static void Hide();

  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { fade.Kill(); }

  Handle<CanvasGroup> group;
  Tween fade;
};

}  // namespace UI
