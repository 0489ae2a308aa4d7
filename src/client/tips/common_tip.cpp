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
  UpdateLayoutOf(tip);
  const Rect now = tip.WorldRect();
  if (now.size.y <= 0 || tip.Size().y <= 0) return;
  const float unitsPerWorld = tip.Size().y / now.size.y;
  const float gap = kTitleGap / unitsPerWorld;
  // Where it stands at its own place, found from where it stands now.
  Rect start = now;
  start.min.y += (home.y - tip.AnchoredPosition().y) / unitsPerWorld;

  std::vector<Rect> titles;
  for (const TitleBand* band : TitleBand::Shown()) {
    if (band->Object().IsActiveInScene()) titles.push_back(band->Object().WorldRect());
  }
  // The nearest place that covers no title and stays on the screen: its own, else just above a title, where it covers
  // only what the dialog dims, else just below one.
  const Rect screen = tip.Parent() ? tip.Parent()->WorldRect() : start;
  const auto isFree = [&](const Rect& place) {
    return place.min.y >= screen.min.y && place.Max().y <= screen.Max().y &&
           std::ranges::none_of(titles, [&](const Rect& title) { return title.Overlaps(place); });
  };
  std::vector<float> above, below;
  for (const Rect& title : titles) {
    above.push_back(title.Max().y + gap);
    below.push_back(title.min.y - gap - start.size.y);
  }
  const auto nearestFirst = [&](std::vector<float>& heights) {
    std::ranges::sort(heights, {}, [&](float y) { return std::abs(y - start.min.y); });
  };
  nearestFirst(above);
  nearestFirst(below);
  std::vector<float> heights{start.min.y};
  heights.insert(heights.end(), above.begin(), above.end());
  heights.insert(heights.end(), below.begin(), below.end());
  Rect placed = start;
  for (const float y : heights) {
    if (Rect place{{start.min.x, y}, start.size}; isFree(place)) {
      placed = place;
      break;
    }
  }
  tip.SetAnchoredPosition(home + Vec2{0, (placed.min.y - start.min.y) * unitsPerWorld});
}

const ComponentType<CommonTip> kCommonTip("CommonTip");
const ComponentType<TitleBand> kTitleBand("TitleBand");

}  // namespace UI
