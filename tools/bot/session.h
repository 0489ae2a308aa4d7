// The real client and the game scene without any screen. It does for the bot what the screens of a fight would do.
#pragma once

#include <functional>

#include "client/fwd.h"
#include "engine/runtime.h"

namespace Bot {

using namespace GameClient;

class Session {
 public:
  // Starts the game, and returns once the idle battle runs.
  explicit Session(Engine::RuntimeOptions options);

  // Moves the clock without fighting through the time between: idle rewards depend on the clock alone.
  void Skip(double seconds);

  // Fights the current map's boss, and takes the rewards of a win.
  bool FightBoss(const HeroList& lineUp);

 private:
  // Throws when the game never gets there.
  void RunUntil(const std::function<bool()>& condition);
  // Runs the battle that has just been started, and returns to the idle one once `isOver`.
  void Watch(const std::function<bool()>& isOver);

  Engine::Runtime runtime;
  std::optional<bool> outcome;
};

}  // namespace Bot
