// The notice at the top of every screen for as long as saving fails. It names the cause, and goes once a save is
// through.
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
  void OnUpdate() override;

  Handle<SceneObject> panel;
  Handle<Text> content;
  Preferences::Fault shown = Preferences::Fault::None;
};

}  // namespace UI
