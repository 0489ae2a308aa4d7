/*
 * Plays each fade as one tween sequence on the curtain's alpha: Begin sets the start and clears
 * the old sequence, then the append steps add fades and callbacks in order. The curtain's object
 * is active just while a fade needs it.
 */
#include "screens/main/common/black.h"

#include "engine/assets/binder.h"
#include "engine/ui/canvas_group.h"

namespace UI {

void Black::FadeOutIn(float duration, Action onFadeOut, Action onFadeIn) {
  Ins()->Begin(0);
  Ins()->AppendFade(1, duration / 2, std::move(onFadeOut));
  Ins()->AppendReveal(duration / 2, std::move(onFadeIn));
}

void Black::FadeIn(float duration, Action onFadeIn) {
  Ins()->Begin(1);
  Ins()->AppendReveal(duration, std::move(onFadeIn));
}

void Black::Bind(Binder& bind) { bind.Field("CanvasGroup", group); }

void Black::OnCreate() {
  Singleton::OnCreate();
  Object().SetActive(false);
}

void Black::Begin(float alpha) {
  // Killed first, or the old sequence would go on writing the same alpha as the new one.
  s.Kill();
  Object().SetActive(true);
  group->Alpha = alpha;
  s = Tweens::Sequence(*this);
}

void Black::AppendFade(float alpha, float seconds, Action then) {
  s.Append(Tweens::Field(*group, group->Alpha, alpha, seconds));
  if (then) s.AppendCallback(std::move(then));
}

void Black::AppendReveal(float seconds, Action then) {
  AppendFade(0, seconds, [this, then = std::move(then)] {
    // Hidden before `then` runs: if `then` starts another fade, Begin activates the object again,
    // and hiding it afterwards would undo that.
    Object().SetActive(false);
    if (then) then();
  });
}

const ComponentType<Black> kBlackCurtain("Black");

}  // namespace UI
