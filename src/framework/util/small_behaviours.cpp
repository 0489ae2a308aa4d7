/*
 * Holds two components that move or turn their object a little every frame, and the code of a raw
 * image that takes its design size only when told to. All three are registered by name at the end
 * of the unnamed namespace.
 */
#include "framework/util/small_behaviours.h"

#include "engine/assets/binder.h"
#include "engine/time/time.h"

namespace VorqUI {
namespace {

// Moves its object along its own axes.
class Move : public Component {
 public:
  void Bind(Binder& bind) override { bind.Field("speed", speed); }

 private:
  void OnUpdate() override {
    // Only x and y follow the object's z rotation. Depth passes unturned: the default speed of 10
    // moves it by 0.2 in a frame of 0.02 seconds.
    const Vec2 turned = Affine::Of(Vec2{0}, Object().Rotation().z, Vec2{1}).Vector(speed);
    Object().Translate(Vec3{turned, speed.z} * Time::Delta());
  }

  Vec3 speed{0, 0, 10};
};

class Rotate : public Component {
 public:
  void Bind(Binder& bind) override {
    bind.Field("eulerAngle", eulerAngle);
    bind.Field("timeScale", timeScale);
  }

 private:
  void OnUpdate() override {
    // Without timeScale the turning goes on at full pace while game time is slowed or stopped.
    Object().SetLocalRotation(Object().LocalRotation() +
                              eulerAngle * (timeScale ? Time::Delta() : Time::UnscaledDelta()));
  }

  Vec3 eulerAngle{0};  // Degrees a second.
  bool timeScale = true;
};

const ComponentType<Move> kMove("Move");
const ComponentType<Rotate> kRotate("Rotate");
const ComponentType<RawImagePot> kRawImagePot("RawImagePot");

}  // namespace

void RawImagePot::Bind(Binder& bind) {
  RawImage::Bind(bind);
  bind.Field("OriginSize", OriginSize);
}

void RawImagePot::SetOriginSize() {
  // With both anchors on one point the object no longer stretches with its parent, so the size set
  // next is its whole size.
  Object().SetAnchors(Object().AnchorMin(), Object().AnchorMin());
  Object().SetSize(OriginSize);
}

}  // namespace VorqUI
