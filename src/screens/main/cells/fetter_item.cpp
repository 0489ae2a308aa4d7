/*
 * Lights a pip for each hero in one or two bonds and turns the ring so that the lit arc is
 * centred. The larger bond starts at the first place and the other follows directly after it.
 */
#include "screens/main/cells/fetter_item.h"

#include "engine/assets/binder.h"

namespace UI {
namespace {

// Half a pip's arc: turning by it for each further pip keeps the lit ones centred at the top.
constexpr float kDegreesPerPip = 30;
constexpr int kAllPlaces = 6;

}  // namespace

void FetterItem::Bind(Binder& bind) {
  bind.Field("ring", ring);
  bind.Field("goNomals", goNomals);
  bind.Field("goDevils", goDevils);
}

void FetterItem::Reset() {
  for (const auto& pip : goNomals) pip->SetActive(false);
  for (const auto& pip : goDevils) pip->SetActive(false);
  ring->SetLocalRotation(Vec3{0});
}

void FetterItem::SetData(const FetterList& bonds) {
  Reset();
  // No bond, or more than two, leaves the ring dark and unturned.
  if (bonds.empty() || bonds.size() > 2) return;

  // With a single bond, front and back are the same element, so the choice does not matter. In a
  // tie the back one leads.
  const bool isFrontLarger = bonds.front()->Num > bonds.back()->Num;
  const FetterData& first = isFrontLarger ? *bonds.front() : *bonds.back();
  Light(first.Type, 0, first.Num);
  int total = first.Num;
  if (bonds.size() == 2) {
    const FetterData& second = isFrontLarger ? *bonds.back() : *bonds.front();
    // A second bond of more than two lights all the places that remain, as Light stops at the end
    // of the list.
    Light(second.Type, first.Num, second.Num <= 2 ? second.Num : kAllPlaces);
    total += second.Num;
  }
  // Bonds of 3 and 2 light places 0 to 2 and 3 to 4, and turn the ring by (5 - 1) * 30 = 120
  // degrees.
  ring->SetLocalRotation({0, 0, static_cast<float>(total - 1) * kDegreesPerPip});
}

void FetterItem::Light(FetterType type, int first, int count) {
  const auto& pips = type == FetterType::Normal ? goNomals : goDevils;
  for (int i = first; i < first + count && i < std::ssize(pips); ++i) pips[i]->SetActive(true);
}

const ComponentType<FetterItem> kFetterItem("FetterItem");

}  // namespace UI
