#include "client/tips/save_notice.h"

#include <algorithm>
#include <utility>

#include "engine/assets/binder.h"
#include "engine/assets/component_type.h"
#include "engine/ui/text.h"
#include "framework/localisation/localized_util.h"

namespace UI {
namespace {

using Preferences::Fault;

constexpr std::pair<Fault, const char*> kTexts[] = {
    {Fault::DiskFull, "UI_SAVENOTICE_DISKFULL"},
    {Fault::ReadOnly, "UI_SAVENOTICE_READONLY"},
    {Fault::DiskError, "UI_SAVENOTICE_DISKERROR"},
    {Fault::InUse, "UI_SAVENOTICE_INUSE"},
};

}  // namespace

void SaveNotice::Bind(Binder& bind) {
  bind.Field("Panel", panel);
  bind.Field("Content", content);
}

void SaveNotice::OnUpdate() {
  const Fault fault = Preferences::SaveFault();
  if (fault == shown) return;
  shown = fault;
  panel->SetActive(fault != Fault::None);
  if (fault != Fault::None) content->SetText(TextOf(fault));
}

std::string SaveNotice::TextOf(Fault fault) {
  const auto* found = std::ranges::find(kTexts, fault, &std::pair<Fault, const char*>::first);
  return found == std::end(kTexts) ? "" : LocalizedUtil::T(found->second);
}

const ComponentType<SaveNotice> kSaveNotice("SaveNotice");

}  // namespace UI
