// The real client and the game scene without any screen. It does for the bot what the screens of a fight would do.
#pragma once

#include <functional>

#include "client/heroes/battle_team.h"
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
  // These two field every hero, and each uses up one of the day's fights.
  bool FightInArena(bool withBuff);
  bool FightChallenge();
  // The battle of the maze cell that was entered last.
  bool FightInMaze(const HeroList& lineUp, const BattleTeam& enemies);

 private:
  // Throws when the game never gets there.
  void RunUntil(const std::function<bool()>& condition);
  // Runs the battle that has just been started, returns to the idle one, and tells whether it was won.
  bool Watch();

  Engine::Runtime runtime;
  std::optional<bool> outcome;
};

}  // namespace Bot
