/*
 * Checks single figures at close range: how they pick targets, walk, strike, die, revive and are
 * drawn, and how damage is reckoned. StandStill sets up a field with the given heroes and enemies,
 * after which a test wakes just the part it needs, such as one hero's search. Positions are chosen
 * so that the expected target or arrival time can be worked out by hand. The state machine and the
 * grid walker are tried apart from a fight.
 */
#include "battle/hud/hud_bar.h"
#include "battle/player_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "support/battle_test.h"

namespace Game {
namespace {

using FigureTest = BattleTest;

TEST_F(FigureTest, WalksToTheNearestFoeStrikesAtItsIntervalAndMovesOn) {
  StandStill({{0, 0}, {0.5f, 0}}, {{-4, 0}, {3, 0}, {2, 0}});
  // The foe at x = 2 is the nearest, yet with its ai off it is passed over, so the hero goes for
  // the one at 3 and stops one unit short of it.
  Enemy(2).ai->IsActive = false;
  // Rules out critical strikes, which would upset the count of health below.
  Hero(0).attack->Critical = -100;
  Hero(0).ai->StartSerachTarget();
  ASSERT_TRUE(RunUntil([] { return Enemy(1).health->HP < 1000; }, 1.2));
  EXPECT_NEAR(Hero(0).Position().x, 2, 0.05f);
  EXPECT_FLOAT_EQ(Hero(0).attack->AttackRate, 1 / 1.2f);
  RunSeconds(1.8);
  // Strikes come 1/1.2, about 0.83 seconds apart, so two more follow the first within 1.8 seconds,
  // at 0.83 and 1.67. Three strikes of 100 leave 700 of 1000.
  EXPECT_EQ(Enemy(1).health->HP, 700);

  Enemy(1).health->Death();
  RunSeconds(1.2);
  EXPECT_EQ(Hero(0).attack->AttackTarget, &Enemy(0));
  EXPECT_EQ(Hero(0).move->NowDiection, MoveDirection::Left);
  EXPECT_FALSE(Enemy(1).Object().IsActive());
}

// The field is kept from back to front, so that the foe furthest back wins among equals, whatever order the sides
// were made in.
TEST_F(FigureTest, OfEquallyNearFoesTheSearchTakesTheOneFurthestBack) {
  StandStill({{0, 0}}, {{1, 0}, {0, -1}, {0, 1}, {-1, 0}});
  RunSeconds(1);
  Hero(0).ai->StartSerachTarget();
  ASSERT_TRUE(RunUntil([] { return Hero(0).attack->AttackTarget != nullptr; }, 1));
  EXPECT_EQ(Hero(0).attack->AttackTarget, &Enemy(2));

  // Distances tie at 5 again, by 3-4-5 triangles: (3, -1), (-4, -2) and (0, 0) all lie that far
  // from (0, -5). The one furthest back was made last, so the order of making would give another
  // answer.
  StandStill({{3, -1}, {-4, -2}, {0, 0}}, {{0, -5}});
  RunSeconds(1);
  Enemy(0).ai->StartSerachTarget();
  ASSERT_TRUE(RunUntil([] { return Enemy(0).attack->AttackTarget != nullptr; }, 1));
  EXPECT_EQ(Enemy(0).attack->AttackTarget, &Hero(2));
}

TEST_F(FigureTest, NobodyLeavesTheLaneOfTheIdleBattle) {
  const Vec3 start = Hero(0).Position();
  Hero(0).move->SetTargetPos({10, -6, 0});
  RunSeconds(0.5);
  // A goal outside the lane is refused outright; the figure doesn't walk up to the edge.
  EXPECT_EQ(Hero(0).Position(), start);
  Hero(0).move->SetTargetPos({2, -6, 0});
  RunSeconds(2);
  EXPECT_EQ(Hero(0).Position(), (Vec3{2, -6, 0}));
  EXPECT_FALSE(Hero(0).move->IsMoving);
}

TEST_F(FigureTest, InvincibilityStopsStrikesButNotSkillsAndACureStopsAtFullHealth) {
  StandStill({{0, 0}}, {{1, 0}});
  Battle().OnInvincible(1);
  Hero(0).health->Damage(Enemy(0));
  Hero(0).health->RealDamage(Enemy(0), 400);
  EXPECT_EQ(Hero(0).health->HP, 600);
  RunFrames(2);
  SceneObject& bar = Hero(0).health->HudBar()->Object();
  EXPECT_FLOAT_EQ(bar.Find("Frame/imgHP")->Require<Image>().FillAmount, 0.6f);
  // The back bar trails the health bar. From 1 towards 0.6, two steps of a twentieth of the gap
  // give 0.98 and then 0.961.
  EXPECT_FLOAT_EQ(bar.Find("Frame/imgBack")->Require<Image>().FillAmount, 0.961f);
  // Added plainly to 600 this amount would overflow, so the cure has to be limited before or while
  // it is summed.
  Hero(0).health->Cure(std::numeric_limits<int>::max());
  EXPECT_EQ(Hero(0).health->HP, 1000);
  RunSeconds(1);
  EXPECT_FALSE(Battle().Invincible);
}

TEST_F(FigureTest, ARevivedFigureStaysWhetherOrNotItHadReachedThePool) {
  StandStill({{1, 2}}, {});
  // The shorter wait revives the figure before its body has gone back to the pool, the longer one
  // after. The three seconds that follow would reveal a return still pending from the death.
  for (const double wait : {0.5, 3.0}) {
    Hero(0).health->Death();
    RunSeconds(wait);
    Hero(0).health->Relive();
    RunSeconds(3);
    EXPECT_TRUE(Hero(0).health->IsAlive());
    EXPECT_EQ(Hero(0).Position(), (Vec3{1, 2, 0}));
    EXPECT_EQ(Hero(0).animation->animatiorController->AnimationName(), "idle");
    EXPECT_EQ(Director().HerosPool->SpawnedCount(), 1);
    EXPECT_EQ(Director().HUDPool->SpawnedCount(), 1);
  }
}

TEST_F(FigureTest, FiguresOnOneSpotAreDrawnApartAndTheLowerInFront) {
  StandStill(std::vector<Vec2>(8, Vec2{0}), {{0, 0}});
  RunSeconds(3);
  for (const auto& a : Battle().AllCharacters) {
    // The spreading is for the eye alone: the positions that the fight reckons with stay the same.
    EXPECT_EQ(a->Position(), Vec3{0});
    for (const auto& b : Battle().AllCharacters) {
      if (a == b) continue;
      EXPECT_GT(Length(a->DrawnPosition() - b->DrawnPosition()), 1);
      // Figures at almost the same height may be drawn in either order, hence the margin.
      if (a->DrawnPosition().y < b->DrawnPosition().y - 0.1f) {
        EXPECT_GT(a->animation->SortingOrder(), b->animation->SortingOrder());
      }
    }
  }
}

TEST_F(FigureTest, TheDamageFormulaMatchesItsWorkedExamples) {
  struct Case {
    int attack;
    float armor, reduction;
    AttributeType element;
    int criticalDamage, normal, critical;
  };
  // The first three rows fit 100 * 100 / (100 + 100) = 50, less a tenth: 45. Fire takes a quarter
  // off, 33.75, and Ice adds one, 56.25, both rounded up. A critical strike passes the armour: 100
  // * 1.5 * 0.9 = 135. In the last row half as much again would be three billion, so the result
  // stops at the largest int.
  constexpr Case kCases[] = {
      {100, 100, 10, AttributeType::God, 0, 45, 135},
      {100, 100, 10, AttributeType::Fire, 0, 34, 102},
      {100, 100, 10, AttributeType::Ice, 0, 57, 169},
      {200, 100, 20, AttributeType::Fire, 944, 81, 240},
      {200, 0, 0, AttributeType::God, 0, 200, 300},
      {0, 0, 0, AttributeType::God, 0, 0, 0},
      {2'000'000'000, 0, 0, AttributeType::God, 0, 2'000'000'000, std::numeric_limits<int>::max()},
  };
  StandStill({{0, 0}}, {{1, 0}});
  for (const Case& test : kCases) {
    // The data is copied before its element is changed, so that others who hold the same data
    // aren't affected.
    auto data = std::make_shared<HeroData>(*Enemy(0).HeroInfo->Data);
    data->AttributeType = test.element;
    Enemy(0).HeroInfo->Data = data;
    Enemy(0).health->P_Armor = test.armor;
    Enemy(0).health->DamageReduction = test.reduction;
    Hero(0).attack->CriticalDamage = test.criticalDamage;
    Hero(0).attack->Critical = 1888;
    EXPECT_EQ(DamageHelper::DamageCalc(Hero(0), Enemy(0), test.attack, true, false, false), test.normal);
    EXPECT_EQ(DamageHelper::DamageCalc(Hero(0), Enemy(0), test.attack, true, true, false), test.critical);
  }
}

TEST_F(FigureTest, LevelsDecideHowOftenAStrikeMisses) {
  StandStill({{0, 0}}, {{1, 0}});
  const auto misses = [](int targetLevel, bool isDedog) {
    Enemy(0).HeroInfo->Level = targetLevel;
    int count = 0;
    for (int i = 0; i < 2020; ++i)
      count += DamageHelper::DamageCalc(Hero(0), Enemy(0), 100, isDedog, false, false) == 0;
    return count;
  };
  EXPECT_EQ(misses(1, true), 0);
  // About one strike in ten should miss. Chance alone moves the count by some 13 either way, so a
  // margin of 50 holds for practically any seed.
  EXPECT_NEAR(misses(3, true), 200, 50);
  EXPECT_EQ(misses(21, false), 0);
  // This rule is a hard limit and not a matter of chance: with dodging off, one level turns no
  // misses into nothing but misses.
  EXPECT_EQ(misses(22, false), 2020);
}

TEST_F(FigureTest, TheStateMachineLeavesBeforeItEntersAndNeverLeavesDeath) {
  using Fsm = CharacterFSM;
  Fsm fsm;
  std::string heard;
  fsm.OnRunIn.Add(Director(), [&](Tracked*) { heard += "in "; });
  fsm.OnRunOut.Add(Director(), [&](Tracked*) { heard += "out "; });
  for (const auto event : {Fsm::Event::Enemy_miss, Fsm::Event::Move, Fsm::Event::Move, Fsm::Event::Attack,
                           Fsm::Event::Death, Fsm::Event::Move}) {
    fsm.processEvent(event);
  }
  // Two entries without an exit between them would mean that a state was entered before the old
  // one was left. The last Move comes after Death and must add nothing.
  EXPECT_EQ(heard, "in out in out ");
  EXPECT_EQ(fsm.stateName(fsm.currentState()), "Death");
  EXPECT_EQ(fsm.lastState(), Fsm::State::Run);
  EXPECT_EQ(fsm.stateName(static_cast<Fsm::State>(7)), "Unknown");
}

TEST_F(FigureTest, TheGridWalkerTurnsCornersAndUsesUpItsPath) {
  auto& walker = Build(R"(<PlayerController MoveSpeed="2"/>)").Require<PlayerController>();
  const auto path = std::make_shared<PlayerController::Path>(PlayerController::Path{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}});
  walker.MoveToPos(path);
  // At speed 2 this covers 1.6 of the first leg's 2 units, so the corner isn't reached yet. The
  // whole path of 3 units takes 1.5 seconds.
  RunSeconds(0.8);
  EXPECT_EQ(walker.Object().Position().y, 0);
  RunSeconds(1);
  EXPECT_EQ(walker.Object().Position(), (Vec3{2, 1, 0}));
  // The walker uses up the caller's own path, so handing the same one in again is a walk with no
  // steps and must not start.
  EXPECT_TRUE(path->empty());
  walker.MoveToPos(path);
  EXPECT_FALSE(walker.IsMoving());
  walker.MoveToPos(Vec3{0.5f, 0, 0});
  // The straight way back is about 1.8 units, or 0.9 seconds; going round by the corner would take
  // 1.25 and be too late.
  RunSeconds(1);
  EXPECT_EQ(walker.Object().Position(), (Vec3{0.5f, 0, 0}));
}

}  // namespace
}  // namespace Game
