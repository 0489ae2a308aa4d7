// The one-line message that fades in and out above every screen. A new one replaces the last.
#pragma once

#include <span>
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
  void OnCreate() override;
  void OnLateUpdate() override { Place(); }
  void Play(const std::string& text);
  // Where it covers no title: its own place, or else the nearest just above or below one. Done in every frame it
  // shows, since a dialog may open, or grow into its size, under it.
  void Place();

  Handle<CanvasGroup> group;
  Handle<Text> content;
  Tween se;
  Vec2 home{0};
};

// Marks a screen's title, which a tip leaves readable.
class TitleBand : public Component {
 public:
  // The titles now on screen, in no particular order.
  static std::span<TitleBand* const> Shown();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace UI
