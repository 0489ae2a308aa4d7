#include "client/tips/common_tip.h"

#include "client/tips/mod_tip.h"
#include "engine/assets/binder.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace UI {
namespace {

constexpr float kFadeInSeconds = 0.2f;
constexpr float kHoldSeconds = 1.2f;
constexpr float kFadeOutSeconds = 0.6f;

}  // namespace

void CommonTip::Show(const std::string& text) {
  if (!ModTip::Ins()) return;  // Between the two halves of a restart.
  if (!Ins()) ModTip::Ins()->Spawn("UI/CommonTip");
  Ins()->Play(text);
}

void CommonTip::Bind(Binder& bind) {
  bind.Field("CanvasGroup", group);
  bind.Field("Content", content);
}

void CommonTip::Play(const std::string& text) {
  Object().SetActive(true);
  content->SetText(text);
  group->Alpha = 0;
  se.Kill();
  se = Tweens::Sequence(*this)
           .Append(Tweens::Field(*group, group->Alpha, 1, kFadeInSeconds))
           .AppendInterval(kHoldSeconds)
           .Append(Tweens::Field(*group, group->Alpha, 0, kFadeOutSeconds))
           .AppendCallback([this] { Object().SetActive(false); });
}

const ComponentType<CommonTip> kCommonTip("CommonTip");

}  // namespace UI
