#include "client/tips/save_notice.h"

#include <array>

#include "engine/assets/binder.h"
#include "engine/assets/component_type.h"
#include "engine/ui/text.h"
#include "framework/localisation/localized_util.h"

namespace UI {
namespace {

using Preferences::Fault;

// In the order of the faults.
constexpr std::array<const char*, 5> kTexts{"", "UI_SAVENOTICE_DISKFULL", "UI_SAVENOTICE_READONLY",
                                            "UI_SAVENOTICE_DISKERROR", "UI_SAVENOTICE_INUSE"};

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
  if (fault != Fault::None) content->SetText(LocalizedUtil::T(kTexts[static_cast<size_t>(fault)]));
}

const ComponentType<SaveNotice> kSaveNotice("SaveNotice");

}  // namespace UI
