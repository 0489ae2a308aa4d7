// The badge that stands on every screen for as long as saving fails: an icon and a short line, which tell the cause
// and what mends it when tapped. It goes once a save is through.
#pragma once

#include <string>

#include "client/namespaces.h"
#include "engine/scene/component.h"
#include "engine/storage/preferences.h"

namespace Engine {
class Text;
}

namespace UI {

class SaveNotice : public Component {
 public:
  void Bind(Binder& bind) override;

  // What the notice says of the fault: its cause, and what mends it. Empty for none.
  static std::string TextOf(Preferences::Fault fault);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void Place();
  void TellCause();

  Handle<SceneObject> panel;
  Handle<Text> content;
  Preferences::Fault shown = Preferences::Fault::None;
  // Where the template puts the badge, for screens that name no spot of their own.
  Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
};

// A free place in a screen's layout, clear of its buttons, where the save notice stands while that screen is on top.
// Of the spots on screen, the one shown last is used; the notice takes its rectangle.
class SaveNoticeSpot : public Component {
 public:
  static const SceneObject* Current();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace UI
