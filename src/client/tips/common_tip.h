// The one-line message that fades in and out above every screen. A new one replaces the last.
#pragma once

#include <string>

#include "client/tips/show_tip.h"
#include "engine/time/tween.h"
#include "framework/util/singleton.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace UI {

class CommonTip : public Singleton<CommonTip> {
 public:
  // Shows the rules' tips.
  struct Display : TipDisplay {
    void Show(const std::string& text) override { CommonTip::Show(text); }
  };

  static void Show(const std::string& text);

  void Bind(Binder& bind) override;

 private:
  void Play(const std::string& text);

  Handle<CanvasGroup> group;
  Handle<Text> content;
  Tween se;
};

}  // namespace UI
