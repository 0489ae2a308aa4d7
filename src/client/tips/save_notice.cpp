/*
 * Shows a badge while saving fails and keeps it in a fitting place. Every update polls the current
 * fault; a change switches the panel, and a lasting fault has the badge placed anew. Spots enter a
 * shared list when enabled and leave it when disabled, and the badge follows the last of them.
 */
#include "client/tips/save_notice.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "client/tips/common_tip.h"
#include "engine/assets/binder.h"
#include "engine/assets/component_type.h"
#include "engine/ui/text.h"
#include "framework/localisation/localized_util.h"

namespace UI {
namespace {

using Preferences::Fault;

// `Fault::None` has no entry, which is how TextOf comes to return an empty text for it.
constexpr std::pair<Fault, const char*> kTexts[] = {
    {Fault::DiskFull, "UI_SAVENOTICE_DISKFULL"},
    {Fault::ReadOnly, "UI_SAVENOTICE_READONLY"},
    {Fault::DiskError, "UI_SAVENOTICE_DISKERROR"},
    {Fault::InUse, "UI_SAVENOTICE_INUSE"},
};

// The spots on screen, in the order they were shown.
std::vector<const SaveNoticeSpot*>& Spots() {
  // Holds plain pointers, so a spot must leave in OnDisable, or Current would reach for one that
  // is gone.
  static std::vector<const SaveNoticeSpot*> spots;
  return spots;
}

}  // namespace

void SaveNotice::Bind(Binder& bind) {
  bind.Field("Panel", panel);
  bind.Field("Content", content);
  bind.Action("TellCause", &SaveNotice::TellCause);
}

void SaveNotice::OnCreate() {
  // Recorded before Place first overwrites them, since it restores the badge from these five
  // values.
  anchorMin = panel->AnchorMin();
  anchorMax = panel->AnchorMax();
  pivot = panel->Pivot();
  position = panel->AnchoredPosition();
  sizeDelta = panel->SizeDelta();
}

void SaveNotice::OnUpdate() {
  const Fault fault = Preferences::SaveFault();
  // A change from one cause to another leaves the badge up; TellCause then reads the new one from
  // `shown`.
  if (fault != shown) {
    shown = fault;
    panel->SetActive(fault != Fault::None);
    content->SetText(LocalizedUtil::T("UI_SAVENOTICE_BADGE"));
  }
  // Repeated in every update, because the spot may move or give way to another while the fault
  // lasts.
  if (fault != Fault::None) Place();
}

// The notice lies on a canvas of its own above the screens, so it takes the spot's place on screen.
void SaveNotice::Place() {
  const SceneObject* spot = SaveNoticeSpot::Current();
  if (!spot) {
    panel->SetAnchors(anchorMin, anchorMax);
    panel->SetPivot(pivot);
    panel->SetAnchoredPosition(position);
    panel->SetSizeDelta(sizeDelta);
    return;
  }
  const Rect rect = spot->WorldRect();
  // World units per canvas unit. If this object is 1000 units wide and covers 500 in the world,
  // the scale is 0.5, and a spot 100 wide in the world makes the panel 200 units wide.
  const Vec2 scale = Object().WorldRect().size / Object().Size();
  panel->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  panel->SetPivot(Vec2(0.5f));
  panel->SetSize(rect.size / scale);
  panel->SetPosition(Vec3(rect.Center(), panel->Position().z));
}

void SaveNotice::TellCause() { CommonTip::Show(TextOf(shown)); }

std::string SaveNotice::TextOf(Fault fault) {
  const auto* found = std::ranges::find(kTexts, fault, &std::pair<Fault, const char*>::first);
  return found == std::end(kTexts) ? "" : LocalizedUtil::T(found->second);
}

// When the last spot is disabled, the one shown before it takes over again.
const SceneObject* SaveNoticeSpot::Current() { return Spots().empty() ? nullptr : &Spots().back()->Object(); }

void SaveNoticeSpot::OnEnable() { Spots().push_back(this); }

void SaveNoticeSpot::OnDisable() { std::erase(Spots(), this); }

const ComponentType<SaveNotice> kSaveNotice("SaveNotice");
const ComponentType<SaveNoticeSpot> kSaveNoticeSpot("SaveNoticeSpot");

}  // namespace UI
