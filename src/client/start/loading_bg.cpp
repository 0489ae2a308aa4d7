/*
 * Runs the loading bar as one tween sequence of three legs with random stops. Its end hides the
 * screen and lets go of the page that holds the backdrop's picture.
 */
#include "client/start/loading_bg.h"

#include "engine/assets/binder.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace UI {

void LoadingBG::Bind(Binder& bind) {
  bind.Field("slider", slider);
  bind.Field("backdrop", backdrop);
}

void LoadingBG::OnStart() {
  constexpr float kFull = 100;
  const float firstStop = CosmeticRandom().Range(1.0f, 60.0f);
  // Drawn from `firstStop` upwards, so that the bar never runs backwards. With stops at 40 and 75,
  // the legs are 0 to 40, 40 to 75 and 75 to 100.
  const float secondStop = CosmeticRandom().Range(firstStop, kFull);
  const float shortLeg = CosmeticRandom().Range(0.5f, 1.0f);
  // The short leg is used twice, so the whole fill takes between 2 and 3.7 seconds.
  const float longLeg = CosmeticRandom().Range(1.0f, 1.7f);

  const auto fill = [this](float from, float to, float seconds) {
    return Tweens::Value(*this, from, to, seconds, [this](float value) { slider->SetValue(value); });
  };
  Tweens::Sequence(*this)
      .Append(fill(0, firstStop, shortLeg))
      .Append(fill(firstStop, secondStop, longLeg))
      .AppendCallback([] { Log::Info("加载完成"); })
      .Append(fill(secondStop, kFull, shortLeg))
      .AppendCallback([this] {
        Object().SetActive(false);
        // The screen is shown once a run, and its backdrop is as large as a page of pictures.
        if (backdrop->Sprite) backdrop->Sprite->Page->LetGo();
      });
}

const ComponentType<LoadingBG> kLoadingBG("LoadingBG");

}  // namespace UI
