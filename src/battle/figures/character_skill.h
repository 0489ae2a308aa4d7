// Cools a figure's active skill down, and casts it when the figure stands and attacks.
#pragma once

#include <vector>

#include "battle/figures/character_com.h"
#include "battle/skills/skill.h"
#include "engine/core/event.h"

namespace Game {

class CharacterSkill : public CharacterCom {
 public:
  void OnBeginLife() override { IsUsingSkill = false; }
  void OnApplyHeroInfo(const HeroPtr& heroInfo, bool applyIntensity) override;

  // Turns the skeleton towards that figure.
  void SetDirection(const Character& target);

  HeroPtr HeroInfo;
  std::vector<Skill> Skills{1};
  Event<Skill&> OnSkillUse;
  bool IsUsingSkill = false;  // Meanwhile the figure neither walks nor strikes.

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void Cast(Skill& skill);
};

}  // namespace Game
