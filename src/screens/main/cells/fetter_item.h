// The ring that shows the bonds of a line-up, with one pip for each hero that counts.
#pragma once

#include "client/bonds/fetter_module.h"
#include "engine/scene/component.h"

namespace UI {

class FetterItem : public Component {
 public:
  void Bind(Binder& bind) override;

  void SetData(const FetterList& bonds);
  void Reset();

 private:
  void OnEnable() override { Reset(); }
  void Light(FetterType type, int first, int count);

  Handle<SceneObject> ring;
  std::vector<Handle<SceneObject>> goNomals, goDevils;
};

}  // namespace UI
