/*
 * Casts the first skill of each hero in a small staged fight, from both sides, and compares the
 * summed strength of the two teams before, shortly after and well after the cast. The fixture sets
 * up the fight and does the summing, once with health to see the effect and once without it to see
 * that temporary changes have worn off. A second test spawns each skill from its template and
 * holds its assets and argument mapping against the row in the table.
 */
#include "battle/skills/skill_base.h"
#include "battle/skills/skill_effect.h"
#include "client/skills/skill_info.h"
#include "engine/animation/animator.h"
#include "engine/assets/template.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite.h"
#include "framework/resources/u_resources.h"
#include "support/battle_test.h"

namespace Game {
namespace {

class SkillContentTest : public BattleTest {
 protected:
  // What a skill may change for a while.
  static std::vector<float> Powers(const Character& figure) {
    // AttackRate goes in inverted, so that lowering it counts as a gain like a rise in the other
    // values.
    return {figure.health->P_Armor,
            figure.health->M_Armor,
            static_cast<float>(figure.health->Dodge),
            static_cast<float>(figure.attack->Attack),
            static_cast<float>(figure.attack->Critical),
            1 / figure.attack->AttackRate,
            figure.move->Speed};
  }

  static float Strength(const GameTeam& team, bool withHealth) {
    float sum = 0;
    for (const auto& figure : team.Members()) {
      for (const float power : Powers(*figure)) sum += power;
      if (withHealth) sum += static_cast<float>(figure->health->HP);
    }
    return sum;
  }

  // The caster walks up to two foes on that side, with an ally behind it. All are wounded, and normal strikes do no
  // harm, so that whatever changes is the skill's doing.
  void SetUpFight(const RowPtr<HeroData>& data, float side) {
    // For side 1 the caster stands at x -3 and the foes at 2 and 3; for side -1 every x changes
    // sign and the caster faces left.
    StandStill({{-3 * side, 0}, {-5 * side, 1}}, {{2 * side, 1}, {3 * side, 0}}, std::make_shared<HeroInfo>(1, data));
    Battle().Invincible = true;
    for (const auto& figure : Battle().AllCharacters) {
      // Half health leaves room both ways, so that healing as well as harm shows up in the sums.
      figure->health->MaxHP = 100'000;
      figure->health->HP = 50'000;
    }
    Hero(0).ai->StartSerachTarget();
  }
};

TEST_F(SkillContentTest, EverySkillIsCastInAFightHelpsItsOwnSideAndLeavesNothingBehind) {
  for (const auto& data : Heroes().HeroDatas) {
    for (const float side : {1.0f, -1.0f}) {
      SCOPED_TRACE(data->Name + (side > 0 ? " facing right" : " facing left"));
      SetUpFight(data, side);
      const GameTeam& mine = Battle().MyTeam;
      const GameTeam& theirs = Battle().EnemyTeam;
      const float myStart = Strength(mine, true), theirStart = Strength(theirs, true);
      const float powersAtStart = Strength(mine, false) - Strength(theirs, false);

      Hero(0).skill->Skills.front().SkillCD = 0;
      ASSERT_TRUE(RunUntil([] { return Hero(0).skill->IsUsingSkill; }, 5));
      // With skill and attack both switched off after the first cast, a second one cannot blur
      // what is measured below.
      Hero(0).skill->IsActive = Hero(0).attack->IsActive = false;
      RunSeconds(1.5);
      // The foes' difference is turned round, so that both numbers are positive when the skill
      // works: a pure healing skill gives only `gained`, a pure strike only `taken`.
      const float gained = Strength(mine, true) - myStart, taken = theirStart - Strength(theirs, true);
      EXPECT_GE(gained, 0);
      EXPECT_GE(taken, 0);
      EXPECT_GT(gained + taken, 0);

      RunSeconds(6);
      // Health is left out, since wounds and healing last; the other values must be back where
      // they began.
      EXPECT_NEAR(Strength(mine, false) - Strength(theirs, false), powersAtStart, 0.01);
      EXPECT_EQ(Director().SkillsPool->SpawnedCount(), 0);
      EXPECT_EQ(Director().EffectPool->SpawnedCount(), 0);
    }
  }
}

// The battle passes over a missing sound or visual in silence, and reads a column that nothing maps as 0.
TEST_F(SkillContentTest, EverySkillHasItsIconSoundAndVisualAndUsesTheNumbersOfItsRow) {
  for (const auto& data : Heroes().HeroDatas) {
    SCOPED_TRACE(data->Name);
    const SkillData& row = *std::make_shared<HeroInfo>(1, data)->SkillInfos().at(0)->SkillData;
    const std::string id = std::to_string(row.ID);
    const Asset<Template> prefab = UResources::Load<Template>("Skills/Skill" + id);
    ASSERT_TRUE(prefab);
    const SkillBase& skill = Director().SkillsPool->Spawn(prefab).Require<SkillBase>();

    EXPECT_TRUE(Sprite::Find("Skill/" + id));
    EXPECT_TRUE(UResources::Load<AudioClip>("Audio/" + std::to_string(skill.AudioID)));
    const std::string& followUp = data->SkillEffects.at(1);
    // Without a follow-up effect the skill itself has to be animated; with one, the effect's
    // template must load.
    if (followUp.empty()) {
      EXPECT_TRUE(skill.Object().GetComponentInChildren<Animator>());
    } else {
      EXPECT_TRUE(skill.SkillEffect && UResources::Load<Template>("SkillEffs/" + followUp));
    }

    size_t place = 0;
    for (const auto* column : {&row.AttackParam, &row.Param1, &row.Param2, &row.Param3}) {
      const bool isMapped = place < skill.ArgTypes.size() && skill.ArgTypes[place] != SkillArgType::None;
      // `place` counts from 0 for ArgTypes and moves on here, so the first column is "#1". Places
      // past the end of ArgTypes count as unmapped.
      const std::string placeholder = "#" + std::to_string(++place);
      EXPECT_EQ(isMapped, !column->empty()) << placeholder;
      EXPECT_TRUE(isMapped || row.Description.find(placeholder) == std::string::npos) << placeholder;
    }
  }
}

}  // namespace
}  // namespace Game
