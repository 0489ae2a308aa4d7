/*
 * Counts by name what is still alive around the end of a run, keeps the latest result in `last`
 * and puts it into words. CountWhatIsGoing and CountWhatLivesOn add to whatever the Leftovers
 * passed in already holds, so one value can go through both before SetLastRunLeftovers stores it.
 */
#include "engine/leftovers.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/time/routine.h"
#include "engine/time/tween.h"

namespace Engine {
namespace {

Leftovers last;

}  // namespace

std::string Leftovers::Describe() const {
  std::string text;
  // Pointers, because a pair made from the maps themselves would hold copies of them.
  for (const auto& [kind, counts] : {std::pair{"objects", &Objects}, std::pair{"routines", &Routines},
                                     std::pair{"tweens", &Tweens}, std::pair{"handles", &Handles}}) {
    if (counts->empty()) continue;
    text += fmt::format("{}{}:", text.empty() ? "" : "; ", kind);
    for (const auto& [type, count] : *counts) text += fmt::format(" {} {}", count, type);
  }
  return text;
}

const Leftovers& LastRunLeftovers() { return last; }

void CountWhatIsGoing(Leftovers& leftovers) {
  for (std::string& name : Routines::Going()) ++leftovers.Routines[std::move(name)];
  for (std::string& name : Tweens::RunningTargets()) ++leftovers.Tweens[std::move(name)];
}

void CountWhatLivesOn(Leftovers& leftovers, uint64_t births) {
  for (const Tracked* alive : Tracked::AliveSince(births)) {
    if (const auto* object = dynamic_cast<const SceneObject*>(alive)) {
      ++leftovers.Objects[object->Name()];
    } else {
      ++leftovers.Handles[alive->TypeName()];
    }
  }
}

void SetLastRunLeftovers(Leftovers leftovers) { last = std::move(leftovers); }

}  // namespace Engine
