// The six heroes that the bot invests in. All others are material for grades.
#pragma once

#include "client/fwd.h"

namespace Bot {

using namespace GameClient;

class Squad {
 public:
  // Reconsiders who belongs, and spends what the player has on grades, levels, equipment and skills.
  void Improve();
  // One video's worth of levels for the skill that lags most.
  void TrainByVideo() const;

  // The six who are strongest now, the toughest first. Later attempts at a fight try other places.
  static HeroList LineUp(int attempt);

 private:
  void Choose();
  void RaiseGrades();
  void RaiseLevels() const;
  void RaiseSkills() const;
  // Hands out the best pieces and sells the rest.
  static void Dress();

  // As many as there are of the spare heroes that the next grade of `hero` takes.
  HeroList MaterialsFor(const HeroInfo& hero, const HeroList& reserved) const;
  bool RaiseGrade(const HeroPtr& hero, const HeroList& reserved) const;
  bool RaiseSpareHero() const;
  SkillPtr WeakestSkill() const;

  HeroList members;
};

}  // namespace Bot
