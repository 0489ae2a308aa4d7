// Entrances and a flip-book, which templates put on their objects.
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "engine/time/time.h"
#include "screens/main/common/black.h"
#include "screens/main/common/screen.h"

namespace UI {
namespace {

// Fades in from black when its screen is shown or uncovered.
class UIFadeIn : public UIBehaviour {
 public:
  void Bind(Binder& bind) override { bind.Field("onlyOnResume", onlyOnResume); }
  void OnUIShow(const UIArgs& /*args*/) override {
    if (!onlyOnResume) Black::FadeIn(kSeconds);
  }
  void OnUIResume(bool fromCover) override {
    if (fromCover) Black::FadeIn(kSeconds);
  }

 private:
  static constexpr float kSeconds = 0.5f;
  bool onlyOnResume = false;
};

// Drops its object in from above the screen.
class OnUIShowTween : public Component {
  void OnEnable() override {
    constexpr float kOvershoot = 100;
    Tweens::Kill(*this);
    Object().SetLocalPosition({0, Runtime::Get().ScreenSize().y * 1.5f, 0});
    Tweens::Sequence(*this)
        .Append(Tweens::LocalMove(Object(), {0, -kOvershoot, 0}, 0.3f))
        .Append(Tweens::LocalMove(Object(), Vec3{0}, 0.1f))
        .SetUnscaled();
  }
};

// Pops its screen in.
class TweenOnUIShow : public UIBehaviour {
  void OnUIShow(const UIArgs& /*args*/) override {
    Object().SetLocalScale(Vec3{0.5f});
    Tweens::Sequence(*this)
        .Append(Tweens::Scale(Object(), {1.03f, 1.03f, 1}, 0.06f))
        .AppendInterval(0.06f)
        .Append(Tweens::Scale(Object(), Vec3{1}, 0.02f));
  }
};

// Shows a run of sprites on its object's sprite renderer.
class UIAnimation : public Component {
 public:
  void Bind(Binder& bind) override {
    bind.Field("UIArray", frames);
    bind.Field("Loop", loop);
    bind.Field("playSpeed", playSpeed);
  }

 private:
  void OnEnable() override { next = 0; }
  void OnUpdate() override {
    timer += Time::Delta();
    if (timer < 1 / playSpeed || next == frames.size()) return;
    timer = 0;
    Object().Require<SpriteRenderer>().Sprite = frames[next++];
    if (loop) next %= frames.size();
  }

  std::vector<SpritePtr> frames;
  bool loop = false;
  float playSpeed = 12;  // Frames a second.
  float timer = 0;
  size_t next = 0;
};

const ComponentType<UIFadeIn> kUIFadeIn("UIFadeIn");
const ComponentType<OnUIShowTween> kOnUIShowTween("OnUIShowTween");
const ComponentType<TweenOnUIShow> kTweenOnUIShow("TweenOnUIShow");
const ComponentType<UIAnimation> kUIAnimation("UIAnimation");

}  // namespace
}  // namespace UI
