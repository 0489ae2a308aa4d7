// Odds and ends for templates: a raw image with a design size here, and steady movement and turning in the source.
#pragma once

#include "engine/ui/image.h"
#include "framework/namespaces.h"

namespace VorqUI {

class RawImagePot : public RawImage {
 public:
  void Bind(Binder& bind) override;
  void SetOriginSize();

  Vec2 OriginSize{100};
};

inline void SetUniformLocalScale(SceneObject& object, float uniformScale) { object.SetLocalScale(Vec3{uniformScale}); }

}  // namespace VorqUI
