#include "framework/ui_stack/alpha_bg.h"

#include "engine/assets/component_type.h"
#include "engine/core/per_run.h"

namespace VorqUI {
namespace {

// Oldest first.
std::vector<Handle<AlphaBG>>& ListAlphaBGs() {
  auto& backdrops = PerRun<std::vector<Handle<AlphaBG>>>();
  std::erase(backdrops, nullptr);
  return backdrops;
}

void ShowOnlyNewest() {
  const auto& backdrops = ListAlphaBGs();
  for (const auto& backdrop : backdrops) backdrop->Object().SetActive(backdrop == backdrops.back());
}

}  // namespace

void AlphaBG::OnUIShow(const UIArgs& /*args*/) {
  ListAlphaBGs().push_back(this);
  ShowOnlyNewest();
}

void AlphaBG::OnUIClose() { std::erase(ListAlphaBGs(), this); }

void AlphaBG::OnUIResume(bool /*fromCover*/) { ShowOnlyNewest(); }

const ComponentType<AlphaBG> kAlphaBG("AlphaBG");

}  // namespace VorqUI
