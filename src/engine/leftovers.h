// What a run left alive at its end, by type: scene objects, routines, tweens, and the other objects that handles can
// refer to. A sound run leaves nothing, so anything here is a leak or a wait that outlived its game.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Engine {

struct Leftovers {
  using Counts = std::map<std::string, int>;
  Counts Objects;  // By name.
  Counts Routines;
  Counts Tweens;
  Counts Handles;  // Any other tracked object, by class.

  bool IsEmpty() const { return Objects.empty() && Routines.empty() && Tweens.empty() && Handles.empty(); }
  // Such as "routines: 2 CardPage; handles: 1 HeroInfo".
  std::string Describe() const;
};

// Of the run that ended last; empty before any has ended.
const Leftovers& LastRunLeftovers();

// For the runtime: what is going once the world is gone, and then what lives on of what was made since `births`.
void CountWhatIsGoing(Leftovers& leftovers);
void CountWhatLivesOn(Leftovers& leftovers, uint64_t births);
void SetLastRunLeftovers(Leftovers leftovers);

}  // namespace Engine
