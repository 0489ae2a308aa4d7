#include "client/tips/common_tip.h"

#include "client/tips/mod_tip.h"
#include "engine/assets/binder.h"
#include "engine/core/per_run.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace UI {
namespace {

constexpr float kFadeInSeconds = 0.2f;
constexpr float kHoldSeconds = 1.2f;
constexpr float kFadeOutSeconds = 0.6f;
constexpr float kTitleGap = 12;  // Canvas units between a tip and a title that it makes way for.

std::vector<TitleBand*>& ShownTitles() { return PerRun<std::vector<TitleBand*>>(); }

}  // namespace

std::span<TitleBand* const> TitleBand::Shown() { return ShownTitles(); }
void TitleBand::OnEnable() { ShownTitles().push_back(this); }
void TitleBand::OnDisable() { std::erase(ShownTitles(), this); }

void CommonTip::Show(const std::string& text) {
  if (!ModTip::Ins()) return;  // Between the two halves of a restart.
  if (!Ins()) ModTip::Ins()->Spawn("UI/CommonTip");
  Ins()->Play(text);
}

void CommonTip::Bind(Binder& bind) {
  bind.Field("CanvasGroup", group);
  bind.Field("Content", content);
}

void CommonTip::OnCreate() {
  Singleton::OnCreate();
  home = Object().AnchoredPosition();
}

void CommonTip::Play(const std::string& text) {
  Object().SetActive(true);
  content->SetText(text);
  Place();
  group->Alpha = 0;
  se.Kill();
  se = Tweens::Sequence(*this)
           .Append(Tweens::Field(*group, group->Alpha, 1, kFadeInSeconds))
           .AppendInterval(kHoldSeconds)
           .Append(Tweens::Field(*group, group->Alpha, 0, kFadeOutSeconds))
           .AppendCallback([this] { Object().SetActive(false); });
}

void CommonTip::Place() {
  SceneObject& tip = Object();
  tip.SetAnchoredPosition(home);
  UpdateLayoutOf(tip);
  const Rect start = tip.WorldRect();
  if (start.size.y <= 0 || tip.Size().y <= 0) return;
  const float unitsPerWorld = tip.Size().y / start.size.y;
  const float gap = kTitleGap / unitsPerWorld;

  std::vector<Rect> titles;
  for (const TitleBand* band : TitleBand::Shown()) {
    if (band->Object().IsActiveInScene()) titles.push_back(band->Object().WorldRect());
  }
  // Each step goes below one title that it lay over, so it ends after as many steps as there are titles.
  Rect placed = start;
  for (size_t step = 0; step <= titles.size(); ++step) {
    const auto covered = std::ranges::find_if(titles, [&](const Rect& title) { return title.Overlaps(placed); });
    if (covered == titles.end()) break;
    placed.min.y = covered->min.y - gap - placed.size.y;
  }
  tip.SetAnchoredPosition(home + Vec2{0, (placed.min.y - start.min.y) * unitsPerWorld});
}

const ComponentType<CommonTip> kCommonTip("CommonTip");
const ComponentType<TitleBand> kTitleBand("TitleBand");

}  // namespace UI
