/*
 * Builds the tutorial's guides through GuideFactory when the module starts, and answers questions
 * about them as a group. The module owns the guides in one vector, and the named handles only
 * point into it.
 */
#include "modes/guides/guide_module.h"

#include <algorithm>

#include "client/client.h"

namespace GameClient {

// The parameter is moved away first, so the save keys come from the member, which must stay
// declared before Step and IsEnd. ShopGuide saves under ShopGuideStep and ShopGuideIsEnd.
BaseGuide::BaseGuide(std::string guideName)
    : GuideName(std::move(guideName)), Step(GuideName + "Step"), IsEnd(GuideName + "IsEnd") {
  Step = Step.Get();
}

// Also true while this very guide runs, since IsGuiding looks at each guide, this one included.
bool BaseGuide::CantGuide() const {
  const GuideModule& guides = *Client::Ins()->Guide;
  return !guides.Enable || IsEnd || guides.IsGuiding();
}

void GuideModule::Init(const JsonLiteDB& /*db*/, std::function<void()> done) {
  ShopGuide = Add("ShopGuide");
  FightBossGuide = Add("FightBossGuide");
  TaskGuide = Add("TaskGuide");
  FastHookGuide = Add("FastHookGuide");
  HeroEquipGuide = Add("HeroEquipGuide");
  HeroGradeGuide = Add("HeroGradeGuide");
  HookRewardGuide = Add("HookRewardGuide");
  done();
}

// The guide lives on the heap, so the reference stays good when the vector grows.
BaseGuide& GuideModule::Add(const std::string& name) { return *guides.emplace_back(GuideFactory::Get().Make(name)); }

bool GuideModule::IsGuiding() const { return std::ranges::any_of(guides, &BaseGuide::IsActive); }

bool GuideModule::IsAllEnd() const {
  return std::ranges::all_of(guides, [](const auto& guide) { return guide->IsEnd.Get(); });
}

}  // namespace GameClient
