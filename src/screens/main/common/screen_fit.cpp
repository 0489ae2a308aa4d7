/*
 * Watches the window size and lays the game out again when it changes. The sums run in reference
 * units, into which `scale` turns window pixels: first the game area and its bars, then the
 * camera's area, and last the safe panel, which needs the finished game area.
 */
#include "screens/main/common/screen_fit.h"

#include "engine/assets/binder.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/runtime.h"

namespace UI {
namespace {

float Tallness(Vec2 size) { return size.y / size.x; }

void SetBar(SceneObject& edge, bool shown, Vec2 thickness) {
  edge.SetActive(shown);
  edge.SetSizeDelta(thickness);
}

}  // namespace

void ScreenFit::Bind(Binder& bind) {
  bind.Field("Tall", tall);
  bind.Field("Wide", wide);
  bind.Field("BottomMargin", bottomMargin);
  bind.Field("GameArea", gameArea);
  bind.Optional("SafeArea", safeArea);
  bind.Field("LeftEdge", leftEdge);
  bind.Field("RightEdge", rightEdge);
  bind.Field("TopEdge", topEdge);
  bind.Field("BottomEdge", bottomEdge);
}

void ScreenFit::Fit() {
  // Only Resize stores the size, so after a failed check the fit is tried again at the next
  // update.
  if (Runtime::Get().ScreenSize() != lastSize && Check()) Resize();
}

bool ScreenFit::Check() const {
  // The limits must be in order, or one window could count as too tall and too wide at once. A
  // safe area that is not yet a number also puts the fit off.
  if (Tallness(tall) >= Tallness(wide)) return !std::isnan(Runtime::Get().SafeArea().size.x);
  Log::Error("ScreenFit: Tall rate < Wide rate!");
  return false;
}

void ScreenFit::Resize() {
  lastSize = Runtime::Get().ScreenSize();
  Log::Info("ScreenFit: {} x {}", lastSize.x, lastSize.y);
  // Scales by the side that is tighter, so the scaled window is never smaller than the reference.
  // A window of 1440 x 3200 is taller than the reference, gets 1080 / 1440 = 0.75 and becomes 1080
  // x 2400.
  const float scale = Tallness(lastSize) > Tallness(reference) ? reference.x / lastSize.x : reference.y / lastSize.y;
  const Vec2 size = lastSize * scale;
  const bool tooTall = Tallness(lastSize) >= Tallness(tall);
  const bool tooWide = Tallness(lastSize) < Tallness(wide);
  // Cuts only the side that goes past a limit. A window of 2000 x 2000 scales to 1920 x 1920; at
  // 3:4 the area is 1440 x 1920, which leaves bars of 240 left and right.
  const Vec2 area{tooWide ? size.y / Tallness(wide) : size.x, tooTall ? size.x * Tallness(tall) : size.y};
  // Rounded up, so that a bar overlaps the game's edge by a fraction rather than leaving a gap.
  const Vec2 bar{std::ceil((size.x - area.x) / 2), std::ceil((size.y - area.y) / 2)};

  SetBar(*leftEdge, tooWide, {bar.x, 0});
  SetBar(*rightEdge, tooWide, {bar.x, 0});
  SetBar(*topEdge, tooTall, {0, bar.y});
  SetBar(*bottomEdge, tooTall, {0, bar.y});
  gameArea->SetSize(area);
  // The camera's area is in window pixels, hence the division by `scale`.
  Camera::SetGameArea({(lastSize - area / scale) / 2.0f, area / scale});
  if (safeArea) FitSafeArea(GetSafeAreaRect(scale, gameArea->LocalRect()));
}

// The panel always lays out at least the reference size, and shrinks as a whole where the safe area is smaller.
void ScreenFit::FitSafeArea(const Rect& safe) {
  const float shrink = std::min({1.0f, safe.size.x / reference.x, safe.size.y / reference.y});
  safeArea->SetAnchoredPosition(safe.Center());
  safeArea->SetLocalScale({shrink, shrink, 1});
  // A safe area of 1080 x 1728 shrinks by 0.9 and is laid out as 1200 x 1920. An empty one would
  // divide by zero, so it takes the reference size.
  safeArea->SetSize(shrink > 0 ? safe.size / shrink : reference);
}

Rect ScreenFit::GetSafeAreaRect(float scale, const Rect& gameRect) const {
  Rect safe = Runtime::Get().SafeArea();
  Log::Info("SafeArea: ({}, {}, {}, {})", safe.min.x, safe.min.y, safe.size.x, safe.size.y);
  // Without a bottom margin the area reaches down to the window's lower edge, while its top stays.
  if (!bottomMargin && safe.min.y > 0) safe = Rect::Between({safe.min.x, 0}, safe.Max());
  // Moves the origin to the window's centre and clips to the game area, so the panel stays clear
  // of the bars.
  return Rect{(safe.min - lastSize / 2.0f) * scale, safe.size * scale}.Intersection(gameRect);
}

const ComponentType<ScreenFit> kScreenFit("ScreenFit");

}  // namespace UI
