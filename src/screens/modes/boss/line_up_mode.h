// What the line-up board needs to know about the fight that it prepares.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "battle/game_mode.h"
#include "client/heroes/battle_team.h"
#include "framework/ui_stack/ui_stack.h"

namespace UI {

class LineUpMode {
 public:
  static std::unique_ptr<LineUpMode> For(GameMode mode);
  virtual ~LineUpMode() = default;

  virtual std::string Title() const { return ""; }
  // The team that the board starts from, and fills when the fight begins.
  virtual BattleTeam& Team() const = 0;
  // One entry for each position; null where the enemy has fallen in an earlier attempt.
  virtual HeroList Enemies() const = 0;
  // From 0 to 1, in a mode that carries wounds from fight to fight.
  virtual std::optional<float> HealthOf(const HeroInfo& /*hero*/) const { return std::nullopt; }
  // Saves Team() and starts the battle against the living enemies.
  virtual void StartFight(const BattleTeam& enemies) const = 0;
  // The board that leaving returns to.
  virtual const UIGroup* Home() const = 0;
};

}  // namespace UI
