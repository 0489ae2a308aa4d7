// The loading screen. Its bar is a timed animation, which hides the screen when it is full.
#pragma once

#include "client/namespaces.h"
#include "framework/ui_stack/ui_behaviour.h"

namespace Engine {
class Image;
class Slider;
}  // namespace Engine

namespace UI {

class LoadingBG : public UIBehaviour {
 public:
  void Bind(Binder& bind) override;

  // The game scene has loaded.
  bool isLoadDone = false;

 private:
  void OnStart() override;

  Handle<Slider> slider;
  Handle<Image> backdrop;
};

}  // namespace UI
