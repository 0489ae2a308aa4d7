/*
 * Casts small skills built from XML parts and checks, in simulated seconds, whom they strike, by
 * how much and when the effect ends. A test places its figures with StandStill or Duel, then Cast
 * or Inflict joins a template with a private copy of a table row and spawns an instance.
 * RunSeconds moves the battle on, after which health, ratings or pool counts are read back.
 * Several tests reuse pooled figures or instances on purpose, because work left over from one use
 * must not touch the next.
 */
#include "battle/skills/auto_despawn.h"
#include "battle/skills/skill_base.h"
#include "client/skills/skill_info.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/xml.h"
#include "support/battle_test.h"

namespace Game {
namespace {

using testing::ElementsAre;

// The helpers cast from the first hero at whatever its AttackTarget is at that moment, so a test
// that needs a certain victim must set the target before the cast.
class SkillTest : public BattleTest {
 protected:
  // The first hero casts a template of those parts, with the row's AttackParam, Param1 and Param2.
  SkillBase& Cast(const std::string& argTypes, const std::string& parts, Vec3 numbers = {100, 0, 0}) {
    // The key holds the text but not the numbers, which travel in the row. Casts that differ only
    // in numbers therefore share one template and can get the same pooled instance back.
    Asset<Template>& prefab = prefabs[argTypes + parts];
    if (!prefab) {
      prefab = Template::Decode({"Test", fmt::format(R"(<Object><SkillBase ArgTypes="{}" AutoDespawnTime="3"
          SkillOffset="0 0.5 0" goDizzEffect="Effect/Dizz"/>{}</Object>)",
                                                     argTypes, parts)});
    }
    // The row is copied so that the numbers of one cast do not leak into the loaded table and from
    // there into later casts.
    auto row = std::make_shared<SkillData>(*Heroes().SkillDatas[1001]);
    row->AttackParam = {numbers.x, 0};
    row->Param1 = {numbers.y, 0};
    row->Param2 = {numbers.z, 0};
    return SkillBase::Spawn(prefab, {Hero(0), Hero(0).attack->AttackTarget, std::make_shared<SkillInfo>(row, 1, 0)});
  }

  // The effect lands on every enemy at once.
  SkillBase& Inflict(const std::string& argTypes, const std::string& affect, Vec3 numbers) {
    return Cast(argTypes, "<SkillConditonEnemyTarget/>" + affect, numbers);
  }

  // With a critical rating of -100 chance stays out of the damage, so a hit of 90 is exactly 90
  // unless the part asks for MustCritical.
  void Duel() {
    StandStill({{0, 0}}, {{1, 0}});
    Hero(0).attack->Critical = -100;
  }

  std::map<std::string, Asset<Template>> prefabs;
};

// AttackParam 150 and Param2 30 are percentages and arrive as 1.5 and 0.3, while Param1 in second
// place is a plain 2 seconds. That duration overrides the template's AutoDespawnTime of 3, which
// is why the skill has ended by 2.1 seconds.
TEST_F(SkillTest, ParametersTakeTheirMeaningFromTheirPlace) {
  Duel();
  SkillBase& skill = Cast("ArgDuration1 ArgDuration HP Attack ArgArmor", "", {150, 2, 30});
  EXPECT_EQ(skill.Arg.ArgAttack, 1.5f);
  EXPECT_EQ(skill.Arg.ArgHP, 0.3f);
  // ArgDuration1 in the first place and ArgArmor in the fifth pick up nothing, although
  // AttackParam is 150.
  EXPECT_EQ(skill.Arg.ArgDuration1 + skill.Arg.ArgArmor, 0);
  RunSeconds(1.9);
  EXPECT_TRUE(skill.IsRunning());
  RunSeconds(0.2);
  EXPECT_FALSE(skill.IsRunning());
}

// Each digit counts the hits on one figure. With an attack of 100 and AttackParam 100 a hit costs
// 100 health, so "000 0110" means that the second and third enemies were struck once each.
TEST_F(SkillTest, EachConditionReachesItsOwnFigures) {
  // The hits taken by the caster, its two allies and the four enemies, of which the last is dead.
  const std::pair<std::string, std::string> kCases[] = {
      {"SkillConditionSelf", "100 0000"},
      {"SkillConditionAllEnemy", "000 1110"},
      {"SkillConditionAllTeammate", "111 0000"},
      {"SkillConditionAllTeammate IsIncludeSelf='false'", "011 0000"},
      {"SkillConditionEnemyMinHP TargetCount='2'", "000 0110"},
      {"SkillConditionEnemyMinHP TargetCount='-1'", "000 0000"},
      {"SkillConditionTeamMinHP", "100 0000"},
      {"SkillConditionTeamMinHP IsIncludeSelf='false'", "001 0000"},
      {"SkillConditionRange Range='2'", "000 0010"},
      {"SkillConditionRange Range='2' IsAffectEnemy='false'", "110 0010"},
      {"SkillConditionTargetArea Range='3'", "000 1100"},
      {"SkillConditionTargetArea Range='3' IsEffectSpawnOnSelf='true'", "000 1010"},
      {"SkillConditonEnemyTarget", "000 1110"},
      {"SkillConditionCloseTarget", "000 0010"},
      {"SkillConditionCloseTarget IsFront='true' DelayTime='0.3'", "000 0010"},
      {"SkillConditionCloseTarget IsAffectEnemy='false'", "100 0000"},
      {"SkillConditionSlot speed='8'", "000 1000"},
      {"SkillConditionSlotNormalAttack speed='8'", "000 1000"},
      {"SkillConditionSlot speed='1000'", "000 0000"},
      {"SkillConditionMove speed='4'", "000 1100"},
      {"SkillConditionMoveAround speed='1' AffectTime='0.4' Range='0.9'", "000 1000"},
      {"SkillConditionFireAndExplose Speed='5' ExploseRange='1.5'", "000 0100"},
  };
  for (const auto& [condition, expected] : kCases) {
    SCOPED_TRACE(condition);
    // Some distances sit exactly on a limit: the third enemy is 2 from the caster and the second
    // is 3 from the first, so the cases with Range 2 and Range 3 also show that the edge is
    // included.
    StandStill({{0, 0}, {1, 0}, {-5, 0}}, {{3, 0}, {6, 0}, {-2, 0}, {1.5f, 0}});
    // The dead enemy stands at 1.5, nearer to the caster than the living ones, so a condition that
    // forgot to check for life would pick it first.
    Enemy(3).health->Death();
    // The caster's ordinary attacks would add hits of their own to the count.
    Hero(0).attack->IsActive = false;
    Hero(0).attack->AttackTarget = Enemy(0);
    // Health is 1000 all round, so the different maxima decide who is lowest by share: 1000 of
    // 4000 is 25% and 1000 of 2000 is 50%. That makes the second enemy and then the third the two
    // lowest, and puts the caster before its second ally.
    Hero(0).health->MaxHP = Enemy(1).health->MaxHP = 4000;
    Hero(2).health->MaxHP = Enemy(2).health->MaxHP = 2000;
    Cast("Attack",
         "<CircleTrigger radius='0.2'/><SkillEffect/><" + condition + "/><SkillAffectDamage IsCritical='false'/>");
    // This stops short of the 3 seconds of AutoDespawnTime, leaving the slower shots time to
    // arrive while the instance still lives.
    RunSeconds(2.7);
    std::string hits;
    for (const GameTeam* team : {&Battle().MyTeam, &Battle().EnemyTeam}) {
      // The remainder keeps one digit per figure: a figure that has lost all its 1000 health would
      // give 10, and reads as 0.
      for (const auto& figure : team->Members()) hits += std::to_string((1000 - figure->health->HP) / 100 % 10);
      hits += ' ';
    }
    EXPECT_EQ(hits, expected + ' ');
    // Now 3.1 seconds have passed, so the instance must be back in its pool whether or not it
    // struck anyone.
    RunSeconds(0.4);
    EXPECT_EQ(Director().SkillsPool->SpawnedCount(), 0);
  }
}

// The ally at 1 lies on the line but is spared, and the second enemy stands 3 above it. The first
// enemy loses 100 just once, although the instance stays for nearly two seconds after its wait of
// 1.
TEST_F(SkillTest, ALineStrikesThoseItTouchesAfterItsWait) {
  StandStill({{0, 0}, {1, 0}}, {{3, 0}, {3, 3}});
  Cast("Attack",
       "<BoxTrigger width='8'/><SkillConditionStraghtLine DelayTime='1'/><SkillAffectDamage IsCritical='false'/>");
  RunSeconds(0.9);
  EXPECT_EQ(Enemy(0).health->HP, 1000);
  RunSeconds(2);
  EXPECT_THAT((std::vector{Hero(1).health->HP, Enemy(0).health->HP, Enemy(1).health->HP}),
              ElementsAre(1000, 900, 1000));
}

// AttackParam 90 on an attack of 100 gives 90, and a critical hit takes half as much again, 135.
// Four parts of 22.5 are cut to 22 each, so they add up to 88 and not 90. They fall 2.5 / 4 =
// 0.625 seconds apart, which puts one before 0.5 seconds, three before 1.5 and the fourth before
// the end.
TEST_F(SkillTest, EachWoundAndHealComesAtItsOwnPace) {
  // The change of health after 0.5, 1.5 and 5 seconds, with AttackParam 90, a duration of 2.5 and a share of 2%.
  const std::pair<std::string, std::vector<int>> kCases[] = {
      {"SkillAffectDamage", {-90, -90, -90}},
      {"SkillAffectDamage MustCritical='true'", {-135, -135, -135}},
      {"SkillAffectExtraDamage", {-90, -90, -90}},
      {"SkillAffectDamageBySeconds", {-90, -180, -180}},
      {"SkillAffectDamageByTime DamageTimes='4'", {-22, -66, -88}},
      {"SkillAffectDamageTimes", {-30, -60, -90}},
      {"SkillAffectDamageTimes Time='2'", {-30, -30, -60}},
      {"SkillAffectMaxHPDamage Interval='1'", {-20, -40, -40}},
      {"SkillAffectHPyAttack", {90, 90, 90}},
      {"SkillAffectHPByMaxHP", {2000, 4000, 6000}},
  };
  for (const auto& [affect, expected] : kCases) {
    Duel();
    // Health starts far from both zero and the maximum, so neither limit clips a change: 2% of
    // 100,000 heals 2000 a tick, three times.
    Enemy(0).health->HP = 10'000;
    Enemy(0).health->MaxHP = 100'000;
    Inflict("Attack ArgDuration HP", "<" + affect + "/>", {90, 2.5f, 2});
    std::vector<int> changes;
    for (const double seconds : {0.5, 1.0, 3.5}) {
      RunSeconds(seconds);
      changes.push_back(Enemy(0).health->HP - 10'000);
    }
    EXPECT_EQ(changes, expected) << affect;
  }
  // The argument 750 becomes 7.5 and each tick is cut to 7. One second at an interval of 0.4 holds
  // ticks at 0, 0.4 and 0.8, so 100 grows by 21.
  Enemy(0).health->HP = 100;
  Inflict("None ArgDuration HP", "<SkillAffectHPByTime Interval='0.4'/>", {0, 1, 750});
  RunSeconds(2);
  EXPECT_EQ(Enemy(0).health->HP, 121);
  // Without an Interval and an HP argument this part is refused when it is cast, not when its
  // first tick is due.
  EXPECT_THROW(Inflict("None", "<SkillAffectMaxHPDamage/>", {}), ContentError);
}

// A cut of 10 finds only 5 armour and stops at zero, so it must give back 5 and not 10. The two
// raises of attack start one second apart and end one second apart, which is what the checks at
// 3.5 and 4.5 seconds tell apart.
TEST_F(SkillTest, ChangesStackAndEachTakesBackWhatItReallyApplied) {
  Duel();
  Enemy(0).health->P_Armor = 5;
  // 20% of 1001 is 200.2, applied as 200. Attack therefore climbs from 100 to 300 and 500, and has
  // to come down by the same whole steps.
  Hero(0).HeroInfo->NowAttr.Attack = 1001;
  Inflict("None ArgDuration ArgArmor",
          "<SkillAffectArmor IsAdd='false' IsAffectTarget='true' IsBaseOnCharacterAttack='false'/>", {0, 3, 10});
  for (const int attack : {300, 500}) {
    Inflict("None ArgDuration ArgAddReduceAttack", "<SkillAffectAttack/>", {0, 3, 20});
    EXPECT_EQ(Hero(0).attack->Attack, attack);
    RunSeconds(1);
  }
  EXPECT_EQ(Enemy(0).health->P_Armor, 0);
  RunSeconds(1.5);
  EXPECT_EQ(Enemy(0).health->P_Armor, 5);
  EXPECT_EQ(Hero(0).attack->Attack, 300);
  RunSeconds(1);
  EXPECT_EQ(Hero(0).attack->Attack, 100);
}

// Armour goes from 5 to 15, and the cut of 20 really removes 15. When the raise ends at 1 second
// armour is already zero, yet its 10 must still be accounted for, or the end of the cut would
// leave 15 instead of 5.
TEST_F(SkillTest, ARaiseThatEndsUnderADeepCutLeavesNothingBehind) {
  Duel();
  Enemy(0).health->P_Armor = 5;
  Inflict("None ArgDuration ArgArmor", "<SkillAffectArmor IsAffectTarget='true' IsBaseOnCharacterAttack='false'/>",
          {0, 1, 10});
  Inflict("None ArgDuration ArgArmor",
          "<SkillAffectArmor IsAdd='false' IsAffectTarget='true' IsBaseOnCharacterAttack='false'/>", {0, 2, 20});
  RunSeconds(1.5);
  EXPECT_EQ(Enemy(0).health->P_Armor, 0);
  RunSeconds(1);
  EXPECT_EQ(Enemy(0).health->P_Armor, 5);
}

// The first two instances are despawned at once, so the restoring cannot depend on the instance
// still running.
TEST_F(SkillTest, RatingsAndSpeedsAreRestoredEvenAfterTheInstanceHasGone) {
  Duel();
  Hero(0).SetAttr({.HP = 1000, .AttackRate = 1888, .MoveSpeed = 2}, {.Critical = 50, .Dodge = 20});
  const auto values = [] {
    return Vec4{Hero(0).attack->Critical, Hero(0).health->Dodge, Hero(0).move->Speed, Hero(0).attack->AttackRate};
  };
  const Vec4 before = values();
  Inflict("None ArgDuration ArgCritical", "<SkillAffectCritical/>", {0, 1, 100}).Despawn();
  Inflict("None ArgDuration ArgDodog", "<SkillAffectDodge/>", {0, 1, 50}).Despawn();
  Inflict("None ArgDuration ArgMoveSpeed", "<SkillAffectMoveSpeed/>", {0, 1, 1.5f});
  Inflict("None ArgDuration ArgAttackRate", "<SkillAffectAttackRate IsAdd='false'/>", {0, 1, 10});
  // Ratings grow by a percentage, 50 by 100% to 100 and 20 by 50% to 30, while the speed argument
  // is a plain factor: 2 + 2 x 1.5 = 5. The cut to the attack rate stops at zero.
  EXPECT_EQ(values(), (Vec4{100, 30, 5, 0}));
  // Fighting with an attack rate of zero must not turn the playback speed into an infinite or
  // undefined number.
  Hero(0).ai->StartSerachTarget();
  RunSeconds(0.5);
  EXPECT_TRUE(std::isfinite(Hero(0).animation->animatiorController->TimeScale()));
  RunSeconds(0.6);
  EXPECT_EQ(values(), before);
}

// The enemy is already fighting when the stun lands, so an untouched hero at 1.9 seconds is the
// stun's doing. The silence follows just after the stun has run out at 2 seconds, and ordinary
// attacks hurt the hero again while the skill stays off.
TEST_F(SkillTest, AStunFreezesAFigureAndASilenceOnlyItsSkill) {
  Duel();
  Enemy(0).ai->StartSerachTarget();
  Inflict("None ArgDuration", "<SkillAffectDizz/>", {0, 2, 0});
  RunSeconds(1.9);
  EXPECT_EQ(Hero(0).health->HP, 1000);
  EXPECT_EQ(Director().EffectPool->SpawnedCount(), 1);
  EXPECT_EQ(Enemy(0).animation->animatiorController->TimeScale(), 0);
  RunSeconds(0.11);
  Inflict("None ArgDuration", "<SkillAffectSlience/>", {0, 2, 0});
  RunSeconds(0.5);
  EXPECT_FALSE(Enemy(0).skill->IsActive);
  EXPECT_LT(Hero(0).health->HP, 1000);
}

// Ticks, a raised attack, a stun and a delayed condition are all pending when the figures are set
// up anew.
TEST_F(SkillTest, NothingDelayedReachesAFiguresNextLife) {
  Duel();
  const Character* victim = &Enemy(0);
  Inflict("Attack ArgDuration ArgAddReduceAttack",
          "<SkillAffectDamageBySeconds/><SkillAffectAttack IsAffectTarget='true'/><SkillAffectDizz/>", {100, 3, 50});
  Cast("Attack", "<SkillConditionAllEnemy DelayTime='2'/><SkillAffectDamage/>");
  RunSeconds(0.5);
  StandStill({{0, 0}}, {{1, 0}, {2, 0}, {3, 0}});
  // The test means something only if the victim's object has come back for the new line-up.
  ASSERT_THAT(Battle().AllCharacters, testing::Contains(victim));
  // Attacks are switched off by hand, so a late end of the stun that switched them on again would
  // show.
  for (const auto& figure : Battle().AllCharacters) figure->attack->IsActive = false;
  RunSeconds(4);
  for (const auto& figure : Battle().AllCharacters) {
    EXPECT_EQ(figure->health->HP, 1000);
    EXPECT_EQ(figure->attack->Attack, 100);
    EXPECT_FALSE(figure->attack->IsActive);
  }
}

// The first poison would finish at 2 seconds. If its end were not tied to its own cast, it would
// return the instance in the middle of the second poison, which runs for 5.
TEST_F(SkillTest, TheEndOfItsTicksDoesNotReturnAnInstancesNextCast) {
  Duel();
  const auto poison = [&](float seconds) -> SkillBase& {
    return Inflict("Attack ArgDuration", "<SkillAffectDamageBySeconds/>", {10, seconds, 0});
  };
  SkillBase& first = poison(2);
  first.Despawn();
  ASSERT_EQ(&poison(5), &first);
  RunSeconds(3);
  EXPECT_TRUE(first.IsRunning());
}

// At speed 8 a shot needs about 0.375 seconds for the distance of 3, so after two frames it is
// still on its way when the target is revived.
TEST_F(SkillTest, AHomingShotSparesTheNextLifeOfItsTarget) {
  for (const std::string condition :
       {"SkillConditionCloseTarget", "SkillConditionCloseTarget DelayTime='0.3'", "SkillConditionSlot speed='8'"}) {
    SCOPED_TRACE(condition);
    StandStill({{0, 0}}, {{3, 0}});
    Cast("Attack", "<CircleTrigger radius='0.2'/><" + condition + "/><SkillAffectDamage MustCritical='true'/>");
    RunFrames(2);
    Enemy(0).health->Relive();
    RunSeconds(1.5);
    EXPECT_EQ(Enemy(0).health->HP, Enemy(0).health->MaxHP);
  }
}

// The offset of 1 to the right becomes -1 for a caster facing left, and the scale flips with it.
// The visual is over within about 1.5 seconds, well before the skill's own 3.
TEST_F(SkillTest, AFollowUpVisualIsMirroredWithItsCasterAndPlaysOnce) {
  Duel();
  Hero(0).move->NowDiection = MoveDirection::Left;
  Cast("None", "<SkillEffect ConstPosOffset='1 0.5'/><SkillConditionCloseTarget IsFront='true'/>");
  RunFrames(2);
  const SceneObject& visual = Director().EffectPool->Object().GetComponentInChildren<AutoDespawnSkillEff>()->Object();
  EXPECT_EQ(visual.LocalScale().x, -1);
  EXPECT_NEAR(visual.Position().x, -1, 0.1f);
  RunSeconds(1.5);
  EXPECT_FALSE(visual.IsActive());
}

// The cooldown also runs outside a fight, so the first cast follows within 0.3 seconds of its
// start. The next check comes at cooldown - 0.2 and still counts one cast, the last at cooldown +
// 0.3 and counts two.
TEST_F(SkillTest, TheActiveSkillIsCastAfterItsCooldownAndOnlyInAFight) {
  Duel();
  Hero(0).ApplyAttr(std::make_shared<HeroInfo>(1, Heroes().HeroDatas[1002]), true, true);
  // The enemy has to outlive two cooldowns, or the fight would end before the second cast.
  Enemy(0).health->HP = 1'000'000;
  int casts = 0;
  Hero(0).skill->OnSkillUse.Add(Director(), [&](Skill&) { ++casts; });
  const float cooldown = Hero(0).skill->Skills[0].CDTime;
  RunSeconds(cooldown + 1);
  EXPECT_EQ(casts, 0);
  Hero(0).ai->StartSerachTarget();
  RunSeconds(0.3);
  EXPECT_TRUE(Hero(0).skill->IsUsingSkill);
  RunSeconds(cooldown - 0.5);
  EXPECT_EQ(casts, 1);
  RunSeconds(0.5);
  EXPECT_EQ(casts, 2);
}

}  // namespace
}  // namespace Game
